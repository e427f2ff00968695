#include "game/level/LevelFinishTrigger.h"

#include "game/level/HUDController.h"
#include "game/level/HudLookup.h"
#include "game/level/PlayerCollider.h"
#include "game/persistence/SaveController.h"

namespace game {

void LevelFinishTrigger::Start() { HUD = FindHUD(); }

void LevelFinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (Entered || !HUD || SaveController::IsFreeMode() || !IsPlayerCollider(other)) return;
    // A run that already failed stays failed, and one not yet started (the tap screen still up) cannot finish.
    if (HUD->isShowCrash || !HUD->isRunning) return;
    Entered = true;
    HUD->LevelFinished();
}

}  // namespace game
