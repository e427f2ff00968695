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

// A track that is loaded again brings new terrain data with the same samples, which its heightfield shapes can
// share. A Runtime service: it keeps the samples of the last few terrains, found again by their data (same
// object and version) or by equal samples and scaling.
class TerrainShapeCache {
public:
    static constexpr std::size_t kKept = 2;

    // The samples for the data at that scaling, copied when no kept one matches.
    std::shared_ptr<const TerrainSamples> Get(const std::shared_ptr<TerrainData>& data, const btVector3& scaling);
    // Samples copied so far.
    std::size_t builds() const { return builds_; }

private:
    static bool Matches(const TerrainSamples& kept, const TerrainData& data, const btVector3& scaling);
    static std::shared_ptr<TerrainSamples> Build(const std::shared_ptr<TerrainData>& data, const btVector3& scaling);

    std::vector<std::shared_ptr<const TerrainSamples>> kept_;  // the most recently used first
    std::size_t builds_ = 0;
};

}  // namespace engine::detail
