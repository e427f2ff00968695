/*
 * A collider tagged as cargo that leaves the trigger brings up the crash screen at once; without a
 * HUD the exit is ignored.
 */
#include "game/level/CargoLostDetector.h"

#include "engine/physics/Collider.h"
#include "game/level/HUDController.h"
#include "game/level/HudLookup.h"

namespace game {
namespace {

constexpr const char* kCargoTag = "cargo";

}  // namespace

void CargoLostDetector::Start() { HUD = FindHUD(); }

void CargoLostDetector::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(kCargoTag) && HUD) HUD->ShowCrashScreen();
}

}  // namespace game
