/*
 * Checks terrain height data and the component that places it in the world. TerrainData holds
 * samples from 0 to 1 on a square grid and scales them by its size; Terrain turns a world position
 * into a place on that grid. Most tests start from SmallTerrain, whose samples are chosen so that
 * expected heights can be worked out by hand.
 */
#include "engine/render/Terrain.h"

#include <gtest/gtest.h>

#include "engine/assets/TerrainData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Terrain;
using engine::TerrainData;
using engine::Vector3;

// A 3 × 3 heightmap over 20 × 20 m and 10 m high, one row per line below (z = 0 first).
std::shared_ptr<TerrainData> SmallTerrain() {
    auto data = std::make_shared<TerrainData>();
    data->name = "small";
    // The resolution has to be set before the heights, because changing it resets the samples to
    // flat.
    data->SetHeightmapResolution(3);
    data->SetSize({20, 10, 20});
    data->SetHeights(0, 0, 3,
                     {0.0f, 0.5f, 1.0f,  //
                      0.1f, 0.6f, 0.9f,  //
                      0.2f, 0.2f, 0.2f});
    return data;
}

TEST(TerrainDataTest, SamplesAndInterpolationInWorldUnits) {
    const auto data = SmallTerrain();
    struct Case {
        float nx, nz, height;
    };
    // nx and nz are fractions of the terrain's width and length. For (0.75, 0.75) the spot is the
    // middle of the cell with samples 0.6, 0.9, 0.2 and 0.2: their mean 0.475 times the height of
    // 10 gives 4.75.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f},  {1.0f, 0.0f, 10.0f},   {0.5f, 0.5f, 6.0f}, {0.25f, 0.0f, 2.5f},
        {0.5f, 0.25f, 5.5f}, {0.75f, 0.75f, 4.75f}, {1.0f, 1.0f, 2.0f}, {-3.0f, 0.0f, 0.0f},  // outside takes the edge
        {2.0f, 5.0f, 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(data->GetInterpolatedHeight(c.nx, c.nz), c.height, 1e-4f) << c.nx << ", " << c.nz;
    // The column comes first, then the row: column 2 of row 1 is 0.9, or 9 m.
    EXPECT_FLOAT_EQ(data->GetHeight(2, 1), 9.0f);
    // Column 7 clamps to 2 and row -1 to 0, where the sample is 1.0.
    EXPECT_FLOAT_EQ(data->GetHeight(7, -1), 10.0f) << "sample indices clamp to the grid";
}

TEST(TerrainDataTest, HeightsAreClampedAndBadBlocksRefused) {
    auto data = SmallTerrain();
    // The block is two wide and starts at column 1, row 1. Values outside 0 to 1 are clamped, so 2
    // is stored as 1 and -1 as 0.
    data->SetHeights(1, 1, 2, {2.0f, -1.0f, 0.3f, 0.4f});
    EXPECT_EQ(data->GetHeights(1, 1, 2, 2), (std::vector<float>{1.0f, 0.0f, 0.3f, 0.4f}));

    const auto before = data->heights();
    const auto version = data->version();
    LogCapture logs;
    data->SetHeights(2, 2, 2, {0, 0, 0, 0});  // leaves the grid
    data->SetHeights(0, 0, 2, {0, 0, 0});     // no whole rows
    data->SetHeights(0, 0, 0, {});
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
    EXPECT_EQ(data->heights(), before);
    // A refused block must not raise the version either, or users of the data would see a change
    // where there was none.
    EXPECT_EQ(data->version(), version);
}

TEST(TerrainDataTest, NewResolutionStartsFlat) {
    auto data = SmallTerrain();
    data->SetHeightmapResolution(5);
    EXPECT_EQ(data->heights(), std::vector<float>(25, 0.0f));
    // A resolution of 0 is raised to 2, the fewest samples per side that still form a cell.
    data->SetHeightmapResolution(0);
    EXPECT_EQ(data->heightmapResolution(), 2);
}

TEST(TerrainDataTest, NormalLeansAwayFromTheSlope) {
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(3);
    data->SetSize({10, 10, 10});
    data->SetHeights(0, 0, 3, {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1});  // rises along +X by 1 m per m
    const Vector3 n = data->GetInterpolatedNormal(0.5f, 0.5f);
    // The angle ignores length, so the expected direction need not be normalised.
    EXPECT_NEAR(Vector3::Angle(n, Vector3(-1, 1, 0)), 0.0f, 0.5f);
}

class TerrainTest : public engine_test::HeadlessFixture {};

TEST_F(TerrainTest, SampleHeightMeasuresFromTheTerrainCorner) {
    auto* object = GameObject::Create("Terrain");
    object->transform()->SetPosition({100, 50, -20});
    auto* terrain = object->AddComponent<Terrain>();
    EXPECT_EQ(terrain->SampleHeight({0, 0, 0}), 0.0f) << "no data";
    terrain->terrainData = SmallTerrain();
    // Relative to the corner the query is (10, 10) on a 20 × 20 terrain, which is the centre
    // sample, 0.6 · 10 m. The object's own height of 50 is not added.
    EXPECT_NEAR(terrain->SampleHeight({110, 999, -10}), 6.0f, 1e-4f) << "the middle; the query's height is ignored";
    EXPECT_NEAR(terrain->SampleHeight({120, 0, -20}), 10.0f, 1e-4f);
    EXPECT_NEAR(terrain->SampleHeight({500, 0, -20}), 10.0f, 1e-4f) << "beyond the edge takes the edge";
}

TEST_F(TerrainTest, ActiveTerrainIsTheFirstEnabledOne) {
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
    auto* first = GameObject::Create("a")->AddComponent<Terrain>();
    auto* second = GameObject::Create("b")->AddComponent<Terrain>();
    EXPECT_EQ(Terrain::activeTerrain(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Terrain::activeTerrain(), second);
    // The disabled terrain also drops out of the list, leaving just the second.
    EXPECT_EQ(Terrain::activeTerrains().size(), 1u);
}

}  // namespace
}  // namespace engine_test
