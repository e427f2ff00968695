#include "game/level/FinishTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/GameHandler.h"
#include "game/shared/SceneNames.h"

namespace game {

void FinishTrigger::Start() {
    if (!gameHandler) gameHandler = engine::GameObject::FindObjectOfType<GameHandler>();
    if (!gameHandler) engine::Log::Error("FinishTrigger: the scene has no GameHandler");
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    if (Entered || !gameHandler) return;
    if (!other.CompareTag(scene_names::kPlayerTag) && !other.CompareTag(scene_names::kCargoTag)) return;
    // Reached in the countdown or after the run ended, the finish would pay out a second time or store a time of 0.
    if (GameHandler::gameState != GameHandler::GameState::PLAYING) return;
    gameHandler->DoGameOverThings();
    Entered = true;
}

}  // namespace game
