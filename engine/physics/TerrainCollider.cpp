#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeHolder.h"
#include "engine/physics/ShapeScale.h"
#include "engine/render/TerrainData.h"

namespace engine {

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
    data_ = std::move(data);
    ShapeChanged();
}

std::uint64_t TerrainCollider::sourceVersion() const { return data_ ? data_->version() : 0; }

std::unique_ptr<detail::ShapeHolder> TerrainCollider::BuildShape(const Vector3& scale, bool convex) const {
    if (!data_) return nullptr;
    if (convex) {
        Log::Warning("TerrainCollider: a terrain cannot move with a dynamic rigid body; it is left out");
        return nullptr;
    }
    const int resolution = data_->heightmapResolution();
    const Vector3 size = Vector3::Scale(data_->size(), detail::AbsScale(scale));
    const float cell = 1.0f / static_cast<float>(resolution - 1);

    auto holder = std::make_unique<detail::ShapeHolder>();
    holder->heights = data_->heights();
    // Heights stay 0..1 and the scaling stretches them, so the re-centred middle is always half the height.
    auto field = std::make_unique<btHeightfieldTerrainShape>(resolution, resolution, holder->heights.data(), 0.0f,
                                                             1.0f, 1, false);
    field->setLocalScaling(btVector3(size.x * cell, size.y, size.z * cell));
    holder->edgeInfo = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(field.get(), holder->edgeInfo.get());
    holder->offset.setOrigin(detail::ToBt(size * 0.5f));
    holder->shape = std::move(field);
    return holder;
}

}  // namespace engine
