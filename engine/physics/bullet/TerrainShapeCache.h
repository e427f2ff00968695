#pragma once
// Only for the physics module's sources and tests.
#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/bullet/TerrainSamples.h"

namespace engine {
class TerrainData;
}

namespace engine::detail {

// The internal-edge table of a heightfield takes far longer to build than the rest of a track, so strips of it
// are built side by side, and a track that is loaded again brings new terrain data with the same samples. A Runtime service: it keeps the tables of the
// last few terrains, found again by their data (same object and version) or by equal samples and scaling.
class TerrainShapeCache {
public:
    static constexpr std::size_t kKept = 2;

    // The samples and edge table for the data at that scaling, built when no kept one matches.
    std::shared_ptr<const TerrainSamples> Get(const std::shared_ptr<TerrainData>& data, const btVector3& scaling);
    // Edge tables built so far.
    std::size_t builds() const { return builds_; }
    // Fills the samples' edge table, the rows split among `workers` threads; the table is the same for any count.
    static void BuildEdges(TerrainSamples& samples, unsigned workers);

private:
    static bool Matches(const TerrainSamples& kept, const TerrainData& data, const btVector3& scaling);
    static std::shared_ptr<TerrainSamples> Build(const std::shared_ptr<TerrainData>& data, const btVector3& scaling);

    std::vector<std::shared_ptr<const TerrainSamples>> kept_;  // the most recently used first
    std::size_t builds_ = 0;
};

}  // namespace engine::detail
