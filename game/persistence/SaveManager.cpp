/*
 * Moves game state between Globals and the enciphered store, one group of values at a time. Saves
 * write whatever Globals holds, and loads overwrite Globals with the stored value or a default, so
 * a group should be loaded before it is first saved, or starting values replace the stored ones.
 * The consent flags and the collected-coins counter bypass Globals.
 */
#include "game/persistence/SaveManager.h"

#include <string>

#include "engine/math/Mathf.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"

namespace game {

namespace {

constexpr float kDefaultSensitivity = 0.5f;
constexpr float kDefaultSfxVolume = 0.85f;
constexpr int kDefaultLevelStars = -1;
// Must stay at or above the limit in Globals::BestTimeText, or a level without a time would show
// this number as one.
constexpr float kNoBestTime = 9999.0f;

std::string Indexed(const std::string& key, int index) { return key + std::to_string(index); }

}  // namespace

void SaveManager::SaveSettings() {
    SaveHelper::SaveFloat(SaveConstants::sensitivity, Globals::sensitivity);
    // The enum's number is what gets stored, so renumbering ControlMode would change the meaning
    // of existing saves.
    SaveHelper::SaveInt(SaveConstants::controlMode, static_cast<int>(Globals::controlMode));
    SaveHelper::SaveBool(SaveConstants::hasRatedApp, Globals::appRated);
    // The sound part comes last, so missing audio skips only these two values.
    if (!sound.read) return;
    const SoundSettings settings = sound.read();
    SaveHelper::SaveBool(SaveConstants::musicMuted, settings.musicMuted);
    SaveHelper::SaveFloat(SaveConstants::sfxVolume, settings.sfxVolume);
}

void SaveManager::LoadSettings() {
    Globals::sensitivity = SaveHelper::LoadFloat(SaveConstants::sensitivity, kDefaultSensitivity);
    // Without a stored mode this gives TOUCH, although Globals itself starts at TILT.
    Globals::controlMode = static_cast<Globals::ControlMode>(
        SaveHelper::LoadInt(SaveConstants::controlMode, static_cast<int>(Globals::ControlMode::TOUCH)));
    Globals::appRated = SaveHelper::LoadBool(SaveConstants::hasRatedApp, false);
    if (!sound.apply) return;
    sound.apply({SaveHelper::LoadBool(SaveConstants::musicMuted, false),
                 SaveHelper::LoadFloat(SaveConstants::sfxVolume, kDefaultSfxVolume)});
}

void SaveManager::SaveCars() {
    for (int i = 0; i < Globals::kCarCount; ++i)
        SaveHelper::SaveBool(Indexed(SaveConstants::carAvail, i), Globals::availableCars[i]);
}

void SaveManager::LoadCars() {
    for (int i = 0; i < Globals::kCarCount; ++i)
        Globals::availableCars[i] = SaveHelper::LoadBool(Indexed(SaveConstants::carAvail, i), false);
}

void SaveManager::SaveLevelStars() {
    for (int i = 0; i < Globals::kLevelCount; ++i) {
        // Stars and best time are separate entries, so one can fall back to its default while the
        // other loads.
        SaveHelper::SaveInt(Indexed(SaveConstants::levelStar, i), Globals::levelStars[i]);
        SaveHelper::SaveFloat(Indexed(SaveConstants::yourBest, i), Globals::levelBestTimes[i]);
    }
}

void SaveManager::LoadLevelStars() {
    for (int i = 0; i < Globals::kLevelCount; ++i) {
        Globals::levelStars[i] = SaveHelper::LoadInt(Indexed(SaveConstants::levelStar, i), kDefaultLevelStars);
        Globals::levelBestTimes[i] = SaveHelper::LoadFloat(Indexed(SaveConstants::yourBest, i), kNoBestTime);
    }
    // With nothing stored, the default of -1 would lock level 0 too, leaving no level to start
    // with.
    if (Globals::levelStars[0] < 0) Globals::levelStars[0] = 0;
}

void SaveManager::SaveSelectedCar() { SaveHelper::SaveInt(SaveConstants::selectedCar, Globals::selectedCar); }

void SaveManager::LoadSelectedCar() { Globals::selectedCar = SaveHelper::LoadInt(SaveConstants::selectedCar, 0); }

void SaveManager::LoadCoins() { Globals::totalCoins = SaveHelper::LoadInt(SaveConstants::totalCoins, 0); }

void SaveManager::SaveCoins() { SaveHelper::SaveInt(SaveConstants::totalCoins, Globals::totalCoins); }

void SaveManager::AddCoins(int coin) {
    LoadCoins();
    // With 50 stored, AddCoins(20) leaves 70 in both Globals and the store.
    Globals::totalCoins = engine::Mathf::AddSaturated(Globals::totalCoins, coin);
    SaveCoins();
}

void SaveManager::SaveWillAuthGoogle(bool will) { SaveHelper::SaveBool(SaveConstants::willAuthGoogle, will); }

// Counts as true until a choice is stored, whereas the GDPR flag counts as false.
bool SaveManager::LoadWillAuthGoogle() { return SaveHelper::LoadBool(SaveConstants::willAuthGoogle, true); }

void SaveManager::SaveGDPRAccepted(bool isAccepted) { SaveHelper::SaveBool(SaveConstants::gdprAccepted, isAccepted); }

bool SaveManager::LoadGDPRAccepted() { return SaveHelper::LoadBool(SaveConstants::gdprAccepted, false); }

// A running total apart from the balance: it leaves Globals::totalCoins alone and stops at the int
// limits.
void SaveManager::AddAndSaveCoinsCollected(int newCoins) {
    SaveHelper::SaveInt(SaveConstants::coinsCollected, engine::Mathf::AddSaturated(LoadCoinsCollected(), newCoins));
}

int SaveManager::LoadCoinsCollected() { return SaveHelper::LoadInt(SaveConstants::coinsCollected, 0); }

// Clears the store only. Globals keeps its values until they are loaded again or reset, and a save
// before that writes them back.
void SaveManager::ResetGameData() { SaveHelper::DeleteAllKeys(); }

void SaveManager::SaveAllGameData() { SaveHelper::WriteToDisc(); }

}  // namespace game
