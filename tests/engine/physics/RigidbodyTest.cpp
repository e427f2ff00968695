/*
 * Checks how a rigid body answers to forces, impulses, centre-of-mass changes, sleep, drag, frozen
 * rotation and bad input. The tests float a box without gravity, apply one thing to it, advance
 * the fixture's world by whole steps and compare the result with a value worked out by hand. Reads
 * placed before the next step check what takes effect at once, and reads after it check what the
 * step itself does. Tests that loop over cases call Fresh() and then SetUp() for each case, so
 * that no motion carries over.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace engine_test {
namespace {

using engine::ForceMode;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

class RigidbodyTest : public PhysicsFixture {
protected:
    // Without gravity, a velocity read by a test comes from what that test applied. GoogleTest
    // calls this once per test, so loops that use Fresh() call it again by hand, and tests about
    // falling switch gravity back on.
    void SetUp() override { engine::Physics::SetGravity(Vector3::zero); }

    // A 2 kg box without drag, floating.
    Rigidbody* Floating() {
        Rigidbody* body = PhysicsScene::Box({0, 10, 0}, {1, 1, 1}, 2.0f);
        // Angular drag would eat into a spin between steps, and the tests compare spins to within
        // a thousandth.
        body->SetAngularDrag(0.0f);
        return body;
    }
};

TEST_F(RigidbodyTest, ForceModesScaleByMassAndTime) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // after one step, from (4, 0, 0) on 2 kg
    };
    // With 4 on 2 kg and a step of 0.02 s, a force gives 4 / 2 * 0.02 = 0.04 m/s, an acceleration
    // 0.08, an impulse 2 and a velocity change 4.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 4.0f * kStep},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Fresh();
        SetUp();
        Rigidbody* body = Floating();
        // This step passes before the force is applied, so the velocity read below covers exactly
        // one step under it.
        Steps(1);
        body->AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedVelocity, 1e-5f);
    }
}

TEST_F(RigidbodyTest, ImpulsesActAtOnceAndForcesWithTheStep) {
    Rigidbody* body = Floating();
    Steps(1);
    // 2 / 2 kg = 1 m/s, visible below before any step has run.
    body->AddForce({0, 0, 2}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-6f);
    // 100 N over one step adds 100 / 2 * 0.02 = 1 m/s, but not until the step: the velocity stays
    // at 1 here and reads 2 afterwards.
    body->AddForce({0, 0, 100}, ForceMode::Force);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-6f);
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-5f);  // a force lasts one step
}

TEST_F(RigidbodyTest, ForceAtAPointSpinsTheBody) {
    Rigidbody* body = Floating();
    Steps(1);
    const Vector3 center = body->worldCenterOfMass();
    // The linear gain is 1 / 2 kg = 0.5 m/s, the same as for a push through the centre; the 1 m
    // lever adds spin on top of it.
    body->AddForceAtPosition({0, 0, 1}, center + Vector3{1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().z, 0.5f, 1e-5f);
    // An impulse toward +z on the right side turns the body to the left: negative about up.
    EXPECT_LT(body->angularVelocity().y, 0.0f);
    // A point's velocity is the body's velocity plus the spin crossed with the offset, so a
    // negative spin about up makes the right side run ahead in z.
    const Vector3 atRight = body->GetPointVelocity(center + Vector3{1, 0, 0});
    EXPECT_GT(atRight.z, body->velocity().z);
}

TEST_F(RigidbodyTest, MaxAngularVelocityClampsAfterEachStep) {
    struct Case {
        float limit;  // < 0: the default
        float expected;
    };
    // The set spin is 50 rad/s: the default limit cuts it to 7, a limit of 20 cuts it to 20, and a
    // limit of 100 lets all 50 through.
    for (const Case c : {Case{-1, 7.0f}, Case{20.0f, 20.0f}, Case{100.0f, 50.0f}}) {
        SCOPED_TRACE(c.limit);
        Fresh();
        SetUp();
        Rigidbody* body = Floating();
        if (c.limit >= 0) body->SetMaxAngularVelocity(c.limit);
        body->SetAngularVelocity({0, 50, 0});
        Steps(1);
        EXPECT_NEAR(body->angularVelocity().magnitude(), c.expected, 1e-3f);
    }
}

TEST_F(RigidbodyTest, ExplicitCentreOfMassSurvivesColliderChanges) {
    Rigidbody* body = Floating();
    auto* box = body->GetComponent<engine::BoxCollider>();
    // Once set by hand, the centre must hold while the box is moved and resized and a child
    // collider joins, each of which would shift an automatic centre.
    body->SetCenterOfMass({0, -0.4f, 0.3f});
    Steps(1);
    box->SetCenter({1, 0, 0});
    box->SetSize({3, 1, 1});
    engine::GameObject* extra = engine::GameObject::Create("Extra");
    extra->transform()->SetParent(body->transform(), false);
    extra->transform()->SetLocalPosition({0, 2, 0});
    extra->AddComponent<engine::SphereCollider>();
    Steps(1);
    EXPECT_EQ(body->centerOfMass(), (Vector3{0, -0.4f, 0.3f}));
    // The body has not turned yet, so the local offset can be added to its position without
    // rotating it.
    EXPECT_EQ(body->worldCenterOfMass(), (body->position() + Vector3{0, -0.4f, 0.3f}));
    // The body still turns about that point: a pure spin leaves it where it is.
    body->SetAngularVelocity({0, 0, 3});
    // Ten steps at 3 rad/s turn the body by 0.6 rad. Its position swings around the centre of
    // mass, which must stay at y = 10 - 0.4 = 9.6 and z = 0.3.
    Steps(10);
    EXPECT_NEAR((body->worldCenterOfMass() - Vector3{0, 9.6f, 0.3f}).magnitude(), 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingTheCentreOfMassInFlightKeepsThePoseAndTheMotionOfThePoints) {
    const Vector3 centre{0.3f, -0.4f, 0.2f};
    // Two equal boxes 100 m apart: one gets its centre before the first step, the other while
    // already spinning. The three unequal sides give unequal inertia, so a wrong inertia would
    // show in the tumbling.
    Rigidbody* built = PhysicsScene::Box({-50, 10, 0}, {1, 2, 3}, 2.0f);
    Rigidbody* moved = PhysicsScene::Box({50, 10, 0}, {1, 2, 3}, 2.0f);
    built->SetCenterOfMass(centre);
    Steps(1);
    moved->SetAngularVelocity({1, 2, -1});
    // Half of each side away from the middle, so this is a corner of the box.
    const Vector3 corner = moved->position() + Vector3{0.5f, 1.0f, 1.5f};
    const Vector3 cornerVelocity = moved->GetPointVelocity(corner);

    // Pose and point velocities must survive, so the velocity of the new centre has to be worked
    // out from the spin; keeping the old one would alter the motion of the corner.
    moved->SetCenterOfMass(centre);
    EXPECT_EQ(moved->position(), (Vector3{50, 10, 0}));
    EXPECT_EQ(moved->worldCenterOfMass(), (Vector3{50, 10, 0} + centre));
    EXPECT_NEAR((moved->GetPointVelocity(corner) - cornerVelocity).magnitude(), 0.0f, 1e-5f);
    // The box stays where its object is, not where its centre went.
    engine::RaycastHit hit;
    // The top face is at 10 + 1 = 11. Had the shape shifted with the centre of mass, the ray would
    // hit 0.4 lower.
    ASSERT_TRUE(engine::Physics::Raycast({50.2f, 20, 0.3f}, Vector3::down, hit, 20.0f));
    EXPECT_NEAR(hit.point.y, 11.0f, 1e-4f);

    // From here on it moves as the body that had that centre from the start.
    for (Rigidbody* body : {built, moved}) {
        // Equal velocities for both, so any later difference comes from the mass properties.
        body->SetVelocity({0, 1, 2});
        body->SetAngularVelocity({2, -1, 3});
    }
    Steps(30);
    EXPECT_NEAR((moved->position() - built->position() - Vector3{100, 0, 0}).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(moved->rotation(), built->rotation()), 0.0f, 0.01f);
    EXPECT_NEAR((moved->angularVelocity() - built->angularVelocity()).magnitude(), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, AutomaticCentreOfMassFollowsTheColliders) {
    Rigidbody* body = Floating();
    Steps(1);
    EXPECT_EQ(body->centerOfMass(), Vector3::zero);
    body->GetComponent<engine::BoxCollider>()->SetCenter({0, 0, 2});
    Steps(1);
    EXPECT_EQ(body->centerOfMass(), (Vector3{0, 0, 2}));
    body->SetCenterOfMass({1, 0, 0});
    // The reset must return to the centre derived from the collider, (0, 0, 2), and drop the (1,
    // 0, 0) set just before.
    body->ResetCenterOfMass();
    Steps(1);
    EXPECT_EQ(body->centerOfMass(), (Vector3{0, 0, 2}));
}

TEST_F(RigidbodyTest, KinematicBodyMovesWhereToldAndPushes) {
    engine::Physics::SetGravity({0, -9.81f, 0});
    PhysicsScene::Ground({0, -0.5f, 0}, {40, 1, 40});
    Rigidbody* pusher = PhysicsScene::Box({-3, 0.5f, 0}, {1, 1, 1});
    pusher->SetIsKinematic(true);
    Rigidbody* crate = PhysicsScene::Box({0, 0.5f, 0}, {1, 1, 1});
    for (int i = 1; i <= 100; ++i) {
        // 5 cm per step for 100 steps takes the pusher from x = -3 to x = 2.
        pusher->MovePosition({-3.0f + 0.05f * static_cast<float>(i), 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->position().x, 2.0f, 1e-4f);
    // The pusher's front face ends at 2 + 0.5 = 2.5, so a crate centred beyond that was pushed
    // ahead, not passed through.
    EXPECT_GT(crate->position().x, 2.5f);
}

TEST_F(RigidbodyTest, SleepsWakesAndTeleports) {
    Rigidbody* body = Floating();
    body->SetVelocity({1, 0, 0});
    Steps(1);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Steps(5);
    // The one step before Sleep() moved it 1 * 0.02 m; the five steps asleep must add nothing.
    EXPECT_NEAR(body->position().x, 0.02f, 1e-4f);
    body->WakeUp();
    body->SetVelocity({0, 0, 1});
    body->SetPosition({5, 5, 5});
    Steps(1);
    EXPECT_FALSE(body->IsSleeping());
    // The teleport sets the position, and one step at 1 m/s along z then adds 0.02.
    EXPECT_NEAR((body->position() - Vector3{5, 5, 5.02f}).magnitude(), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsAndGravityCanBeOff) {
    engine::Physics::SetGravity({0, -9.81f, 0});
    // Gravity is back on, so this box falls despite the helper's name; the one with
    // SetUseGravity(false) is the one that stays up.
    Rigidbody* falling = Floating();
    Rigidbody* floating = PhysicsScene::Box({5, 10, 0}, {1, 1, 1});
    floating->SetUseGravity(false);
    Rigidbody* dragged = PhysicsScene::Box({10, 10, 0}, {1, 1, 1});
    dragged->SetDrag(5.0f);
    Seconds(1.0f);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(floating->position().y, 10.0f, 1e-5f);
    EXPECT_GT(dragged->velocity().y, -2.5f);  // terminal speed g / drag, about 2
}

TEST_F(RigidbodyTest, FrozenRotationIgnoresTorques) {
    Rigidbody* body = Floating();
    body->SetFreezeRotation(true);
    Steps(1);
    body->AddTorque({0, 100, 0}, ForceMode::Impulse);
    // Frozen rotation drops the turning part of an off-centre push but keeps the linear part, 10 /
    // 2 kg = 5 m/s.
    body->AddForceAtPosition({0, 0, 10}, body->worldCenterOfMass() + Vector3::right, ForceMode::Impulse);
    Steps(5);
    EXPECT_EQ(body->rotation(), Quaternion::identity);
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-4f);
}

TEST_F(RigidbodyTest, BadValuesWarnOnceAndAreIgnored) {
    Rigidbody* body = Floating();
    Steps(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Cleared so that the count at the end covers just the bad calls below.
    runtime.logs().Clear();
    body->AddForce({nan, 0, 0});
    body->AddForce({0, nan, 0}, ForceMode::Impulse);
    body->AddTorque({0, 0, INFINITY});
    body->SetMass(-1.0f);
    body->SetMass(0.0f);
    // A bad force that had been queued instead of dropped would reach the velocities here.
    Steps(2);
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero);
    EXPECT_EQ(body->mass(), 2.0f);
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 2u);  // one for the forces, one for the mass
}

}  // namespace
}  // namespace engine_test
