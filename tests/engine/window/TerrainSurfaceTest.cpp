/*
 * Builds a small terrain of 2 × 2 patches from a height function and checks the meshes, errors and
 * neighbour links that TerrainSurface derives from it. The helpers read a patch's vertices through
 * the index list of one sub-mesh, so ground and skirt of a given level can be measured apart.
 * EdgeProfile turns a patch edge into heights by z, HeightAt interpolates in that profile, and
 * SkirtDepth measures the skirt against it. The crack test combines all three on the edge two
 * patches share.
 */
#include "engine/backend/sdl_gl/TerrainSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/assets/TerrainData.h"

namespace engine_test {
namespace {

using engine::TerrainData;
using engine::Vector3;
using engine::window::TerrainSurface;

// With 32 cells a patch this is 65 samples a side: the two patches in a row share the middle one,
// so 64 cells span the side.
constexpr int kResolution = 2 * TerrainSurface::kPatchCells + 1;  // 2 × 2 patches
constexpr float kSide = 128.0f, kHeight = 20.0f;

// Samples are pushed with x running fastest, so the one at (x, z) sits at index z * kResolution +
// x.
TerrainData Ground(float (*shape)(int x, int z)) {
    TerrainData data;
    data.SetHeightmapResolution(kResolution);
    data.SetSize({kSide, kHeight, kSide});
    std::vector<float> heights;
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x) heights.push_back(shape(x, z));
    data.SetHeights(0, 0, kResolution, heights);
    return data;
}

float Flat(int, int) { return 0.3f; }
// Curved along both axes, so every coarser level misses some heights and has an error above zero.
float Rolling(int x, int z) { return 0.5f + 0.25f * std::sin(x * 0.7f) * std::cos(z * 0.45f) + 0.004f * x; }

const std::vector<int>& Indices(const TerrainSurface::Shape& shape, int subMesh) {
    return shape.arrays.subMeshes[static_cast<std::size_t>(subMesh)];
}

// The ground's height along the vertical edge at world x, by z: the heights of the level's vertices there.
std::map<float, float> EdgeProfile(const TerrainSurface::Shape& shape, int level, float x) {
    // A vertex turns up once for each triangle that uses it; the map folds these repeats into one
    // entry per z and sorts them for HeightAt.
    std::map<float, float> profile;
    for (int i : Indices(shape, TerrainSurface::GroundMesh(level))) {
        const Vector3& p = shape.arrays.positions[static_cast<std::size_t>(i)];
        if (p.x == x) profile[p.z] = p.y;
    }
    return profile;
}

// Linear between the two nearest vertices: with heights 4 at z = 0 and 8 at z = 32, z = 8 gives t
// = 0.25 and height 5. The profile must not be empty and z must not lie past its last key, because
// the entry found is read without a check for the end.
float HeightAt(const std::map<float, float>& profile, float z) {
    auto above = profile.lower_bound(z);
    if (above->first == z || above == profile.begin()) return above->second;
    auto below = std::prev(above);
    const float t = (z - below->first) / (above->first - below->first);
    return below->second + t * (above->second - below->second);
}

// How far the skirt of a side hangs below the ground it starts from, at its shallowest.
float SkirtDepth(const TerrainSurface::Shape& shape, int level, TerrainSurface::Side side, float x) {
    const std::map<float, float> top = EdgeProfile(shape, level, x);
    float depth = 1e9f;
    for (int i : Indices(shape, TerrainSurface::SkirtMesh(level, side))) {
        const Vector3& p = shape.arrays.positions[static_cast<std::size_t>(i)];
        // Vertices level with the ground are passed over; counting them would make the depth about
        // zero. The smallest drop is kept, so the result holds along the whole edge.
        if (p.y < HeightAt(top, p.z) - 1e-4f) depth = std::min(depth, HeightAt(top, p.z) - p.y);
    }
    return depth;
}

TEST(TerrainSurfaceTest, PatchesTileTheGroundAndTheFinestLevelKeepsEverySample) {
    const TerrainData data = Ground(Rolling);
    const std::vector<TerrainSurface::Shape> shapes = TerrainSurface::ShapeOf(data, 1);
    // Patch i lies in column i % 2 and row i / 2, so patch 0 has patch 1 to the east and patch 2
    // to the north.
    ASSERT_EQ(shapes.size(), 4u);
    // Row by row along z: south, north, west, east; -1 off the terrain.
    EXPECT_EQ(shapes[0].neighbours, (std::array<int, 4>{-1, 2, -1, 1}));
    EXPECT_EQ(shapes[3].neighbours, (std::array<int, 4>{1, -1, 2, -1}));

    // 128 over 64 cells gives 2 units a cell, the factor that turns positions back into sample
    // indices below.
    const float cell = kSide / static_cast<float>(kResolution - 1);
    for (const TerrainSurface::Shape& shape : shapes) {
        EXPECT_EQ(shape.error[0], 0.0f);
        for (int level = 1; level < TerrainSurface::kLevels; ++level)
            EXPECT_GT(shape.error[static_cast<std::size_t>(level)], 0.0f) << level;
        // Level 0 draws every sample of its patch at its height, two triangles a cell.
        const std::vector<int>& ground = Indices(shape, TerrainSurface::GroundMesh(0));
        EXPECT_EQ(ground.size(),
                  static_cast<std::size_t>(TerrainSurface::kPatchCells * TerrainSurface::kPatchCells * 6));
        for (int i : ground) {
            const Vector3& p = shape.arrays.positions[static_cast<std::size_t>(i)];
            // Positions count from the terrain's corner, not the patch's, so x = 70 is sample 35
            // of the whole heightmap. Rounding keeps a tiny float error from picking the sample
            // before.
            const int x = static_cast<int>(std::lround(p.x / cell)), z = static_cast<int>(std::lround(p.z / cell));
            EXPECT_NEAR(p.y, data.GetHeight(x, z), 1e-4f);
        }
        EXPECT_LE(shape.bounds.min().y, shape.bounds.max().y);
    }
    // The coarsest level: a patch of 32 cells in steps of 16, 2 × 2 cells.
    EXPECT_EQ(Indices(shapes[0], TerrainSurface::GroundMesh(TerrainSurface::kLevels - 1)).size(), 2u * 2u * 6u);
}

TEST(TerrainSurfaceTest, EachPatchTakesTheCoarsestLevelThatStaysWithinAPixel) {
    const TerrainSurface::Shape rolling = TerrainSurface::ShapeOf(Ground(Rolling), 1)[0];
    const TerrainSurface::Shape flat = TerrainSurface::ShapeOf(Ground(Flat), 1)[0];
    struct Case {
        const char* what;
        const TerrainSurface::Shape& shape;
        float pixelsPerMetre;
        int level;
    };
    // Level 3 must be worse than level 2, or it too would fit at the scale computed next and the
    // last case would not single out level 2.
    ASSERT_GT(rolling.error[3], rolling.error[2]);
    // The scale at which level 2's error covers exactly the allowed pixels: an error of 0.5 m with
    // a limit of 1 pixel would give 2 pixels per metre. The limit itself must still count as
    // within.
    const float justWithin = TerrainSurface::kMaxPixelError / rolling.error[2];
    const Case cases[] = {
        {"flat ground is coarsest even up close", flat, 1e6f, TerrainSurface::kLevels - 1},
        {"rolling ground up close keeps every sample", rolling, 1e6f, 0},
        {"rolling ground far away is coarsest", rolling, 1e-6f, TerrainSurface::kLevels - 1},
        {"level 2's error at exactly a pixel", rolling, justWithin, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(TerrainSurface::LevelFor(c.shape.error, c.pixelsPerMetre), c.level) << c.what;
}

TEST(TerrainSurfaceTest, SkirtsFillTheCrackBetweenNeighboursAtAnyTwoLevels) {
    const TerrainData data = Ground(Rolling);
    const std::vector<TerrainSurface::Shape> shapes = TerrainSurface::ShapeOf(data, 1);
    const TerrainSurface::Shape& west = shapes[0];
    const TerrainSurface::Shape& east = shapes[1];
    // The line where the west patch ends and the east one begins. It is 64, exact in a float, so
    // EdgeProfile can match vertices by equality.
    const float edge = kSide / 2.0f;
    const float cell = kSide / static_cast<float>(kResolution - 1);
    for (int a = 0; a < TerrainSurface::kLevels; ++a)
        for (int b = 0; b < TerrainSurface::kLevels; ++b) {
            // At equal levels both sides have the same vertices along the edge, so no crack can
            // open.
            if (a == b) continue;
            const std::map<float, float> westEdge = EdgeProfile(west, a, edge), eastEdge = EdgeProfile(east, b, edge);
            const float westSkirt = SkirtDepth(west, a, TerrainSurface::kEast, edge);
            const float eastSkirt = SkirtDepth(east, b, TerrainSurface::kWest, edge);
            // Every level's vertices lie on sample rows and the edges run straight between them,
            // so the gap is widest at a row and checking the rows is enough.
            for (int z = 0; z <= TerrainSurface::kPatchCells; ++z) {
                const float hw = HeightAt(westEdge, z * cell), he = HeightAt(eastEdge, z * cell);
                // The higher side's skirt reaches down to the lower side's ground.
                const float reach = hw >= he ? hw - westSkirt : he - eastSkirt;
                // With ground at 10 and 9.5 and a skirt of 0.8 on the higher side, the skirt ends
                // at 9.2, below 9.5, and the crack is covered.
                EXPECT_LE(reach, std::min(hw, he)) << "levels " << a << " and " << b << " at row " << z;
            }
        }
}

}  // namespace
}  // namespace engine_test
