#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/TerrainData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace engine_test {
namespace {

using engine::Vector3;

constexpr float kRestTolerance = 0.02f;

using RestingTest = PhysicsFixture;

TEST_F(RestingTest, BoxComesToRestOnABox) {
    PhysicsScene::Ground({0, -0.5f, 0}, {10, 1, 10});
    engine::Rigidbody* box = PhysicsScene::Box({0, 3, 0}, {1, 1, 1});
    Seconds(3.0f);
    EXPECT_NEAR(box->position().y, 0.5f, kRestTolerance);
    EXPECT_NEAR(box->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_EQ(world().stepCount(), 150u);
}

// A terrain whose surface rises along x, from 2 m at its corner to 6 m; the body is offset by half the height
// range inside Bullet, so a wrong offset shows as a wrong height here.
class TerrainRestingTest : public PhysicsFixture {
protected:
    static constexpr float kLow = 2.0f / 10.0f, kHigh = 6.0f / 10.0f;
    const Vector3 corner{-20, 1, -20};
    const Vector3 size{40, 10, 40};

    void SetUp() override {
        data = PhysicsScene::Terrain(corner, size, 33, [](float x, float) { return kLow + (kHigh - kLow) * x; });
    }
    float SurfaceAt(float worldX, float worldZ) const {
        return corner.y + data->GetInterpolatedHeight((worldX - corner.x) / size.x, (worldZ - corner.z) / size.z);
    }

    std::shared_ptr<engine::TerrainData> data;
};

TEST_F(TerrainRestingTest, RayHitsTheSurfaceHeight) {
    for (float x : {-15.0f, 0.0f, 7.5f}) {
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast({x, 50, 3}, Vector3::down, hit)) << x;
        EXPECT_NEAR(hit.point.y, SurfaceAt(x, 3), 1e-3f) << x;
        EXPECT_NEAR(hit.distance, 50 - SurfaceAt(x, 3), 1e-3f);
        EXPECT_GT(hit.normal.y, 0.9f);
        EXPECT_LT(hit.normal.x, 0.0f);  // the slope rises toward +x
    }
}

TEST_F(TerrainRestingTest, SphereRestsOnTheSurface) {
    // A sphere rolls down the slope, so hold it on a flat terrain instead.
    data->SetHeights(0, 0, 33, std::vector<float>(33 * 33, kLow));
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 8, 0});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    Seconds(3.0f);
    EXPECT_NEAR(body->position().y, corner.y + kLow * size.y + 0.5f, kRestTolerance);
}

TEST_F(TerrainRestingTest, BoxRestsOnAFlatTerrain) {
    data->SetHeights(0, 0, 33, std::vector<float>(33 * 33, kHigh));
    engine::Rigidbody* box = PhysicsScene::Box({3, 12, -4}, {2, 1, 2});
    Seconds(3.0f);
    EXPECT_NEAR(box->position().y, corner.y + kHigh * size.y + 0.5f, kRestTolerance);
    EXPECT_NEAR(box->transform()->up().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace engine_test
