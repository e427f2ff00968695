/*
 * Stores terrain heights as fractions of the vertical size and turns them into world units on
 * reading. Single reads go through Sample, which clamps coordinates to the grid, and the
 * interpolated height and normal are built on top of it. Writers keep two rules: the array holds
 * resolution² entries, and stored values stay within 0..1. Each accepted change raises the
 * version.
 */
#include "engine/assets/TerrainData.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr int kMinResolution = 2;
constexpr int kMaxResolution = 4097;
}  // namespace

TerrainData::TerrainData() { SetHeightmapResolution(resolution_); }

// Old heights are discarded, not resampled, even when the resolution stays the same, so set the
// resolution before writing heights.
void TerrainData::SetHeightmapResolution(int resolution) {
    resolution_ = Mathf::Clamp(resolution, kMinResolution, kMaxResolution);
    heights_.assign(static_cast<std::size_t>(resolution_) * static_cast<std::size_t>(resolution_), 0.0f);
    ++version_;
}

void TerrainData::SetSize(const Vector3& size) {
    size_ = {Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z)};
    ++version_;
}

float TerrainData::Sample(int x, int z) const {
    x = Mathf::Clamp(x, 0, resolution_ - 1);
    z = Mathf::Clamp(z, 0, resolution_ - 1);
    return heights_[static_cast<std::size_t>(z) * resolution_ + x];
}

float TerrainData::GetHeight(int x, int z) const { return Sample(x, z) * size_.y; }

float TerrainData::GetInterpolatedHeight(float normalizedX, float normalizedZ) const {
    const float fx = Mathf::Clamp01(normalizedX) * (resolution_ - 1);
    const float fz = Mathf::Clamp01(normalizedZ) * (resolution_ - 1);
    // Capping the cell at resolution - 2 keeps the x0 + 1 neighbour on the grid. At normalizedX =
    // 1 and resolution 33, fx is 32, x0 is 31 and tx is 1, which yields the last sample.
    const int x0 = Mathf::Min(static_cast<int>(fx), resolution_ - 2);
    const int z0 = Mathf::Min(static_cast<int>(fz), resolution_ - 2);
    const float tx = fx - x0, tz = fz - z0;
    const float near = Mathf::LerpUnclamped(Sample(x0, z0), Sample(x0 + 1, z0), tx);
    const float far = Mathf::LerpUnclamped(Sample(x0, z0 + 1), Sample(x0 + 1, z0 + 1), tx);
    return Mathf::LerpUnclamped(near, far, tz) * size_.y;
}

Vector3 TerrainData::GetInterpolatedNormal(float normalizedX, float normalizedZ) const {
    const float cellX = 1.0f / (resolution_ - 1), cellZ = 1.0f / (resolution_ - 1);
    const float dx = GetInterpolatedHeight(normalizedX + cellX, normalizedZ) -
                     GetInterpolatedHeight(normalizedX - cellX, normalizedZ);
    const float dz = GetInterpolatedHeight(normalizedX, normalizedZ + cellZ) -
                     GetInterpolatedHeight(normalizedX, normalizedZ - cellZ);
    const float spanX = 2.0f * cellX * size_.x, spanZ = 2.0f * cellZ * size_.z;
    return Vector3(-dx / spanX, 1.0f, -dz / spanZ).normalized();
}

void TerrainData::SetHeights(int xBase, int zBase, int width, const std::vector<float>& heights) {
    // The width test must come first, since it guards the modulo against zero.
    if (width <= 0 || heights.size() % static_cast<std::size_t>(width) != 0) {
        Log::Error("TerrainData '" + name + "': " + std::to_string(heights.size()) + " heights are no whole rows of " +
                   std::to_string(width));
        return;
    }
    const int depth = static_cast<int>(heights.size() / static_cast<std::size_t>(width));
    // A block that sticks out is refused whole, before anything is written: 12 heights at width 4
    // make 3 rows, and at (30, 30) on a 33 grid the columns would end at 34.
    if (xBase < 0 || zBase < 0 || xBase + width > resolution_ || zBase + depth > resolution_) {
        Log::Error("TerrainData '" + name + "': a " + std::to_string(width) + "x" + std::to_string(depth) +
                   " block at (" + std::to_string(xBase) + ", " + std::to_string(zBase) + ") leaves the heightmap of " +
                   std::to_string(resolution_));
        return;
    }
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) {
            const float h = heights[static_cast<std::size_t>(z) * width + x];
            // NaN is stored as 0, since it would otherwise spread through every interpolation that
            // touches the sample.
            heights_[static_cast<std::size_t>(zBase + z) * resolution_ + xBase + x] =
                std::isnan(h) ? 0.0f : Mathf::Clamp01(h);
        }
    ++version_;
}

std::vector<float> TerrainData::GetHeights(int xBase, int zBase, int width, int depth) const {
    std::vector<float> block;
    if (width <= 0 || depth <= 0) return block;
    block.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth));
    // Coordinates past the grid repeat the border samples, so the result has width × depth values
    // wherever the block lies.
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) block.push_back(Sample(xBase + x, zBase + z));
    return block;
}

}  // namespace engine
