/*
 * Drops bodies onto floors, or casts rays at them, and reads the shape, ownership and material of
 * colliders from where things come to rest. Most tests build a scene, let simulated time pass and
 * compare a height with the one the geometry gives. ContactLog supplies event counts where a
 * height alone would not show that a contact ended. The last test needs no scene and checks the
 * combining of material values directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/ContactLog.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace engine_test {
namespace {

using engine::PhysicMaterial;
using engine::Vector3;
using Combine = engine::PhysicMaterialCombine;

// Allowed error in metres for a resting height.
constexpr float kRest = 0.02f;

// A 10 m square facing up at height y.
std::shared_ptr<engine::Mesh> Floor(float y) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-5, y, -5}, {-5, y, 5}, {5, y, 5}, {5, y, -5}});
    // The corners are ordered so that the cross product of a triangle's edges points to +y, which
    // makes the upper side the front.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Bits 0, 1 and 2 of i pick the sign of x, y and z, so i = 5 gives (half, -half, half). The single
// triangle uses corners 0, 1 and 2 and leaves the other five out of any face.
std::shared_ptr<engine::Mesh> Cube(float half) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<Vector3> v;
    v.reserve(8);
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    mesh->SetVertices(v);
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

using ColliderTest = PhysicsFixture;

// The floor's height goes from 0 to -2 to -3 under a box with half height 0.5, so it must come to
// rest at 0.5, -1.5 and -2.5. A contact kept from the old mesh would hold it up.
TEST_F(ColliderTest, ReplacedMeshLeavesNoStaleContact) {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    auto* collider = floor->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(Floor(0));
    engine::Rigidbody* box = PhysicsScene::Box({0, 2, 0}, {1, 1, 1});
    ContactLog* log = box->gameObject()->AddComponent<ContactLog>();
    Seconds(2.0f);
    ASSERT_NEAR(box->position().y, 0.5f, kRest);

    collider->SetSharedMesh(Floor(-2));
    Seconds(2.0f);
    EXPECT_NEAR(box->position().y, -1.5f, kRest);

    // Changed in place, the same mesh is rebuilt too.
    collider->sharedMesh()->SetVertices({{-5, -3, -5}, {-5, -3, 5}, {5, -3, 5}, {5, -3, -5}});
    Seconds(2.0f);
    EXPECT_NEAR(box->position().y, -2.5f, kRest);
    // One Enter for the first landing and one after each change of mesh; the two Exits belong to
    // the two floors that went away.
    EXPECT_EQ(log->Count("CollisionEnter:Floor"), 3);
    EXPECT_EQ(log->Count("CollisionExit:Floor"), 2);
}

TEST_F(ColliderTest, MeshOnAMovingBodyBecomesItsHull) {
    PhysicsScene::Ground({0, -0.5f, 0}, {20, 1, 20});
    engine::GameObject* object = engine::GameObject::Create("Rock");
    object->transform()->SetPosition({0, 3, 0});
    object->AddComponent<engine::MeshCollider>()->SetSharedMesh(
        Cube(0.5f));  // only one triangle: the hull has them all
    auto* body = object->AddComponent<engine::Rigidbody>();
    Seconds(2.0f);
    EXPECT_NEAR(body->position().y, 0.5f, kRest);
}

TEST_F(ColliderTest, ChildCollidersJoinTheBodyAsOneCompound) {
    PhysicsScene::Ground({0, -0.5f, 0}, {20, 1, 20});
    engine::GameObject* root = engine::GameObject::Create("Dumbbell");
    root->transform()->SetPosition({0, 4, 0});
    auto* body = root->AddComponent<engine::Rigidbody>();
    for (float x : {-1.5f, 1.5f}) {
        engine::GameObject* end = engine::GameObject::Create("End");
        end->transform()->SetParent(root->transform(), false);
        end->transform()->SetLocalPosition({x, 0, 0});
        auto* ball = end->AddComponent<engine::SphereCollider>();
        ball->SetRadius(0.5f);
        // The ball knows its body at once, before any step has run.
        EXPECT_EQ(ball->attachedRigidbody(), body);
    }
    Seconds(3.0f);
    EXPECT_NEAR(body->position().y, 0.5f, kRest);
    EXPECT_NEAR(body->transform()->right().x, 1.0f, 1e-3f);  // resting on both ends
    EXPECT_NEAR(body->centerOfMass().x, 0.0f, 1e-5f);
    // Child 1 is the end made second, at x 1.5. Its bounds are those of that ball alone, 1 m
    // across, and not of the whole compound.
    const engine::Bounds bounds =
        root->transform()->GetChild(1)->gameObject()->GetComponent<engine::SphereCollider>()->bounds();
    EXPECT_NEAR(bounds.center.x, 1.5f, 1e-3f);
    EXPECT_NEAR(bounds.size().y, 1.0f, 1e-3f);
}

TEST_F(ColliderTest, CollidersOutliveTheirBodyAndMoveToANewOne) {
    engine::Rigidbody* first = PhysicsScene::Box({0, 0, 5}, {1, 1, 1});
    first->SetUseGravity(false);
    auto* box = first->GetComponent<engine::BoxCollider>();
    Steps(1);
    // Destroys the Rigidbody component and leaves its object and BoxCollider in place, so the ray
    // below must still hit the box, now without a body.
    engine::Object::DestroyImmediate(first);
    Steps(1);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider.get(), box);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    engine::GameObject* carrier = engine::GameObject::Create("Carrier");
    carrier->transform()->SetPosition({0, 0, 5});
    auto* second = carrier->AddComponent<engine::Rigidbody>();
    second->SetUseGravity(false);
    box->transform()->SetParent(carrier->transform());
    second->SetVelocity({0, 0, 1});
    Seconds(1.0f);
    EXPECT_EQ(box->attachedRigidbody(), second);
    ASSERT_TRUE(engine::Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    // The front face starts at z 4.5, and one second at 1 m/s brings it to 5.5.
    EXPECT_NEAR(hit.distance, 5.5f, 0.01f);  // moved a metre with its new body
    EXPECT_EQ(hit.rigidbody.get(), second);
}

TEST_F(ColliderTest, ScaleAndCentreShapeTheCollider) {
    PhysicsScene::Ground({0, -0.5f, 0}, {20, 1, 20});
    engine::Rigidbody* box = PhysicsScene::Box({0, 3, 0}, {1, 1, 1});
    box->transform()->SetLocalScale({1, 2, 1});
    // The scale applies to the centre as well: 0.25 becomes 0.5 and the height becomes 2, so the
    // bottom lies 0.5 below the object's position.
    box->GetComponent<engine::BoxCollider>()->SetCenter({0, 0.25f, 0});
    engine::GameObject* pill = engine::GameObject::Create("Pill");
    pill->transform()->SetPosition({4, 3, 0});
    auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(0);
    auto* pillBody = pill->AddComponent<engine::Rigidbody>();
    Seconds(3.0f);
    // A 2 m high box whose centre sits 0.5 m (scaled) above its object.
    EXPECT_NEAR(box->position().y, 1.0f - 0.5f, kRest);
    EXPECT_NEAR(pillBody->position().y, 0.5f, kRest);  // lying along x
}

TEST_F(ColliderTest, MovingAStaticColliderMovesWhatRestsOnIt) {
    engine::BoxCollider* ground = PhysicsScene::Ground({0, -0.5f, 0}, {20, 1, 20});
    engine::Rigidbody* box = PhysicsScene::Box({0, 1, 0}, {1, 1, 1});
    Seconds(1.0f);
    // The top of the ground drops from 0 to -3. The box has come to rest by then and must fall
    // after it, not stay hanging at 0.5.
    ground->transform()->SetPosition({0, -3.5f, 0});
    Seconds(2.0f);
    EXPECT_NEAR(box->position().y, -2.5f, kRest);
}

TEST_F(ColliderTest, IgnoredLayersPassThroughEachOther) {
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    engine::Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    PhysicsScene::Ground({0, -0.5f, 0}, {20, 1, 20})->gameObject()->layer = 9;
    engine::Rigidbody* ghost = PhysicsScene::Box({0, 1, 0}, {1, 1, 1});
    ghost->gameObject()->layer = 8;
    engine::Rigidbody* solid = PhysicsScene::Box({3, 1, 0}, {1, 1, 1});
    Seconds(1.0f);
    // A second of free fall is about 4.9 m, so the ghost is well below the ground's top while the
    // solid box, on another layer, rests on it.
    EXPECT_LT(ghost->position().y, -1.0f);
    EXPECT_NEAR(solid->position().y, 0.5f, kRest);

    engine::Physics::IgnoreLayerCollision(8, 9, false);
    ghost->SetPosition({0, 1, 0});
    // The ghost has gathered speed while falling; without this reset it would hit the ground at
    // that speed instead of dropping gently from half a metre.
    ghost->SetVelocity(Vector3::zero);
    Seconds(1.0f);
    EXPECT_NEAR(ghost->position().y, 0.5f, kRest);
}

TEST_F(ColliderTest, BouncinessMakesABallBounce) {
    for (float bounciness : {0.0f, 1.0f}) {
        SCOPED_TRACE(bounciness);
        Fresh();
        auto material = std::make_shared<PhysicMaterial>("Rubber");
        material->bounciness = bounciness;
        // With Maximum the ball's bounciness of 1 decides the result, whatever lower value the
        // ground brings.
        material->bounceCombine = Combine::Maximum;
        PhysicsScene::Ground({0, -0.5f, 0}, {20, 1, 20});
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 3, 0});
        ball->AddComponent<engine::SphereCollider>()->SetSharedMaterial(material);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        float highestAfterBounce = 0.0f;
        bool bounced = false;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            // Heights count only once the ball has moved upward, since the start at 3 m would
            // otherwise pass for the highest point of a bounce.
            bounced = bounced || body->velocity().y > 0.5f;
            if (bounced) highestAfterBounce = std::max(highestAfterBounce, body->position().y);
        }
        if (bounciness > 0)
            EXPECT_GT(highestAfterBounce, 2.0f);
        else
            EXPECT_FALSE(bounced);
    }
}

TEST(PhysicMaterialTest, CombineTakesTheStrongerMode) {
    struct Case {
        Combine a, b;
        float expected;  // of 0.2 and 0.8
    };
    // When the two modes differ, these pairs show Minimum winning over Average, Multiply over both
    // of them, and Maximum over Minimum, whichever side holds the stronger one. Multiply gives 0.2
    // × 0.8 = 0.16.
    const Case cases[] = {
        {Combine::Average, Combine::Average, 0.5f},   {Combine::Minimum, Combine::Average, 0.2f},
        {Combine::Average, Combine::Multiply, 0.16f}, {Combine::Multiply, Combine::Minimum, 0.16f},
        {Combine::Maximum, Combine::Minimum, 0.8f},
    };
    for (const Case& c : cases) EXPECT_NEAR(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f);
}

}  // namespace
}  // namespace engine_test
