/*
 * Drives a four-wheeled test car and compares it with simple mechanics: rest height and load,
 * acceleration, braking, steering, rolling, holding on a slope, hitting a wall and tyre force at a
 * fixed slip. Most tests start from Parked(), which drops the car a little and lets it settle,
 * then set torques or steering and read the body and wheels after some seconds. Where the tests
 * loop over cases, Fresh() comes first and the ground is laid again, since a car left from the
 * previous case would spoil the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/PhysicsTestVehicle.h"

namespace engine_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Car = PhysicsTestVehicle;

constexpr float kPi = 3.14159265f;

// Turns per minute to metres per second at the tread: 60 rpm on a 0.35 m wheel is 2 * pi * 0.35,
// about 2.2 m/s.
float SurfaceSpeed(const engine::WheelCollider& w) { return w.rpm() * 2.0f * kPi / 60.0f * w.radius; }

class VehicleTest : public PhysicsFixture {
protected:
    // The slab is 1 m thick and centred at -0.5, so its top is at y = 0 and a rest height can be
    // used directly as the body's y.
    void SetUp() override { PhysicsScene::Ground({0, -0.5f, 0}, {400, 1, 400}); }

    // A car at rest on the flat ground, facing +z.
    Car Parked(const Car::Settings& settings = {}) {
        // It starts 2 cm above its rest height and needs the second that follows to settle on its
        // springs.
        Car car = Car::Build({0, Car::RestHeight(settings) + 0.02f, 0}, Quaternion::identity, settings);
        Seconds(1.0f);
        return car;
    }
    // The rolling car's acceleration under the same torque on every wheel, with the wheel mass as inertia.
    static float RollingAcceleration(float torque, const Car::Settings& s) {
        // Per wheel, torque - force * radius = wheelMass * a / radius, and the force moves a
        // quarter of the car: mass * a / 4. Solving for a gives this line. Say 1000 kg on 20 kg
        // wheels of 0.35 m: 300 / (57.1 + 87.5) is about 2.07 m/s².
        return torque / (s.wheelMass / s.wheelRadius + s.mass * s.wheelRadius / 4.0f);
    }
    static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(VehicleTest, RestsAtItsSuspensionHeight) {
    const Car::Settings s;
    Car car = Parked(s);
    Seconds(1.0f);
    EXPECT_NEAR(car.body->position().y, Car::RestHeight(s), 0.002f);
    float load = 0.0f;
    for (auto& w : car.wheels) {
        engine::WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        load += hit.force;
        EXPECT_NEAR(w->rpm(), 0.0f, 0.01f);
    }
    // The four wheel forces must add up to the car's weight within half a percent, about 49 N for
    // 1000 kg.
    EXPECT_NEAR(load, s.mass * 9.81f, 0.005f * s.mass * 9.81f);
}

TEST_F(VehicleTest, AcceleratesUnderMotorTorqueEitherWay) {
    const Car::Settings s;
    // The negative torque drives in reverse, and the same formula then gives a negative speed.
    for (float torque : {300.0f, -300.0f}) {
        SCOPED_TRACE(torque);
        Fresh();
        SetUp();
        Car car = Parked(s);
        car.SetMotorTorque(torque);
        Seconds(2.0f);
        const float expected = RollingAcceleration(torque, s) * 2.0f;
        EXPECT_NEAR(car.forwardSpeed(), expected, 0.1f * std::fabs(expected));
        // The product is positive when the wheel turns the way it is driven, so one check serves
        // both directions.
        EXPECT_GT(car.wheels[Car::kRearLeft]->rpm() * torque, 0.0f);
        EXPECT_NEAR(car.body->position().x, 0.0f, 0.02f);
        EXPECT_NEAR(car.root->transform()->forward().z, 1.0f, 1e-3f);
    }
}

TEST_F(VehicleTest, BrakeTorqueStopsTheCarAndNeverSpinsAWheelBackwards) {
    Car car = Parked();
    car.SetMotorTorque(400.0f);
    Seconds(3.0f);
    // Without real speed first, the braking checks below would pass on a car that never moved.
    ASSERT_GT(car.forwardSpeed(), 5.0f);
    car.SetMotorTorque(0.0f);
    car.SetBrakeTorque(3000.0f);
    // Starts at zero, so just a backward spin can lower it; it is sampled after each step to catch
    // a brief reversal.
    float lowestRpm = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        for (auto& w : car.wheels) lowestRpm = std::min(lowestRpm, w->rpm());
    }
    EXPECT_GE(lowestRpm, -1e-3f);
    EXPECT_NEAR(car.forwardSpeed(), 0.0f, 0.01f);
    const float stoppedAt = car.body->position().z;
    Seconds(2.0f);
    // The brakes stay on, so the stopped car may not creep in the two seconds after.
    EXPECT_NEAR(car.body->position().z, stoppedAt, 0.005f);
}

TEST_F(VehicleTest, PositiveSteerTurnsRight) {
    struct Case {
        float steer;
        float side;  // +1 right, -1 left
    };
    for (const Case c : {Case{15.0f, 1.0f}, Case{-15.0f, -1.0f}}) {
        SCOPED_TRACE(c.steer);
        Fresh();
        SetUp();
        Car car = Parked();
        car.SetMotorTorque(200.0f);
        // The car gains speed before it steers, since a standing car would not change its heading.
        Seconds(2.0f);
        car.SetSteerAngle(c.steer);
        Seconds(2.0f);
        const Vector3 forward = car.root->transform()->forward();
        // Multiplying by the side makes one bound serve both turns. A forward.x of 0.3 means a
        // heading change of about 17 degrees.
        EXPECT_GT(forward.x * c.side, 0.3f);
        EXPECT_GT(car.body->position().x * c.side, 0.5f);
        EXPECT_GT(car.body->angularVelocity().y * c.side, 0.1f);  // positive about up turns right
        // The wheel objects themselves keep the body's heading.
        EXPECT_NEAR(Vector3::Dot(car.wheels[Car::kFrontLeft]->transform()->forward(), forward), 1.0f, 1e-4f);
    }
}

TEST_F(VehicleTest, RpmFollowsGroundSpeedWhileRolling) {
    for (float torque : {300.0f, -200.0f}) {
        SCOPED_TRACE(torque);
        Fresh();
        SetUp();
        Car car = Parked();
        car.SetMotorTorque(torque);
        Seconds(2.0f);
        car.SetMotorTorque(0.0f);
        // Half a second of coasting lets the slip caused by the motor die away before tread speed
        // is compared with ground speed.
        Seconds(0.5f);
        const float speed = car.forwardSpeed();
        ASSERT_GT(std::fabs(speed), 2.0f);
        for (auto& w : car.wheels) EXPECT_NEAR(SurfaceSpeed(*w), speed, 0.01f * std::fabs(speed));
        Seconds(2.0f);
        EXPECT_NEAR(car.forwardSpeed(), speed, 0.01f * std::fabs(speed));  // nothing brakes a free wheel
    }
}

TEST_F(VehicleTest, BrakedCarHoldsOnATenDegreeSlope) {
    // Facing uphill, across and downhill: along the slope the brakes must hold the car, across it
    // the tyres' sideways grip.
    for (float heading : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(heading);
        Fresh();
        const Quaternion slope = Quaternion::Euler(-10.0f, 0.0f, 0.0f);
        const Vector3 normal = slope * Vector3::up;
        // SetUp() is not called here, so this tilted slab is the only ground. Its centre lies half
        // its thickness below the origin along the normal, which puts its surface through the
        // origin.
        PhysicsScene::Ground(-normal * 0.5f, {60, 1, 60}, slope);
        Car car = Car::Build(normal * (Car::RestHeight({}) + 0.02f), slope * Quaternion::Euler(0, heading, 0));
        car.SetBrakeTorque(5000.0f);
        Seconds(2.0f);
        // Measured after settling, so the first drop onto the springs does not count as creep.
        const Vector3 start = car.body->position();
        Seconds(10.0f);
        EXPECT_LT((car.body->position() - start).magnitude(), 0.05f);
    }
}

TEST_F(VehicleTest, FullTorqueAgainstAWallStaysFinite) {
    struct Case {
        float torque;
        bool wallHolds;
    };
    // The second torque is absurd: the car leaves through the wall, but nothing may turn into NaN.
    for (const Case c : {Case{3000.0f, true}, Case{1.0e7f, false}}) {
        SCOPED_TRACE(c.torque);
        Fresh();
        SetUp();
        Car car = Parked();
        // The wall is 1 m thick and centred at z = 4, so its near face is at z = 3.5, in front of
        // the parked car.
        PhysicsScene::Ground({0, 1, 4}, {8, 2, 1});
        car.SetMotorTorque(c.torque);
        car.SetSteerAngle(20.0f);
        for (int i = 0; i < 250; ++i) {
            Steps(1);
            // Checked on every one of the 250 steps, so a failure names the first step where a
            // number broke.
            ASSERT_TRUE(Finite(car.body->position())) << i;
            ASSERT_TRUE(Finite(car.body->velocity())) << i;
            ASSERT_TRUE(Finite(car.body->angularVelocity())) << i;
            for (auto& w : car.wheels) {
                ASSERT_TRUE(std::isfinite(w->rpm())) << i;
                Vector3 p;
                Quaternion q;
                w->GetWorldPose(p, q);
                ASSERT_TRUE(Finite(p)) << i;
            }
        }
        if (c.wallHolds) {
            EXPECT_LT(car.body->position().z, 4.0f);
        }
    }
}

// A kit car's curve record (grip 800 at slip 1, drift 150 at slip 6) scaled by the kit's step factor, the car
// held at a constant slip: sideways by sliding it across, forward by sliding it with locked wheels.
TEST_F(VehicleTest, AccelerationAtAHeldSlipMatchesTheKitTables) {
    struct Case {
        bool sideways;
        float slip;
        float stiffness;
        float table;  // the kit table's response for 800
    };
    // Slips above walking pace (where static grip takes over) and up to the extremum slip. A much stiffer tyre
    // would cancel the slip within the step, rolling the body, before the curve's force is reached.
    const Case cases[] = {
        {true, 0.6f, 1.0f, 7.348f}, {true, 0.8f, 1.0f, 7.348f},  {true, 1.0f, 1.0f, 7.348f},
        {true, 0.6f, 1.5f, 7.348f}, {false, 0.8f, 1.0f, 8.062f}, {false, 1.0f, 1.0f, 8.062f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.sideways ? "sideways" : "forward") << " slip " << c.slip << " stiffness "
                                        << c.stiffness);
        Fresh();
        SetUp();
        Car::Settings s;
        // With a step of 0.02 s this is 2500 * 0.0004 = 1, so the curve keeps the values 800 and
        // 150 at this step length.
        const float stepFactor = 2500.0f * kStep * kStep;
        const engine::WheelFrictionCurve kit{1.0f, 800.0f * stepFactor, 6.0f, 150.0f * stepFactor, c.stiffness};
        (c.sideways ? s.sidewaysFriction : s.forwardFriction) = kit;
        Car car = Parked(s);
        // The brake locks the wheels, so the forward slip equals the car's own speed over the
        // ground.
        if (!c.sideways) car.SetBrakeTorque(1.0e6f);
        const Vector3 along = c.sideways ? car.root->transform()->right() : car.root->transform()->forward();
        const Vector3 settled = car.body->position();
        float sum = 0.0f;
        constexpr int kSamples = 10;
        for (int i = 0; i < kSamples; ++i) {
            // Held in its settled pose, so that the body's roll does not change the slip.
            car.body->SetPosition(settled);
            car.body->SetRotation(Quaternion::identity);
            // Set again before each step, because the tyre force has just slowed the car and the
            // slip would fall from one sample to the next.
            car.body->SetVelocity(along * c.slip);
            car.body->SetAngularVelocity(Vector3::zero);
            Steps(1);
            // The speed lost along the slide during one step, divided by the step, is the
            // deceleration the tyres produced.
            sum += -Vector3::Dot(car.body->velocity() - along * c.slip, along) / kStep;
            engine::WheelHit hit;
            ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
            // A locked wheel on a car moving forward reports a negative forward slip, while
            // sliding to the right gives a positive sideways one.
            EXPECT_NEAR(c.sideways ? hit.sidewaysSlip : -hit.forwardSlip, c.slip, 1e-3f);
        }
        const float measured = sum / kSamples;
        // Up to slip 1 the response grows in proportion to slip and stiffness: 7.348 * 0.6 * 1.5
        // is about 6.61 m/s².
        const float expected = c.table * c.slip * c.stiffness;
        // One wide band serves both directions: the sideways value 7.348 is about 9 percent under
        // 8.06. The check after it holds each direction to 2 percent of its own value.
        EXPECT_NEAR(measured, 8.06f * c.slip * c.stiffness, 0.1f * 8.06f * c.slip * c.stiffness);
        EXPECT_NEAR(measured, expected, 0.02f * expected);
    }
}

}  // namespace
}  // namespace engine_test
