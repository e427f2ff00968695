#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A square heightmap of heightmapResolution² samples, each 0..1 of size().y, spread over size().x by size().z.
// Sample (x, z) lies at local position (x / (resolution − 1) × size.x, h × size.y, z / (resolution − 1) × size.z);
// heights() is row by row along z: index z × resolution + x. Shared by the Terrain component and the terrain
// collider through std::shared_ptr; version() bumps on every change.
class TerrainData {
public:
    std::string name;

    // Resolution 33, flat at 0, size (1000, 600, 1000).
    TerrainData();

    int heightmapResolution() const { return resolution_; }
    // Clamped to 2..4097; the heights reset to 0.
    void SetHeightmapResolution(int resolution);
    const Vector3& size() const { return size_; }
    // Negative components are taken as their magnitude.
    void SetSize(const Vector3& size);
    const std::vector<float>& heights() const { return heights_; }
    std::uint64_t version() const { return version_; }

    // The sample in world units above the terrain's base; coordinates clamp to the grid.
    float GetHeight(int x, int z) const;
    // Bilinear between samples at normalised coordinates 0..1 (clamped), in world units.
    float GetInterpolatedHeight(float normalizedX, float normalizedZ) const;
    // Upward surface normal at normalised coordinates.
    Vector3 GetInterpolatedNormal(float normalizedX, float normalizedZ) const;
    // A block of `width` columns by heights.size() / width rows, its corner at sample (xBase, zBase), values
    // clamped to 0..1. The part outside the grid is refused with an error, as is a size that is no whole rows.
    void SetHeights(int xBase, int zBase, int width, const std::vector<float>& heights);
    // Normalised 0..1 values of a block, clamped to the grid.
    std::vector<float> GetHeights(int xBase, int zBase, int width, int depth) const;

private:
    float Sample(int x, int z) const;

    int resolution_ = 33;
    Vector3 size_{1000.0f, 600.0f, 1000.0f};
    std::vector<float> heights_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
