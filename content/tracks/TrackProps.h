#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class TerrainData;
}  // namespace engine

namespace content {

// The chequered arch over a finish whose gate is `gate` wide (x), high (y) and deep (z); drawn only, so a truck
// that clips a post drives on.
void AddFinishArch(engine::GameObject& finish, const engine::Vector3& gate);
struct LevelDefinition;

// A dirt strip laid on the ground along the level's route, so the player sees the way; drawn only.
void AddRoadSurface(engine::GameObject& road, const LevelDefinition& level, const engine::TerrainData& ground);
// A tall flag beside the finish, `side` metres to its right, seen from far away.
void AddFinishBeacon(engine::GameObject& point, float side);

}  // namespace content
