/*
 * Checks that terrain samples prepared for collision are shared between terrains with equal
 * heights and scaling, and built again when either differs. The fixture's tests load or edit whole
 * terrains and compare a downward ray with the height the terrain data gives, so a stale copy
 * shows as a wrong height. The cache's build count shows whether a copy was reused. The last test
 * asks the cache directly, without a world, to pin down which entries are kept.
 */
#include "engine/physics/bullet/TerrainShapeCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/TerrainData.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace engine_test {
namespace {

using engine::TerrainData;
using engine::Vector3;
using engine::detail::TerrainShapeCache;

// 33 samples a side make 32 cells, so over 40 m the samples lie 1.25 m apart.
constexpr int kResolution = 33;
const Vector3 kCorner{-20, 0, -20};
const Vector3 kSize{40, 10, 40};

float Slope(float x, float) { return 0.2f + 0.4f * x; }
// Peaks at 0.6 in the middle and falls to 0.45 at the corners, so its samples differ from those of
// Slope.
float Hill(float x, float z) { return 0.6f - 0.3f * (x - 0.5f) * (x - 0.5f) - 0.3f * (z - 0.5f) * (z - 0.5f); }

std::shared_ptr<TerrainData> MakeData(float (*height)(float, float)) {
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(kResolution);
    data->SetSize(kSize);
    // Dividing by 32, not 33, puts the last sample of a row exactly at 1.
    const float last = static_cast<float>(kResolution - 1);
    std::vector<float> heights;
    // Row by row, x running fastest: sample (x, z) lands at index z * 33 + x.
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x)
            heights.push_back(height(static_cast<float>(x) / last, static_cast<float>(z) / last));
    data->SetHeights(0, 0, kResolution, heights);
    return data;
}

class TerrainShapeCacheTest : public PhysicsFixture {
protected:
    // A scene of one terrain, built anew (new terrain data included) on every load.
    void RegisterTrack(const char* name, float (*height)(float, float)) {
        // The loader also replaces the data member, so Expected() reads the terrain of the scene
        // loaded last.
        runtime.RegisterScene(name,
                              [this, height] { data = PhysicsScene::Terrain(kCorner, kSize, kResolution, height); });
    }
    void Load(const char* name) {
        runtime.LoadScene(name);
        Steps(1);
    }
    TerrainShapeCache& cache() { return engine::Runtime::Current().Service<TerrainShapeCache>(); }
    // The terrain height under (x, z) as a downward ray finds it.
    static float HitHeight(float x, float z) {
        engine::RaycastHit hit;
        // A miss gives -1, below any height used here, so the comparison fails instead of passing
        // by chance.
        if (!engine::Physics::Raycast({x, 100, z}, Vector3::down, hit)) return -1.0f;
        return hit.point.y;
    }
    float Expected(float x, float z) const {
        // World x and z become fractions of the terrain: x = 7 gives 27 / 40 = 0.675, where Slope
        // is 0.47, or 4.7 m.
        return kCorner.y + data->GetInterpolatedHeight((x - kCorner.x) / kSize.x, (z - kCorner.z) / kSize.z);
    }

    std::shared_ptr<TerrainData> data;
};

TEST_F(TerrainShapeCacheTest, ReloadingATrackReusesItsSamples) {
    RegisterTrack("slope", Slope);
    RegisterTrack("hill", Hill);
    // Covers a reload of the same track and switches in both directions, so both copies must
    // outlive the scene that first needed them.
    const char* loads[] = {"slope", "slope", "hill", "slope", "hill"};
    for (const char* name : loads) {
        Load(name);
        EXPECT_NEAR(HitHeight(7, -3), Expected(7, -3), 1e-3f) << name;
    }
    EXPECT_EQ(cache().builds(), 2u) << "one copy per distinct terrain";
}

// Whatever changes the samples or their scaling needs its own copy, and the shape must read the new samples.
TEST_F(TerrainShapeCacheTest, ChangedSamplesOrScalingAreBuiltAfresh) {
    struct Case {
        const char* what;
        std::function<void(TerrainData&, engine::Transform&)> change;
    };
    const Case cases[] = {
        {"heights edited in place",
         [](TerrainData& d, engine::Transform&) {
             d.SetHeights(0, 0, kResolution, std::vector<float>(kResolution * kResolution, 0.9f));
         }},
        {"a new size",
         [](TerrainData& d, engine::Transform&) {
             d.SetSize({40, 20, 40});
         }},
        {"the object scaled",
         [](TerrainData&, engine::Transform& t) {
             t.SetLocalScale({1, 0.5f, 1});
         }},
    };
    for (const Case& c : cases) {
        Fresh();
        data = PhysicsScene::Terrain(kCorner, kSize, kResolution, Slope);
        Steps(1);
        engine::Transform& terrain = *engine::GameObject::Find("Terrain")->transform();
        c.change(*data, terrain);
        Steps(1);
        // Just the last case scales the object: 4.7 m becomes 2.35 m. The new size is already in
        // what Expected() reads, giving 9.4 m.
        const float scale = terrain.localScale().y;
        EXPECT_NEAR(HitHeight(7, -3), kCorner.y + (Expected(7, -3) - kCorner.y) * scale, 1e-3f) << c.what;
        // One build for the terrain as created and one for the change; a count of 1 would mean the
        // old copy was wrongly reused.
        EXPECT_EQ(cache().builds(), 2u) << c.what;
    }
}

TEST(TerrainShapeCacheKeyTest, EqualSamplesAreSharedAndOtherScalingsAreNot) {
    TerrainShapeCache cache;
    // 40 m / 32 cells = 1.25 m across and 10 m for full height, as for the terrains above.
    const btVector3 scaling(1.25f, 10.0f, 1.25f);
    const auto first = cache.Get(MakeData(Slope), scaling);
    // Each MakeData call creates a new object, so a match must come from the contents and not from
    // the address.
    EXPECT_EQ(cache.Get(MakeData(Slope), scaling), first) << "new data, same samples";
    EXPECT_NE(cache.Get(MakeData(Slope), btVector3(1.25f, 20.0f, 1.25f)), first);
    EXPECT_NE(cache.Get(MakeData(Hill), scaling), first);
    EXPECT_EQ(cache.builds(), 3u);
    // The last two are kept; the first was let go and is built again.
    EXPECT_NE(cache.Get(MakeData(Slope), scaling), first);
    EXPECT_EQ(cache.builds(), 4u);
    // A copy the cache has let go must stay intact for a holder that still uses it.
    EXPECT_EQ(first->heights, MakeData(Slope)->heights());
}

}  // namespace
}  // namespace engine_test
