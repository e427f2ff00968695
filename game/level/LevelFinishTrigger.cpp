#include "game/level/LevelFinishTrigger.h"

#include "game/level/HUDController.h"
#include "game/level/HudLookup.h"
#include "game/level/PlayerCollider.h"
#include "game/persistence/SaveController.h"

namespace game {

void LevelFinishTrigger::Start() { HUD = FindHUD(); }

void LevelFinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (Entered || !HUD || SaveController::IsFreeMode() || !IsPlayerCollider(other)) return;
    // A run that already failed stays failed.
    if (HUD->isShowCrash) return;
    Entered = true;
    HUD->LevelFinished();
}

}  // namespace game
