/*
 * Checks the engine's ray, line and sphere queries against three boxes in a row along the z axis.
 * The fixture builds the row anew for each test, and a helper casts a ray from the origin and
 * returns the name of what it hits first, so many cases come down to comparing a name. The tests
 * then move, hide or surround these boxes, or add shapes of their own, to see which collider is
 * reported and with what details.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace engine_test {
namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

// Boxes along +z at 5, 10 and 15 m, each 1 m deep; the ray starts at the origin.
class RaycastTest : public PhysicsFixture {
protected:
    // Also called by hand in the table test, after the world has been replaced. Each box is
    // centred on its position, so the faces met first lie at 4.5, 9.5 and 14.5 m.
    void SetUp() override {
        near_ = PhysicsScene::Ground({0, 0, 5}, {2, 2, 1});
        middle_ = PhysicsScene::Ground({0, 0, 10}, {2, 2, 1});
        far_ = PhysicsScene::Ground({0, 0, 15}, {2, 2, 1});
        near_->gameObject()->name = "Near";
        middle_->gameObject()->name = "Middle";
        far_->gameObject()->name = "Far";
    }
    // Needs no fixture object, as the query goes to the current world.
    static std::string First(float maxDistance = engine::Mathf::Infinity, int mask = Physics::DefaultRaycastLayers) {
        RaycastHit hit;
        if (!Physics::Raycast(Vector3::zero, Vector3::forward, hit, maxDistance, mask)) return "none";
        return hit.collider->gameObject()->name;
    }

public:
    // Public because the table's lambdas reach them through a RaycastTest reference, which a
    // derived test class may not do with protected members. The pointers do not own the boxes and
    // are stale after Fresh until SetUp runs again.
    engine::BoxCollider* near_;
    engine::BoxCollider* middle_;
    engine::BoxCollider* far_;
};

TEST_F(RaycastTest, NearestHitWithPointNormalAndDistance) {
    RaycastHit hit;
    // The direction is three units long, yet the distance must come out as 4.5 m and not 1.5, so
    // it is measured in metres and not in lengths of the direction.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward * 3.0f, hit));
    EXPECT_EQ(hit.collider.get(), near_);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(hit.rigidbody);
    // With no body hit, the transform is the collider's own.
    EXPECT_EQ(hit.transform(), near_->transform());
    // 4 m ends half a metre short of the first face.
    EXPECT_EQ(First(4.0f), "none");
}

TEST_F(RaycastTest, LayersTriggersAndDisabledCollidersAreSkipped) {
    struct Case {
        const char* name;
        std::function<void(RaycastTest&)> change;
        int mask;
        const char* expected;
    };
    const Case cases[] = {
        {"ignore-raycast layer", [](RaycastTest& t) { t.near_->gameObject()->layer = 2; },
         Physics::DefaultRaycastLayers, "Middle"},
        {"all layers see it", [](RaycastTest& t) { t.near_->gameObject()->layer = 2; }, Physics::AllLayers, "Near"},
        {"mask of one layer", [](RaycastTest& t) { t.far_->gameObject()->layer = 9; }, 1 << 9, "Far"},
        {"trigger", [](RaycastTest& t) { t.near_->SetIsTrigger(true); }, Physics::DefaultRaycastLayers, "Middle"},
        {"disabled", [](RaycastTest& t) { t.near_->SetEnabled(false); }, Physics::DefaultRaycastLayers, "Middle"},
        {"inactive",
         [](RaycastTest& t) {
             // Hides the first two boxes in different ways, so only the third can answer.
             t.middle_->gameObject()->SetActive(false);
             t.near_->SetEnabled(false);
         },
         Physics::DefaultRaycastLayers, "Far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the old world goes first, then the boxes are built in the new one,
        // and then the case changes them. No change carries over to the next case.
        Fresh();
        SetUp();
        c.change(*this);
        EXPECT_EQ(First(engine::Mathf::Infinity, c.mask), c.expected);
    }
}

TEST_F(RaycastTest, ShapesAroundTheOriginAreSkipped) {
    // The origin lies inside both this box and the ball of radius 2, and neither may hide the box
    // at 4.5 m.
    PhysicsScene::Ground({0, 0, 0}, {1, 1, 1})->gameObject()->name = "Around";
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->AddComponent<engine::SphereCollider>()->SetRadius(2.0f);
    EXPECT_EQ(First(), "Near");
}

TEST_F(RaycastTest, AllHitsNearestFirstAndLinecast) {
    // 12 m takes in the face at 9.5 but not the one at 14.5.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::zero, Vector3::forward, 12.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.get(), near_);
    EXPECT_EQ(hits[1].collider.get(), middle_);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // Both lines start between the first two boxes, past the end of Near at 5.5. The first ends
    // 0.1 m inside Middle's face at 9.5, the second 0.1 m before it.
    EXPECT_TRUE(Physics::Linecast({0, 0, 6}, {0, 0, 9.6f}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 6}, {0, 0, 9.4f}));
}

// The step leaves static boxes alone: a collider that has rested for many steps off the ray must be found
// where it was moved, and no longer where it was.
TEST_F(RaycastTest, AStaticColliderIsFoundWhereItWasMovedAfterResting) {
    far_->transform()->SetPosition({50, 0, 3});
    Steps(50);
    EXPECT_EQ(First(), "Near");
    // Its front face is now at 2.5 m, ahead of Near's at 4.5, so a stale position would show as
    // the wrong name.
    far_->transform()->SetPosition({0, 0, 3});
    Steps(1);
    EXPECT_EQ(First(), "Far");
    Steps(50);
    far_->transform()->SetPosition({50, 0, 3});
    Steps(1);
    EXPECT_EQ(First(), "Near");
}

TEST_F(RaycastTest, HitsReportTheRigidBodyOfAChildCollider) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->transform()->SetPosition({0, 0, 2});
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    engine::GameObject* part = engine::GameObject::Create("Piece");
    // The part takes its place relative to the car, at z = 2. Left at the world's origin it would
    // surround the start of the ray and be skipped.
    part->transform()->SetParent(car->transform(), false);
    part->AddComponent<engine::BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject(), part);
    EXPECT_EQ(hit.rigidbody.get(), body);
    EXPECT_EQ(hit.transform(), car->transform());
}

TEST_F(RaycastTest, SphereCastFindsWhatARayMisses) {
    RaycastHit hit;
    // The box ends at x = 1, so the ray passes 0.3 m beside it, while a sphere of radius 0.5
    // reaches its edge.
    EXPECT_FALSE(Physics::Raycast({1.3f, 0, 0}, Vector3::forward, hit));
    ASSERT_TRUE(Physics::SphereCast({1.3f, 0, 0}, 0.5f, Vector3::forward, hit));
    EXPECT_EQ(hit.collider.get(), near_);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.05f);
    // A sphere that starts inside a shape does not report it.
    EXPECT_TRUE(Physics::SphereCast({0, 0, 5}, 0.5f, Vector3::forward, hit));
    EXPECT_EQ(hit.collider.get(), middle_);
}

TEST_F(RaycastTest, BackFacesOfAMeshAreSkipped) {
    // A quad at z = 2 facing the origin: clockwise seen from -z.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}, {1, -1, 2}});
    // Two triangles sharing corner 0. Their winding decides which side counts as the front, so
    // reversing the order would turn the quad around.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    engine::GameObject* wall = engine::GameObject::Create("Quad");
    wall->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    EXPECT_EQ(First(), "Quad");
    PhysicsScene::Ground({0, 0, -3}, {2, 2, 1})->gameObject()->name = "Behind";
    RaycastHit hit;
    // Starts 1 m behind the quad and looks back through it. The next face is at z = -2.5, which
    // gives the 5.5 m below.
    ASSERT_TRUE(Physics::Raycast({0, 0, 3}, Vector3::back, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Behind");  // coming from behind the quad, the ray passes it
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

TEST_F(RaycastTest, BadRaysFindNothing) {
    // In turn: no direction, a negative length and an origin that is not a number. Each must give
    // a plain miss.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, -1.0f));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, Vector3::forward));
}

}  // namespace
}  // namespace engine_test
