#pragma once
// A terrain's samples at one scaling; only for the physics module's sources. Immutable once built: heightfield
// shapes read them in place, and several shapes (and loads of the same track) share one.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class TerrainData;
}

namespace engine::detail {

struct TerrainSamples {
    int resolution = 0;
    btVector3 scaling{1, 1, 1};
    std::vector<float> heights;
    // The data it was copied from, to know it again without comparing the samples.
    std::weak_ptr<const TerrainData> source;
    std::uint64_t sourceVersion = 0;
};

}  // namespace engine::detail
