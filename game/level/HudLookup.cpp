#include "game/level/HudLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/HUDController.h"

namespace game {

HUDController* FindHUD() {
    if (engine::GameObject* object = engine::GameObject::Find(HUDController::kObjectName))
        if (auto* hud = object->GetComponent<HUDController>()) return hud;
    // A vehicle's detectors start together; one line says it for all of them.
    static int loggedFrame = -1;
    if (loggedFrame != engine::Time::frameCount()) {
        loggedFrame = engine::Time::frameCount();
        engine::Log::Error("The scene has no HUDController; the run cannot end in a result screen");
    }
    return nullptr;
}

}  // namespace game
