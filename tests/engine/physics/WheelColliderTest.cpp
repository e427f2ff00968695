/*
 * Checks a single wheel's spin, brake, ground contact and pose, and its response to bad settings.
 * Tests about spin hang a wheel high in the air on a kinematic body, so that its torques alone
 * decide its speed; tests about contact put a whole car on flat ground. Expected speeds follow
 * from one relation: a step changes the tread speed by torque * step * radius / mass, so the tests
 * solve it for the torque that gives the change they want. Settings are plain fields written
 * between steps, and their effect is read after the next step.
 */
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/PhysicsTestVehicle.h"

namespace engine_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::WheelCollider;
using Car = PhysicsTestVehicle;

constexpr float kPi = 3.14159265f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class WheelColliderTest : public PhysicsFixture {
protected:
    // A wheel on a kinematic body far above anything: it spins from its torques alone.
    WheelCollider* LiftedWheel(float mass, float radius, float verticalScale = 1.0f) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->transform()->SetPosition({0, 100, 0});
        // Kinematic, so neither gravity nor the wheel's torque moves the holder and the wheel
        // stays at y = 100.
        holder->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine::GameObject* object = engine::GameObject::Create("Wheel");
        object->transform()->SetParent(holder->transform(), false);
        // Set on the wheel's own object, so its scale can be tested without touching the body.
        object->transform()->SetLocalScale({1, verticalScale, 1});
        auto* wheel = object->AddComponent<WheelCollider>();
        wheel->mass = mass;
        wheel->radius = radius;
        return wheel;
    }
    static float SurfaceSpeed(const WheelCollider& w, float verticalScale = 1.0f) {
        // The effective radius is the set one times the vertical scale; leaving the scale out
        // would halve the speed found in the case with scale 2.
        return w.rpm() * 2.0f * kPi / 60.0f * w.radius * verticalScale;
    }
};

TEST_F(WheelColliderTest, TorqueChangesAFreeWheelsSurfaceSpeedBySlipPerStep) {
    struct Case {
        float mass, radius, slip, dt, scale;
    };
    const Case cases[] = {
        {20, 0.35f, 1.0f, 0.02f, 1},
        {5, 0.5f, -2.0f, 0.02f, 1},
        {50, 0.3f, 0.25f, 0.01f, 1},
        {20, 0.35f, 1.5f, 0.02f, 2},  // the radius grows with the object's vertical scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << " radius " << c.radius << " dt " << c.dt);
        Fresh();
        // The engine's fixed step and the step used by the test runtime are set together, after
        // Fresh(), so both agree on the case's dt.
        engine::Time::SetFixedDeltaTime(c.dt);
        runtime.dt = c.dt;
        WheelCollider* wheel = LiftedWheel(c.mass, c.radius, c.scale);
        runtime.Step(1);
        // The torque that gives the wanted change in one step. For the first case 20 * 1 / (0.02 *
        // 0.35) is about 2857 and adds 1 m/s per step.
        wheel->motorTorque = c.mass * c.slip / (c.dt * c.radius * c.scale);
        runtime.Step(1);
        EXPECT_NEAR(SurfaceSpeed(*wheel, c.scale), c.slip, 1e-4f * std::fabs(c.slip));
        runtime.Step(1);
        // The torque is still on, so a second step must add the same amount again: the gain is
        // linear and nothing slows a free wheel.
        EXPECT_NEAR(SurfaceSpeed(*wheel, c.scale), 2.0f * c.slip, 2e-4f * std::fabs(c.slip));
        EXPECT_FALSE(wheel->isGrounded());
    }
}

TEST_F(WheelColliderTest, BrakeSlowsTheSpinToZeroAndNeverReversesIt) {
    struct Case {
        float start;    // surface speed, m/s
        float perStep;  // what the brake takes off each step
    };
    for (const Case c : {Case{10, 3}, Case{10, 100}, Case{-10, 3}, Case{-10, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " by " << c.perStep);
        Fresh();
        WheelCollider* wheel = LiftedWheel(20, 0.4f);
        // One step under this torque brings the wheel from rest to the starting speed.
        wheel->motorTorque = wheel->mass * c.start / (kStep * wheel->radius);
        Steps(1);
        // The motor must be off before the brake steps, or it would add the starting speed again
        // on each of them.
        wheel->motorTorque = 0;
        wheel->brakeTorque = wheel->mass * c.perStep / (kStep * wheel->radius);
        for (int k = 1; k <= 30; ++k) {
            Steps(1);
            // From 10 by 3 the speeds are 7, 4, 1 and then 0, not -2. The sign of the start is put
            // back, so a wheel spinning in reverse also slows toward zero. Going on to 30 steps
            // shows that it stays there.
            const float expected = std::copysign(std::max(std::fabs(c.start) - k * c.perStep, 0.0f), c.start);
            ASSERT_NEAR(SurfaceSpeed(*wheel), expected, 1e-3f) << "step " << k;
        }
    }
}

TEST_F(WheelColliderTest, GroundHitAndPoseOfAParkedWheel) {
    PhysicsScene::Ground({0, -0.5f, 0}, {100, 1, 100});
    Car car = Car::Build({0, Car::RestHeight({}) + 0.02f, 0});
    WheelCollider& wheel = *car.wheels[Car::kFrontRight];
    Seconds(1.0f);
    engine::WheelHit hit;
    ASSERT_TRUE(wheel.GetGroundHit(hit));
    const Vector3 hub = wheel.transform()->position();
    EXPECT_NEAR(hit.point.x, hub.x, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // A quarter of the weight of a 1000 kg car, about 2452 N.
    EXPECT_NEAR(hit.force, 1000 * 9.81f / 4, 10.0f);
    EXPECT_EQ(hit.collider->gameObject()->name, "Ground");

    wheel.steerAngle = 30.0f;
    Steps(1);
    ASSERT_TRUE(wheel.GetGroundHit(hit));
    EXPECT_NEAR(hit.forwardDir.x, std::sin(30.0f * kPi / 180), 1e-3f);  // turned right
    EXPECT_NEAR(hit.forwardDir.z, std::cos(30.0f * kPi / 180), 1e-3f);
    EXPECT_NEAR(Vector3::Dot(hit.sidewaysDir, hit.forwardDir), 0.0f, 1e-4f);
    // The sideways direction points right: its x is cos 30, about 0.87, where a left-pointing one
    // would be negative.
    EXPECT_GT(hit.sidewaysDir.x, 0.8f);

    Vector3 position;
    Quaternion rotation;
    wheel.GetWorldPose(position, rotation);
    // The ground is at y = 0, so the centre of a wheel resting on it is one radius up; the pose
    // follows the suspension and not the object's own position.
    EXPECT_NEAR(position.y, wheel.radius, 2e-3f);  // the wheel sits on the ground
    EXPECT_NEAR(position.x, hub.x, 1e-3f);
    const Vector3 poseForward = rotation * Vector3::forward;
    EXPECT_NEAR(poseForward.x, std::sin(30.0f * kPi / 180), 1e-3f);
    EXPECT_NEAR(wheel.transform()->forward().x, 0.0f, 1e-5f);  // the transform itself is not steered
}

// The wheels' rays are cast together: each must still report the nearest solid thing under its own hub.
TEST_F(WheelColliderTest, EachWheelFindsTheNearestSolidGroundUnderItself) {
    PhysicsScene::Ground({0, -0.5f, 0}, {100, 1, 100});
    Car car = Car::Build({0, Car::RestHeight({}) + 0.02f, 0});
    const Vector3 frontRight = car.wheels[Car::kFrontRight]->transform()->position();
    const Vector3 rearLeft = car.wheels[Car::kRearLeft]->transform()->position();
    // A solid block 0.1 m high under the front right wheel, which has to be found in place of the
    // ground below it.
    engine::BoxCollider* step = PhysicsScene::Ground({frontRight.x, 0.05f, frontRight.z}, {0.6f, 0.1f, 0.6f});
    step->gameObject()->name = "Step";
    engine::BoxCollider* zone = PhysicsScene::Ground({rearLeft.x, 0.1f, rearLeft.z}, {0.6f, 0.2f, 0.6f});
    zone->gameObject()->name = "Zone";
    // A trigger is not solid, so the rear left wheel must look through this box, whose top is at
    // 0.2, and report the ground.
    zone->SetIsTrigger(true);
    Steps(1);
    const struct {
        Car::WheelIndex wheel;
        const char* ground;
        float top;
    } cases[] = {{Car::kFrontLeft, "Ground", 0.0f},
                 {Car::kFrontRight, "Step", 0.1f},
                 {Car::kRearLeft, "Ground", 0.0f},
                 {Car::kRearRight, "Ground", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ground);
        engine::WheelHit hit;
        ASSERT_TRUE(car.wheels[c.wheel]->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject()->name, c.ground);
        EXPECT_NEAR(hit.point.y, c.top, 1e-3f);
    }
}

TEST_F(WheelColliderTest, PoseSpinsWithTheWheelAndHangsWhenLifted) {
    WheelCollider* wheel = LiftedWheel(20, 0.5f);
    wheel->suspensionDistance = 0.4f;
    // 20 * 1 / (0.02 * 0.5) = 2000 adds 1 m/s at the tread, which on a 0.5 m radius is 2 rad/s.
    wheel->motorTorque = wheel->mass * 1.0f / (kStep * wheel->radius);  // 2 rad/s more each step
    Steps(1);
    // One driven step and nine free ones, each turning the wheel by 2 * 0.02 = 0.04 rad.
    wheel->motorTorque = 0;
    Steps(9);
    Vector3 position;
    Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    // With no ground in reach the wheel hangs the full suspension distance below its mount.
    EXPECT_NEAR(position.y, 100.0f - 0.4f, 1e-4f);
    // Ten steps at 2 rad/s: 0.4 rad, rolling forward tips the wheel's front down.
    const Vector3 front = rotation * Vector3::forward;
    // The angle of the front below the horizon; a wheel turning the wrong way would give -0.4.
    EXPECT_NEAR(std::atan2(-front.y, front.z), 0.4f, 1e-3f);
}

TEST_F(WheelColliderTest, BadSettingsWarnOnceAndLeaveNoNumberBroken) {
    struct Case {
        const char* name;
        std::function<void(WheelCollider&)> spoil;
        bool inert;
    };
    // The flag tells two kinds apart: with an unusable size, mass or suspension the wheel does not
    // touch the ground at all, while with a bad torque, angle or friction value it still stands on
    // it.
    const Case cases[] = {
        {"zero radius", [](WheelCollider& w) { w.radius = 0; }, true},
        {"negative radius", [](WheelCollider& w) { w.radius = -0.3f; }, true},
        {"zero mass", [](WheelCollider& w) { w.mass = 0; }, true},
        {"negative mass", [](WheelCollider& w) { w.mass = -5; }, true},
        {"zero suspension", [](WheelCollider& w) { w.suspensionDistance = 0; }, true},
        {"negative suspension", [](WheelCollider& w) { w.suspensionDistance = -0.2f; }, true},
        {"NaN spring", [](WheelCollider& w) { w.suspensionSpring.spring = kNaN; }, true},
        {"NaN motor torque", [](WheelCollider& w) { w.motorTorque = kNaN; }, false},
        {"infinite brake torque", [](WheelCollider& w) { w.brakeTorque = INFINITY; }, false},
        {"NaN steer angle", [](WheelCollider& w) { w.steerAngle = kNaN; }, false},
        {"NaN friction", [](WheelCollider& w) { w.sidewaysFriction.extremumValue = kNaN; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        PhysicsScene::Ground({0, -0.5f, 0}, {100, 1, 100});
        Car car = Car::Build({0, Car::RestHeight({}) + 0.02f, 0});
        Seconds(0.5f);
        car.SetMotorTorque(100.0f);
        // Spoiled after the motor torque is set, since the other order would overwrite the bad
        // torque with 100.
        c.spoil(*car.wheels[Car::kFrontLeft]);
        runtime.logs().Clear();
        // Fifty steps with the bad setting in place, so a warning repeated on each step would show
        // in the count.
        Seconds(1.0f);
        int warnings = 0;
        // Counts just the warnings that name the spoiled front left wheel.
        for (const engine::LogEntry& e : runtime.logs().entries())
            warnings += e.level == engine::LogLevel::Warning && e.message.find("WheelFL") != std::string::npos;
        EXPECT_EQ(warnings, 1);
        const Vector3 p = car.body->position(), v = car.body->velocity(), w = car.body->angularVelocity();
        // One sum is enough: a NaN or an infinity in any term keeps the total from being finite.
        EXPECT_TRUE(std::isfinite(p.x + p.y + p.z + v.x + v.y + v.z + w.x + w.y + w.z));
        for (auto& wheel : car.wheels) EXPECT_TRUE(std::isfinite(wheel->rpm()));
        EXPECT_EQ(car.wheels[Car::kFrontLeft]->isGrounded(), !c.inert);
        // The other wheels still drive.
        EXPECT_GT(car.wheels[Car::kRearRight]->rpm(), 1.0f);
    }
}

TEST_F(WheelColliderTest, WheelWithoutARigidBodyWarnsAndStaysInert) {
    PhysicsScene::Ground({0, -0.5f, 0}, {100, 1, 100});
    engine::GameObject* object = engine::GameObject::Create("Loose");
    object->transform()->SetPosition({0, 0.5f, 0});
    auto* wheel = object->AddComponent<WheelCollider>();
    // A torque is applied so that the zero rpm below shows an inert wheel and not merely an
    // undriven one.
    wheel->motorTorque = 500;
    Steps(10);
    EXPECT_TRUE(runtime.logs().Contains("Loose", engine::LogLevel::Warning));
    EXPECT_FALSE(wheel->isGrounded());
    EXPECT_EQ(wheel->rpm(), 0.0f);
}

}  // namespace
}  // namespace engine_test
