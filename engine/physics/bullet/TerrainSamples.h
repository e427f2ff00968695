#pragma once
// A terrain's samples at one scaling; only for the physics module's sources. Immutable once built: heightfield
// shapes read them in place, and several shapes (and loads of the same track) share one, with the edge table
// their contacts fill as they reach its blocks.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class TerrainData;
}

namespace engine::detail {

// Bullet's internal-edge table of a field and which of its blocks are in it. An entry is the same whichever
// shape of the samples adds it, so all of them share one.
struct TerrainEdges {
    btTriangleInfoMap table;
    std::vector<bool> built;
};

struct TerrainSamples {
    int resolution = 0;
    btVector3 scaling{1, 1, 1};
    std::vector<float> heights;
    // The data it was copied from, to know it again without comparing the samples.
    std::weak_ptr<const TerrainData> source;
    std::uint64_t sourceVersion = 0;
    std::shared_ptr<TerrainEdges> edges = std::make_shared<TerrainEdges>();
};

}  // namespace engine::detail
