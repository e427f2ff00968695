#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/backend/sdl_gl/GpuMesh.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"

namespace engine {
class TerrainData;
}

namespace engine::window {

// The drawn surface of a terrain: square patches of the heightmap, each at levels of detail from every drawn
// sample to every 16th. A camera draws each patch it sees at the coarsest level whose height error stays within
// a pixel on screen, so distant ground costs few triangles and looks the same. Where two neighbours are drawn at
// different levels their edges part; each level has a skirt down every edge, drawn only there, deep enough to
// fill that crack. Colours and normals are those of the finest level at every level.
class TerrainSurface {
public:
    static constexpr int kLevels = 5;
    // Cells of the finest level along a patch side.
    static constexpr int kPatchCells = 32;
    // The most a level may misplace the ground on screen, in pixels.
    static constexpr float kMaxPixelError = 1.0f;

    // The ground's colour by slope: grass on the flat, rock where it is steep.
    static Color32 ColorFor(const Vector3& normal);

    enum Side { kSouth, kNorth, kWest, kEast, kSides };
    // The submeshes of a patch: each level's ground, then its skirts.
    static constexpr int GroundMesh(int level) { return level * (1 + kSides); }
    static constexpr int SkirtMesh(int level, Side side) { return GroundMesh(level) + 1 + side; }

    // One patch on the CPU.
    struct Shape {
        Bounds bounds;
        std::array<float, kLevels> error{};    // the level's largest height error against the finest, metres
        std::array<int, kSides> neighbours{};  // patch indices, -1 at the terrain's border
        MeshArrays arrays;
    };

    // Finest level: every `step`-th heightmap sample (the last one always), in the terrain's own frame.
    static std::vector<Shape> ShapeOf(const TerrainData& data, int step);
    // The coarsest level whose error, at `pixelsPerMetre` on screen, stays within kMaxPixelError.
    static int LevelFor(const std::array<float, kLevels>& error, float pixelsPerMetre);

    struct Patch {
        Bounds bounds;
        std::array<float, kLevels> error{};
        std::array<int, kSides> neighbours{};
        std::unique_ptr<GpuMesh> mesh;
    };

    void Upload(const TerrainData& data, int step);
    const std::vector<Patch>& patches() const { return patches_; }

private:
    std::vector<Patch> patches_;
};

}  // namespace engine::window
