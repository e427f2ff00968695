#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/persistence/LevelRecord.h"

namespace content {

inline constexpr int kTrackCount = 5;
inline constexpr int kLevelsPerTrack = 4;
inline constexpr int kLevelCount = kTrackCount * kLevelsPerTrack;

// A stretch of washboard ground on the road, between two fractions of the route's length.
struct RoughStretch {
    float from;
    float to;
    float amplitude;  // metres
};

// A fuel can on the road at a fraction of the route's length; an amount of 0 gives the level's default bonus.
struct FuelCanPlacement {
    float at;
    int fuelAmount;
};

struct StarTimes {
    float timeTo1Stars;
    float timeTo2Stars;
    float timeTo3Stars;
};

// One level of front-end A: where it lies (its track, start and finish), how it is judged, and the road it
// follows. The road is a polyline of equal legs from the start; each leg first turns by its angle (degrees,
// positive to the right) and then runs straight. The track builder shapes the terrain along it, and a test
// driver steers along its corners.
struct LevelDefinition {
    int trackNo;
    int spawnPoint;
    int spawnLevel;
    StarTimes stars;
    engine::Vector2 start;  // world x and z
    float heading;          // degrees about the vertical axis; 0 runs along +z
    float legLength;        // metres
    std::vector<float> turns;
    std::vector<RoughStretch> rough;
    std::vector<FuelCanPlacement> fuelCans;

    float routeLength() const { return legLength * static_cast<float>(turns.size()); }
    // The start and the end of every leg, at height 0.
    std::vector<engine::Vector3> Waypoints() const;
    // The heading of the leg that holds the point `distance` metres along the route.
    float HeadingAt(float distance) const;
    // The point `distance` metres along the route, at height 0.
    engine::Vector3 PointAt(float distance) const;
};

// The 20 levels, by level index (the order of the menu's level tiles).
const std::vector<LevelDefinition>& Levels();
// The levels' records, as the level selection hands them to level play.
std::vector<game::LevelRecord> LevelRecords();
// The indices of the levels that lie on a track.
std::vector<int> LevelsOnTrack(int trackNo);

}  // namespace content
