#pragma once
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
class TerrainData;
}  // namespace engine

namespace content::frontb {

struct BLevel;

// A level's ground: a square of terrain under its whole road, with its corner at `origin`. The road runs on
// it with its rise and fall, flat across; beside it the ground blends into rolling hills.
struct LevelGround {
    std::shared_ptr<engine::TerrainData> data;
    engine::Vector3 origin;
    // What is drawn: the same ground, coloured by the level's kind (grass, sand or snow, rock on the steep).
    std::shared_ptr<engine::Mesh> surface;

    // The ground's world height under a world position.
    float HeightAt(float x, float z) const;
    // A world point on the ground, `lift` metres above it.
    engine::Vector3 At(const engine::Vector3& p, float lift = 0.0f) const {
        return {p.x, HeightAt(p.x, p.z) + lift, p.z};
    }
};

// The heights are shaped once per process and level; each call makes a fresh TerrainData over them.
// Shaped once per process and level, and shared by every load of the level (nothing changes the heights).
LevelGround BuildLevelGround(int levelIndex);

}  // namespace content::frontb
