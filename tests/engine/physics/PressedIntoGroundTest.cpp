#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/TerrainData.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/CaseName.h"
#include "tests/support/engine/PhysicsScene.h"

// Bodies pressed into static ground, or thrown at it fast, come back out on the side they came from, never
// through it and never launched.

namespace engine_test {
namespace {

using engine::Rigidbody;
using engine::Vector3;
using engine_test::PrintTo;

const Vector3 kCrate{0.8f, 0.6f, 0.8f};
constexpr float kCrateMass = 60.0f;

void BoxGround() { PhysicsScene::Ground({0, -0.5f, 0}, {40, 1, 40}); }

// A one-sided mesh, as an asphalt square is laid: nothing below it.
void ThinPlane() {
    engine::GameObject* plane = engine::GameObject::Create("Asphalt");
    plane->AddComponent<engine::MeshCollider>()->SetSharedMesh(engine::MeshBuilder::Plane(40, 40, 4, 4));
}

// The same mesh half a metre above a terrain, where a crate pressed through it would be caught and squeezed.
void ThinPlaneOverTerrain() {
    ThinPlane();
    PhysicsScene::Terrain({-30, -1, -30}, {60, 10, 60}, 33, [](float, float) { return 0.05f; });
}

struct GroundCase {
    const char* name;
    std::function<void()> build;
};

class SqueezedCrateTest : public PhysicsFixture, public testing::WithParamInterface<GroundCase> {};

// A truck-sized box dropped 1.6 m with one edge onto a crate on the ground presses it into the ground: in the
// middle of a triangle of the mesh, and where its triangles meet.
TEST_P(SqueezedCrateTest, ACrateUnderADroppedTruckStaysAboveTheGroundAndIsNotLaunched) {
    for (const Vector3& at : {Vector3{5.3f, 0.0f, 3.7f}, Vector3{0.3f, 0.0f, 0.2f}}) {
        Fresh();
        GetParam().build();
        Rigidbody* crate = PhysicsScene::Box(at + Vector3{0.0f, kCrate.y * 0.5f, 0.0f}, kCrate, kCrateMass);
        PhysicsScene::Box(at + Vector3{-0.3f, 2.1f, -0.3f}, {2.2f, 1.0f, 5.0f}, 2500.0f);
        float fastest = 0.0f;
        for (int i = 0; i < 500; ++i) {
            Steps(1);
            fastest = std::max(fastest, crate->velocity().magnitude());
        }
        EXPECT_LT(fastest, 10.0f) << at.x;
        EXPECT_NEAR(crate->position().y, kCrate.y * 0.5f, 0.05f) << at.x << ": on the ground, beside the truck";
    }
}

INSTANTIATE_TEST_SUITE_P(Grounds, SqueezedCrateTest,
                         testing::Values(GroundCase{"Box", BoxGround}, GroundCase{"ThinPlane", ThinPlane},
                                         GroundCase{"ThinPlaneOverTerrain", ThinPlaneOverTerrain}),
                         [](const auto& info) { return std::string(info.param.name); });

// Past the rim of a one-sided mesh there is nothing to hold a body up: a crate sliding off the edge falls on.
using MeshRimTest = PhysicsFixture;

TEST_F(MeshRimTest, ACrateSlidingOffTheRimOfAMeshFallsOff) {
    ThinPlane();
    Rigidbody* crate = PhysicsScene::Box({19.0f, kCrate.y * 0.5f + 0.01f, 3.0f}, kCrate, kCrateMass);
    crate->SetVelocity({5.0f, 0.0f, 0.0f});
    Seconds(3.0f);
    EXPECT_GT(crate->position().x, 20.0f);
    EXPECT_LT(crate->position().y, -5.0f);
}

// One caught on the rim from below, mostly past it, is not pulled up onto the mesh.
TEST_F(MeshRimTest, ACrateCaughtOnTheRimFromBelowFallsOn) {
    ThinPlane();
    Rigidbody* crate = PhysicsScene::Box({20.3f, -0.2f, 3.0f}, kCrate, kCrateMass);
    Seconds(2.0f);
    EXPECT_LT(crate->position().y, -5.0f);
}

struct HillCase {
    const char* name;
    float speed;  // m/s
    float slope;  // rise per metre
};

class FastCrateTest : public PhysicsFixture, public testing::WithParamInterface<HillCase> {};

// A crate thrown along flat ground into a hillside (as one leaves a truck's bed at speed) climbs it or stops
// against it; it never passes into the terrain.
TEST_P(FastCrateTest, ACrateThrownIntoAHillsideStaysAboveItsSurface) {
    // Flat up to x = 0, then the slope up to a plateau well inside the terrain, which the crate never leaves.
    const Vector3 corner{-100, -1, -100};
    const Vector3 size{200, 61, 200};
    constexpr float kPlateau = 50.0f;
    const float slope = GetParam().slope;
    const auto terrain = PhysicsScene::Terrain(corner, size, 257, [&](float x, float) {
        return std::min(1.0f + std::max(0.0f, x * size.x + corner.x) * slope, kPlateau) / size.y;
    });
    const auto surface = [&](const Vector3& p) {
        return corner.y + terrain->GetInterpolatedHeight((p.x - corner.x) / size.x, (p.z - corner.z) / size.z);
    };
    Rigidbody* crate = PhysicsScene::Box({-10, kCrate.y * 0.5f + 0.01f, 0}, kCrate, kCrateMass);
    crate->SetVelocity({GetParam().speed, 0, 0});
    float lowest = 1e9f, fastest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        lowest = std::min(lowest, crate->position().y - surface(crate->position()));
        fastest = std::max(fastest, crate->velocity().magnitude());
    }
    EXPECT_GT(lowest, 0.0f);
    EXPECT_LT(fastest, GetParam().speed + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Hills, FastCrateTest,
                         testing::Values(HillCase{"At150KmhIntoASteepSlope", 41.7f, 2.0f},
                                         HillCase{"At215KmhIntoAFortyFiveDegreeSlope", 60.0f, 1.0f},
                                         HillCase{"At215KmhIntoASteepSlope", 60.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine_test
