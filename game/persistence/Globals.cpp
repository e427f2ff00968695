/*
 * Resets the shared state, copies a chosen level's record into it, and formats best times.
 */
#include "game/persistence/Globals.h"

#include "engine/core/Format.h"

namespace game {
namespace {

// Stored best times of levels never finished are far above this.
constexpr float kNoBestTime = 1000.0f;

}  // namespace

std::string Globals::BestTimeText(float seconds) {
    // 12.5 reads as "12.50", while the 9999 that SaveManager loads for a missing time reads as
    // "----".
    return seconds < kNoBestTime ? engine::Format::ToString(seconds, "f2") : "----";
}

// Fields are set one by one, so a field added to Globals needs its own line here.
void Globals::Reset() {
    totalCoins = 0;
    availableCars = {};
    // Locked levels hold -1, so a plain zero fill would open them all.
    levelStars = globals_initial::LevelStars();
    levelBestTimes = {};
    selectedCar = 0;
    coinMultiplier = 0;
    levelToggleTriggers.clear();
    selectedLevelIndex = 0;
    selectedLevel = 0;
    selectedSpawnPoint = 0;
    selectedSpwanLevel = 0;
    timeTo1Stars = timeTo2Stars = timeTo3Stars = 0;
    sceneToLoad.clear();
    openedMainMenu = false;
    inGameAdCounter = 0;
    leaderBoardID_Android = globals_initial::kLeaderboardId;
    sensitivity = 0;
    controlMode = ControlMode::TILT;
    appRated = false;
}

// The values are copied, so the record need not outlive the call.
void Globals::SelectLevel(int index, const LevelRecord& record) {
    selectedLevelIndex = index;
    selectedLevel = record.trackNo;
    selectedSpawnPoint = record.spawnPoint;
    timeTo1Stars = record.timeTo1Stars;
    timeTo2Stars = record.timeTo2Stars;
    timeTo3Stars = record.timeTo3Stars;
}

}  // namespace game
