/*
 * Finds the GameHandler on the canvas once at the start, then passes it each touched object whose
 * tag names a pick-up. The tags are tested in turn, and an object matching none is ignored.
 */
#include "game/level/CoinCollector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/GameHandler.h"
#include "game/shared/SceneNames.h"

namespace game {

void CoinCollector::Start() {
    engine::GameObject* canvas = engine::GameObject::Find(scene_names::kCanvas);
    gameHandler = canvas ? canvas->GetComponent<GameHandler>() : nullptr;
    if (!gameHandler) engine::Log::Error("CoinCollector: no GameHandler on the object named \"Canvas\"");
}

void CoinCollector::OnTriggerEnter(engine::Collider& other) {
    // Without a handler touches are dropped silently, since Start has already logged the error.
    if (!gameHandler) return;
    engine::GameObject* touched = other.gameObject();
    if (touched->CompareTag("gem"))
        gameHandler->GemCollected(touched);
    else if (touched->CompareTag(scene_names::kCoinTag))
        gameHandler->CoinCollected(touched);
    else if (touched->CompareTag(scene_names::kFuelTag))
        gameHandler->FuelCollected(touched);
}

}  // namespace game
