#pragma once

namespace game {

// The level data of one level tile, kept by value so level play can read it after the menu scene is gone.
struct LevelRecord {
    int trackNo = 0;
    int spawnPoint = 0;
    int spawnLevel = 0;
    float timeTo1Stars = 0;
    float timeTo2Stars = 0;
    float timeTo3Stars = 0;
};

}  // namespace game
