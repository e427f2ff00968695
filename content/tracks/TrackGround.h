#pragma once
#include <memory>

namespace engine {
class TerrainData;
}

namespace content {

// Every track's ground is a square of this many metres with its corner at the world origin.
inline constexpr float kTrackSize = 1024.0f;

// The terrain of a track: rolling hills whose height grows with the track number, with a road along each of
// its levels' routes. The road follows the hills but smoothed and held to a slope a truck can climb, is flat
// at its start and finish, and carries the routes' washboard stretches. The shapes are made once per process.
std::shared_ptr<engine::TerrainData> BuildTrackGround(int trackNo);

// The ground's height in world units at a world position.
float GroundHeight(const engine::TerrainData& ground, float x, float z);

}  // namespace content
