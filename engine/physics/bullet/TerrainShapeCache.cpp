/*
 * Hands out shared copies of terrain samples, so that shapes made from equal data at equal scaling
 * can read the same heights. Get looks through a short list ordered by last use, copies the data
 * when nothing matches, and puts the result at the front.
 */
#include "engine/physics/bullet/TerrainShapeCache.h"

#include <algorithm>

#include "engine/assets/TerrainData.h"

namespace engine::detail {

bool TerrainShapeCache::Matches(const TerrainSamples& kept, const TerrainData& data, const btVector3& scaling) {
    if (kept.scaling != scaling || kept.resolution != data.heightmapResolution()) return false;
    // An expired source locks to null and can't equal &data, so new data at a reused address falls
    // through to the full comparison of samples.
    const std::shared_ptr<const TerrainData> source = kept.source.lock();
    if (source.get() == &data && kept.sourceVersion == data.version()) return true;
    return kept.heights == data.heights();
}

std::shared_ptr<TerrainSamples> TerrainShapeCache::Build(const std::shared_ptr<TerrainData>& data,
                                                         const btVector3& scaling) {
    auto samples = std::make_shared<TerrainSamples>();
    samples->resolution = data->heightmapResolution();
    samples->scaling = scaling;
    samples->heights = data->heights();
    samples->source = data;
    samples->sourceVersion = data->version();
    return samples;
}

std::shared_ptr<const TerrainSamples> TerrainShapeCache::Get(const std::shared_ptr<TerrainData>& data,
                                                             const btVector3& scaling) {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const std::shared_ptr<const TerrainSamples>& k) {
        return Matches(*k, *data, scaling);
    });
    std::shared_ptr<const TerrainSamples> samples;
    if (found != kept_.end()) {
        samples = *found;
        kept_.erase(found);
    } else {
        samples = Build(data, scaling);
        ++builds_;
    }
    kept_.insert(kept_.begin(), samples);
    // With [B, A] kept, asking for C gives [C, B, A] and drops A from the list; shapes that hold
    // A's samples keep them alive.
    if (kept_.size() > kKept) kept_.resize(kKept);
    return samples;
}

}  // namespace engine::detail
