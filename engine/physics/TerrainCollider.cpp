/*
 * Builds a static Bullet heightfield from terrain data. BuildShape() works out the spacing of the
 * samples, gets the heights through SamplesOf() and places the shape so that its corner meets the
 * object's position.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/assets/TerrainData.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/HeightfieldShape.h"
#include "engine/physics/bullet/ShapeHolder.h"
#include "engine/physics/bullet/ShapeScale.h"
#include "engine/physics/bullet/TerrainShapeCache.h"

namespace engine {

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
    data_ = std::move(data);
    ShapeChanged();
}

// Without data the version is 0.
std::uint64_t TerrainCollider::sourceVersion() const { return data_ ? data_->version() : 0; }

namespace {

// Shared with earlier builds of the same samples while the Runtime's cache still has them.
std::shared_ptr<const detail::TerrainSamples> SamplesOf(const std::shared_ptr<TerrainData>& data,
                                                        const btVector3& scaling) {
    if (Runtime* runtime = Runtime::TryCurrent())
        return runtime->Service<detail::TerrainShapeCache>().Get(data, scaling);
    // The temporary cache dies on return, but the shared pointer keeps the samples alive.
    return detail::TerrainShapeCache().Get(data, scaling);
}

}  // namespace

std::unique_ptr<detail::ShapeHolder> TerrainCollider::BuildShape(const Vector3& scale, bool convex) const {
    if (!data_) return nullptr;
    if (convex) {
        Log::Warning("TerrainCollider: a terrain cannot move with a dynamic rigid body; it is left out");
        return nullptr;
    }
    const int resolution = data_->heightmapResolution();
    const Vector3 size = Vector3::Scale(data_->size(), detail::AbsScale(scale));
    // Samples sit on cell corners, so there is one cell fewer than samples: 5 samples across 100
    // units lie 25 apart.
    const float cell = 1.0f / static_cast<float>(resolution - 1);

    const btVector3 scaling(size.x * cell, size.y, size.z * cell);
    auto holder = std::make_unique<detail::ShapeHolder>();
    // The holder must own the samples as long as the shape, which is given a raw pointer to the
    // heights.
    holder->terrain = SamplesOf(data_, scaling);
    // Heights stay 0..1 and the scaling stretches them, so the re-centred middle is always half the height.
    const detail::TerrainSamples& samples = *holder->terrain;
    auto field = std::make_unique<detail::HeightfieldShape>(resolution, samples.heights.data(), samples.edges);
    field->setLocalScaling(scaling);
    // Bullet centres a heightfield on its own origin; half the size moves the corner back, (50,
    // 10, 50) for a size of (100, 20, 100).
    holder->offset.setOrigin(detail::ToBt(size * 0.5f));
    holder->shape = std::move(field);
    return holder;
}

}  // namespace engine
