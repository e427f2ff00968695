/*
 * Keeps progress in integer preferences and the current mode in process-wide variables. The
 * getters read the store on each call and no copy is held between calls, so a value just set is
 * what the next getter reads.
 */
#include "game/persistence/SaveController.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/math/Mathf.h"

namespace game {
namespace {

using engine::Prefs;

// These names are the stored format: after a rename, values saved under the old name are no longer
// found.
constexpr const char* kLevels = "levels";
constexpr const char* kSelectedLevel = "selected_level";
constexpr const char* kVehiclePrefix = "vehicle_";
constexpr const char* kPoints = "points";
constexpr const char* kSelectedVehicle = "selected_vehicle";
constexpr int kUnlocked = 1;
constexpr int kLocked = 0;
constexpr int kFreeModeHitPoints = 100;

// Vehicle 3 is kept under "vehicle_3".
std::string VehicleKey(int i) { return kVehiclePrefix + std::to_string(i); }

}  // namespace

int SaveController::GetLevels() { return Prefs::GetInt(kLevels, 0); }
void SaveController::SaveLevel(int i) { Prefs::SetInt(kLevels, i); }
// Raises the stored count by one; at the largest int it stays there.
void SaveController::SaveLevel() { SaveLevel(engine::Mathf::AddSaturated(GetLevels(), 1)); }
int SaveController::GetSelectedLevel() { return Prefs::GetInt(kSelectedLevel, 0); }
void SaveController::SaveSelectedLevel(int i) { Prefs::SetInt(kSelectedLevel, i); }

// Returns the stored number, 1 for unlocked; a vehicle never stored reads as 0, locked.
int SaveController::IsVehicleUnlocked(int i) { return Prefs::GetInt(VehicleKey(i), kLocked); }
void SaveController::UnlockVehicle(int i) { Prefs::SetInt(VehicleKey(i), kUnlocked); }
void SaveController::LockVehicle(int i) { Prefs::SetInt(VehicleKey(i), kLocked); }

int SaveController::GetPoints() { return Prefs::GetInt(kPoints, 0); }

void SaveController::SavePoints(int points) {
    // The argument is a change, not a new total: with 100 points, SavePoints(-30) stores 70.
    Prefs::SetInt(kPoints, engine::Mathf::AddSaturated(GetPoints(), points));
    // Raised after the write, so a listener that calls GetPoints gets the new total.
    OnCoinChange.Raise();
}

int SaveController::GetSelectedVehicle() { return Prefs::GetInt(kSelectedVehicle, 0); }
void SaveController::SetSelectedVehicle(int i) { Prefs::SetInt(kSelectedVehicle, i); }

void SaveController::SetFreeMode() {
    game_type = FREE_MODE;
    car_hp = kFreeModeHitPoints;
}

void SaveController::SetLevelMode() { game_type = LEVEL_MODE; }
// game_type starts at 0, which is neither mode, so both checks are false until a mode is set.
bool SaveController::IsFreeMode() { return game_type == FREE_MODE; }
bool SaveController::IsLevelMode() { return game_type == LEVEL_MODE; }

void SaveController::SetChangeCarState() { change_car_state = CHANGE_CAR; }
void SaveController::SetChangeCarNormalState() { change_car_state = NORMAL_STATE; }
bool SaveController::IsChangeCarState() { return change_car_state == CHANGE_CAR; }
bool SaveController::IsChangeCarNormalState() { return change_car_state == NORMAL_STATE; }

}  // namespace game
