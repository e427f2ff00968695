#include "engine/physics/bullet/TerrainShapeCache.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <thread>

#include "engine/assets/TerrainData.h"

namespace engine::detail {
namespace {

// Bullet keys a heightfield triangle by its part, 2 × column (+1 for the second of the cell), and its row.
constexpr int kRowBits = 31 - MAX_NUM_PARTS_IN_BITS;
constexpr int kRowMask = (1 << kRowBits) - 1;
// Fewer rows than this a worker are not worth a thread.
constexpr int kMinRowsPerWorker = 16;
constexpr unsigned kMaxWorkers = 16;

// The table of the cell rows [from, to): built on a shape over those rows and one more on either side, so the
// triangles at the strip's edges meet their neighbours, and keyed as the whole field keys them.
void BuildStrip(const TerrainSamples& samples, int from, int to, btTriangleInfoMap& out) {
    const int lastVertexRow = samples.resolution - 1;
    const int first = std::max(from - 1, 0);
    const int last = std::min(to + 1, lastVertexRow);
    // The same samples and scaling as the shapes that will use the table; the table does not point back.
    btHeightfieldTerrainShape field(samples.resolution, last - first + 1,
                                    samples.heights.data() + first * samples.resolution, 0.0f, 1.0f, 1, false);
    field.setLocalScaling(samples.scaling);
    btTriangleInfoMap strip;
    btGenerateInternalEdgeInfo(&field, &strip);
    for (int i = 0; i < strip.size(); ++i) {
        const int key = strip.getKeyAtIndex(i).getUid1();
        const int row = (key & kRowMask) + first;
        if (row < from || row >= to) continue;
        out.insert(btHashInt((key & ~kRowMask) | row), *strip.getAtIndex(i));
    }
}

}  // namespace

void TerrainShapeCache::BuildEdges(TerrainSamples& samples, unsigned workers) {
    const int rows = samples.resolution - 1;
    workers = std::clamp(workers, 1u, std::max(1u, static_cast<unsigned>(rows / kMinRowsPerWorker)));
    std::vector<btTriangleInfoMap> strips(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        const int from = rows * static_cast<int>(w) / static_cast<int>(workers);
        const int to = rows * static_cast<int>(w + 1) / static_cast<int>(workers);
        if (w + 1 == workers) {
            BuildStrip(samples, from, to, strips[w]);
        } else {
            threads.emplace_back([&samples, from, to, &strip = strips[w]] { BuildStrip(samples, from, to, strip); });
        }
    }
    for (std::thread& thread : threads) thread.join();
    for (const btTriangleInfoMap& strip : strips)
        for (int i = 0; i < strip.size(); ++i) samples.edges.insert(strip.getKeyAtIndex(i), *strip.getAtIndex(i));
}

bool TerrainShapeCache::Matches(const TerrainSamples& kept, const TerrainData& data, const btVector3& scaling) {
    if (kept.scaling != scaling || kept.resolution != data.heightmapResolution()) return false;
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
    BuildEdges(*samples, std::min(kMaxWorkers, std::max(1u, std::thread::hardware_concurrency())));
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
    if (kept_.size() > kKept) kept_.resize(kKept);
    return samples;
}

}  // namespace engine::detail
