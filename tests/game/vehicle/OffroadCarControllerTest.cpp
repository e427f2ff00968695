/*
 * Drives an OffroadCarController on a truck hanging in the air and checks what it writes to the
 * wheel colliders, the body and its own records. The usual path is to set the body's speed or the
 * wheels' spin by hand, call Move, run one frame with runtime.Step and read torque, steer angle
 * and brake back. Gears have no direct reading here, so they are told apart by the rpm, taken as
 * CalculatePitch() times 3000. The fixture's constructor builds the truck but runs no frame, which
 * lets a test change the setup before the controller starts.
 */
#include "game/vehicle/truck/OffroadCarController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "tests/game/vehicle/FloatingTruck.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::LogLevel;
using engine::Vector3;
using game::OffroadCarController;

class OffroadCarControllerTest : public engine_test::HeadlessFixture {
protected:
    OffroadCarControllerTest() {
        runtime.RegisterScene("air", [] {});
        runtime.LoadScene("air");
        truck = FloatingTruck::Build();
    }

    // Sets the body's speed so that GetRealVelocity reads exactly `realVelocity` (the controller has started).
    void SetRealVelocity(float realVelocity) {
        // GetRealVelocity reads about seven times the speed in m/s, so this first guess can miss
        // by a rounding error. The loop then moves the speed one float at a time towards the
        // wanted reading. The downward direction is 0, so the helper suits readings of zero or
        // more.
        float speed = realVelocity / 7.0f;
        for (int i = 0; i < 64; ++i) {
            truck.car.body->SetVelocity({0, 0, speed});
            const float reading = truck.controller->GetRealVelocity();
            if (reading == realVelocity) break;
            speed = std::nextafter(speed, reading < realVelocity ? 1e9f : 0.0f);
        }
        // The gear thresholds are strict, so a reading a hair above 30 would shift where exactly
        // 30 must not. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(truck.controller->GetRealVelocity(), realVelocity);
    }

    FloatingTruck truck;
};

TEST_F(OffroadCarControllerTest, DriveTorqueFadesLinearlyToNothingAtMaxSpeed) {
    struct Case {
        float speed, throttle, torque;
    };
    // The torque is 400 · throttle · (1 − speed / 20), so 10 m/s at throttle −0.5 gives 400 · −0.5
    // · 0.5 = −100. The 35 m/s row checks the floor at zero: without it the same formula would
    // give −300 and push the truck backwards.
    const Case cases[] = {
        {0.0f, 1.0f, 400.0f}, {5.0f, 1.0f, 300.0f},    {10.0f, 1.0f, 200.0f}, {20.0f, 1.0f, 0.0f},
        {35.0f, 1.0f, 0.0f},  {10.0f, -0.5f, -100.0f}, {0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        truck.car.body->SetVelocity({0, 0, c.speed});
        truck.controller->Move(c.throttle, 0.0f, false);
        runtime.Step();
        for (int w = 0; w < 4; ++w)
            EXPECT_FLOAT_EQ(truck.wheel(w).motorTorque, c.torque) << "speed " << c.speed << " throttle " << c.throttle;
    }
}

TEST_F(OffroadCarControllerTest, OnlyTheSteeredWheelsTurnAndTheHandBrakeRequestReverses) {
    // The third argument overrides the throttle: full forward is asked for, yet the torque comes
    // out at −400. Steering is −0.5 · 30 = −15 degrees, on the first two wheels only, because
    // Build marks just those as steered.
    truck.controller->Move(1.0f, -0.5f, true);
    runtime.Step();
    EXPECT_FLOAT_EQ(truck.wheel(0).steerAngle, -15.0f);
    EXPECT_FLOAT_EQ(truck.wheel(1).steerAngle, -15.0f);
    EXPECT_FLOAT_EQ(truck.wheel(2).steerAngle, 0.0f);
    EXPECT_FLOAT_EQ(truck.wheel(3).steerAngle, 0.0f);
    EXPECT_FLOAT_EQ(truck.wheel(0).motorTorque, -FloatingTruck::kMotorPower);
}

// One pedal brakes and reverses: full brake while a wheel turns faster than 20 rpm against the throttle.
TEST_F(OffroadCarControllerTest, EachWheelBrakesWhenTheThrottleOpposesItsRolling) {
    // The middle values sit half an rpm either side of the 20 rpm limit. Under reverse throttle
    // the wheel at 19.5 stays free, while under forward throttle the one at −20.5 is braked.
    const std::array<float, 4> rpm = {100.0f, 19.5f, -20.5f, -100.0f};
    struct Case {
        const char* what;
        float throttle;
        bool space;
        std::array<bool, 4> braked;
    };
    // The 0.3 row expects the same full torque as the 1.0 row: the throttle's sign picks the
    // braked wheels and its size does not scale the brake. Space brakes all four whatever their
    // spin.
    const Case cases[] = {
        {"forward throttle", 1.0f, false, {false, false, true, true}},
        {"part forward throttle", 0.3f, false, {false, false, true, true}},
        {"reverse throttle", -1.0f, false, {true, false, false, false}},
        {"no throttle", 0.0f, false, {false, false, false, false}},
        {"no throttle with space", 0.0f, true, {true, true, true, true}},
        {"forward throttle with space", 1.0f, true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        // The spin is set again for each case because the frame before has driven and braked the
        // wheels away from these values.
        truck.SpinWheels(rpm);
        engine::Input::SetKey(engine::KeyCode::Space, c.space);
        truck.controller->Move(c.throttle, 0.0f, false);
        runtime.Step();
        for (std::size_t w = 0; w < 4; ++w) {
            const float expected = c.braked[w] ? FloatingTruck::kBrakingTorque : 0.0f;
            EXPECT_EQ(truck.wheel(static_cast<int>(w)).brakeTorque, expected)
                << c.what << ", wheel at " << rpm[w] << " rpm";
            EXPECT_EQ(truck.controller->Wheels[w].brakeTorq, expected) << c.what;
        }
    }
}

TEST_F(OffroadCarControllerTest, GearsShiftOneStepAFrameWithStrictThresholdsAndSetTheRpm) {
    struct Case {
        float realVelocity;
        float rpm;  // gear 1: v·80 + 1250, 2: (v − 30)·90 + 2000, 3: (v − 50)·115 + 2000, 4: (v − 65)·130 + 2000
    };
    // The rows form one drive, so each depends on the gear the rows before it left; reordering or
    // removing one changes later results. The shift points differ up and down: second gear comes
    // in above 30, still holds at 28 (−2 · 90 + 2000 = 1820) and gives way to first at 27.5 (27.5
    // · 80 + 1250 = 3450). The three rows at 10 step down from fourth through third and second to
    // first, and the negative rpm shows that nothing clamps it on the way.
    const Case ladder[] = {
        {0.0f, 1250.0f},
        {30.0f, 3650.0f},
        {31.5f, 2135.0f},
        {29.0f, 1910.0f},
        {28.0f, 1820.0f},
        {27.5f, 3450.0f},
        {45.0f, 3350.0f},
        {50.0f, 3800.0f},
        {51.0f, 2115.0f},
        {48.0f, 1770.0f},
        {47.0f, 3530.0f},
        {60.0f, 3150.0f},
        {65.0f, 3725.0f},
        {66.0f, 2130.0f},
        {63.0f, 1740.0f},
        {62.5f, 3437.5f},
        {100.0f, 6550.0f},
        {10.0f, -2600.0f},
        {10.0f, 200.0f},
        {10.0f, 2050.0f},
        // From first gear past every upshift at once: one gear a frame all the same.
        {70.0f, 5600.0f},
        {70.0f, 4300.0f},
        {70.0f, 2650.0f},
        {70.0f, 2650.0f},
    };
    // SetRealVelocity reads the controller, which needs this first frame to start.
    runtime.Step();
    for (const Case& c : ladder) {
        SetRealVelocity(c.realVelocity);
        runtime.Step();
        EXPECT_FLOAT_EQ(truck.controller->CalculatePitch() * 3000.0f, c.rpm) << "at v = " << c.realVelocity;
    }
}

TEST_F(OffroadCarControllerTest, SpeedReadingsAndForwardMotionFollowTheBody) {
    FloatingTruck turned = FloatingTruck::Build(engine::Quaternion::Euler(0, 90, 0));
    // With the truck turned 90 degrees about Y, its forward axis lies along world x. The world
    // velocity (3, 0, 4) therefore reads as 3 forward and −4 sideways. The two speed readings use
    // the full length 5, giving 5 · 7 = 35 and 5 / 3, so sideways motion counts in them.
    turned.car.body->SetVelocity({3, 0, 4});
    runtime.Step();
    EXPECT_FLOAT_EQ(turned.controller->GetRealVelocity(), 35.0f);
    EXPECT_FLOAT_EQ(turned.controller->GetVelocity(), 5.0f / 3.0f);
    EXPECT_NEAR(turned.controller->localVelocity.z, 3.0f, 1e-4f);
    EXPECT_NEAR(turned.controller->localVelocity.x, -4.0f, 1e-4f);
    EXPECT_TRUE(turned.controller->isMovingForward);

    turned.car.body->SetVelocity({-1, 0, 0});
    runtime.Step();
    EXPECT_FALSE(turned.controller->isMovingForward);
}

TEST_F(OffroadCarControllerTest, WithoutControlTheTruckCoastsStraightButSpaceStillBrakes) {
    runtime.Step();
    truck.controller->setCanControl(false);
    // Full throttle and full lock are asked for after control is taken away, so the zero torque
    // and angle below show that the request is dropped and not merely absent.
    truck.controller->Move(1.0f, 1.0f, false);
    engine::Input::SetKey(engine::KeyCode::Space, true);
    SetRealVelocity(35.0f);
    runtime.Step();
    EXPECT_EQ(truck.wheel(0).motorTorque, 0.0f);
    EXPECT_EQ(truck.wheel(0).steerAngle, 0.0f);
    EXPECT_EQ(truck.wheel(0).brakeTorque, FloatingTruck::kBrakingTorque);
    // The gearbox keeps working without control: 35 is past 30, so second gear gives 5 · 90 + 2000
    // = 2450 rpm.
    EXPECT_FLOAT_EQ(truck.controller->CalculatePitch() * 3000.0f, 2450.0f);
}

TEST_F(OffroadCarControllerTest, TheCentreOfMassFollowsItsMarker) {
    engine::GameObject* marker = engine::GameObject::Create("CenterOfMass");
    marker->transform()->SetParent(truck.car.root->transform(), false);
    marker->transform()->SetLocalPosition({0, -0.4f, 0.3f});
    truck.controller->CenterOfMass = marker->transform();
    runtime.Step();
    EXPECT_EQ(truck.car.body->centerOfMass(), Vector3(0, -0.4f, 0.3f));

    marker->transform()->SetLocalPosition({0, -0.2f, 0});
    runtime.Step();
    EXPECT_EQ(truck.car.body->centerOfMass(), Vector3(0, -0.2f, 0));

    // Far out and turned, where world positions carry float noise, a marker that stays put is left alone.
    truck.car.root->transform()->SetPositionAndRotation({4000.0f, 350.0f, -7000.0f},
                                                        engine::Quaternion::Euler(13.0f, 141.0f, -7.0f));
    // Near 7000 neighbouring floats are about 0.0005 apart, so a centre worked out afresh from
    // world positions would drift a little each frame. EXPECT_FLOAT_EQ against 0 allows
    // practically no drift, hence the turning root and the check in every frame.
    for (int frame = 0; frame < 20; ++frame) {
        truck.car.root->transform()->Rotate({0.0f, 17.0f, 3.0f});
        runtime.Step();
        const Vector3 centre = truck.car.body->centerOfMass();
        EXPECT_FLOAT_EQ(centre.x, 0.0f);
        EXPECT_FLOAT_EQ(centre.y, -0.2f);
        EXPECT_FLOAT_EQ(centre.z, 0.0f);
    }
}

TEST_F(OffroadCarControllerTest, TheRpmFallRoutineHoldsTheRpmOffTheSpeedUntilItArrives) {
    runtime.Step();
    SetRealVelocity(10.0f);
    runtime.Step();
    // At a real velocity of 10 first gear gives 2050 rpm, so the target lies 100 below, a fall of
    // one second at 100 rpm per second. While it runs, the speed must not overwrite the rpm. After
    // 70 frames it is over and the rpm is back at 2050.
    truck.controller->StartRoutine(truck.controller->changeGear(1950.0f));
    runtime.Step(30);  // half a second: 50 rpm down
    EXPECT_NEAR(truck.controller->CalculatePitch() * 3000.0f, 2000.0f, 2.0f);
    runtime.Step(40);
    EXPECT_FLOAT_EQ(truck.controller->CalculatePitch() * 3000.0f, 2050.0f);
}

// These tests rely on the controller not having run a frame yet: each puts its fault in place
// first, so that the first step meets it.
class BrokenTruckTest : public OffroadCarControllerTest {};

TEST_F(BrokenTruckTest, AWheelEntryWithoutColliderIsReportedOnceEachAndStopsTheController) {
    truck.controller->Wheels.push_back({});
    truck.controller->Wheels.push_back({});
    truck.controller->Move(1.0f, 1.0f, false);
    runtime.Step();
    size_t reports = 0;
    for (const auto& entry : runtime.logs().entries())
        if (entry.level == LogLevel::Error && entry.message == "Some of wheels miss wheel collider") ++reports;
    EXPECT_EQ(reports, 2u);
    EXPECT_FALSE(truck.controller->enabled());
    EXPECT_EQ(truck.wheel(0).motorTorque, 0.0f);
}

TEST_F(BrokenTruckTest, ATruckWithoutRigidBodyIsReported) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* controller = bare->AddComponent<OffroadCarController>();
    // A valid MaxSpeed keeps the error about that value out of the way, leaving the missing body
    // to be reported.
    controller->MaxSpeed = 10.0f;
    runtime.Step(3);
    EXPECT_TRUE(runtime.logs().Contains("Assign rigidbody to the car", LogLevel::Error));
    EXPECT_FALSE(controller->enabled());
}

TEST_F(BrokenTruckTest, AMaxSpeedOfZeroOrLessOrNaNDisablesTheControllerInsteadOfPuttingNaNIntoThePhysics) {
    // NaN has its own entry because it compares false with everything, so a plain "at or below 0"
    // check would let it through. With 0, a truck at rest would divide 0 by 0 and get a NaN
    // torque.
    for (float maxSpeed : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        FloatingTruck broken = FloatingTruck::Build();
        broken.controller->MaxSpeed = maxSpeed;
        broken.controller->Move(1.0f, 0.0f, false);
        // Without clearing, the message from the previous value would satisfy the check for this
        // one.
        runtime.logs().Clear();
        runtime.Step(3);
        EXPECT_TRUE(runtime.logs().Contains("MaxSpeed of the car must be above 0", LogLevel::Error)) << maxSpeed;
        EXPECT_FALSE(broken.controller->enabled()) << maxSpeed;
        EXPECT_EQ(broken.wheel(0).motorTorque, 0.0f) << maxSpeed;
        EXPECT_TRUE(std::isfinite(broken.car.body->velocity().magnitude())) << maxSpeed;
    }
}

}  // namespace
}  // namespace game_test
