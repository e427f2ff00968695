#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/persistence/LevelRecord.h"

namespace game {

namespace globals_initial {
inline constexpr int kCarCount = 5;
inline constexpr int kLevelCount = 20;
inline constexpr const char* kLeaderboardId = "CgkIofftruck_coins";

// Level 0 is always playable; the others start locked.
constexpr std::array<int, kLevelCount> LevelStars() {
    std::array<int, kLevelCount> stars{};
    stars.fill(-1);
    stars[0] = 0;
    return stars;
}
}  // namespace globals_initial

// Front-end A's process-wide game state, handed between scenes.
class Globals {
public:
    enum class ControlMode { TILT = 0, TOUCH = 1 };

    static constexpr int kCarCount = globals_initial::kCarCount;
    static constexpr int kLevelCount = globals_initial::kLevelCount;

    static inline int totalCoins = 0;
    static inline std::array<bool, kCarCount> availableCars{};
    static inline std::array<int, kLevelCount> levelStars = globals_initial::LevelStars();
    static inline std::array<float, kLevelCount> levelBestTimes{};
    static inline int selectedCar = 0;
    static inline int coinMultiplier = 0;
    // Copies of the level tiles' records, replaced on every visit of the level selection.
    static inline std::vector<LevelRecord> levelToggleTriggers;
    static inline int selectedLevelIndex = 0;
    static inline int selectedLevel = 0;
    static inline int selectedSpawnPoint = 0;
    static inline int selectedSpwanLevel = 0;
    static inline float timeTo1Stars = 0;
    static inline float timeTo2Stars = 0;
    static inline float timeTo3Stars = 0;
    static inline std::string sceneToLoad;
    static inline bool openedMainMenu = false;
    static inline int inGameAdCounter = 0;
    static inline std::string leaderBoardID_Android = globals_initial::kLeaderboardId;
    static inline float sensitivity = 0;
    static inline ControlMode controlMode = ControlMode::TILT;
    static inline bool appRated = false;

    // Puts every field back to its value at process start (a fresh process, as tests simulate it).
    static void Reset();
    // Makes the record at `index` of the level list the chosen level: its index, track, start point and star times.
    static void SelectLevel(int index, const LevelRecord& record);
    // A best time as the player reads it: two decimals, or "----" for the stored "no time" of a level never finished.
    static std::string BestTimeText(float seconds);
};

}  // namespace game
