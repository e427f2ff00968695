#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class TerrainData;

// A heightfield from terrain data; the object's position is the terrain's corner (sample 0, 0 at height 0).
class TerrainCollider : public Collider {
public:
    const std::shared_ptr<TerrainData>& terrainData() const { return data_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data);

private:
    std::unique_ptr<detail::ShapeHolder> BuildShape(const Vector3& scale, bool convex) const override;
    std::uint64_t sourceVersion() const override;

    std::shared_ptr<TerrainData> data_;
};

}  // namespace engine
