#pragma once
#include <vector>

#include "content/levels/LevelTable.h"
#include "engine/math/Vector3.h"

namespace content::frontb {

inline constexpr int kLevelCount = 30;

// A front-end B level as content builds it: the road (a polyline of equal legs, as front-end A's levels have;
// only its start, heading, leg length and turns are used), the road's rise and fall, the ground beside it, and
// what stands on and beside the road. Every level's ground lies under its own road; the levels overlap in the
// world and only one is active at a time. Fractions are of the road's length.
struct BLevel {
    LevelDefinition road;
    float rise;      // metres: amplitude of the road's rise and fall
    float riseWave;  // metres of road per rise and fall
    float hills;     // metres: amplitude of the ground beside the road
    int groundSeed;
    int cargo;  // boxes on the load bed at start
    std::vector<float> checkpoints;
    std::vector<float> busStops;
    std::vector<float> rocks;  // "RigidObject" boulders beside the road
    float lift;                // a lift beside the road; 0: none
    float shaker;              // a shaking platform beside the road; 0: none

    float length() const { return road.routeLength(); }
};

// The 30 levels by level index.
const std::vector<BLevel>& Levels();

// The road's height above the ground's base at `distance` metres along it (flat near the start and finish).
float RoadRise(const BLevel& level, float distance);

}  // namespace content::frontb
