/*
 * Tests the kit car's controller at three levels: what it sets up in its first frame, the steering
 * angles and axle demands it derives from its inputs, and the way ApplyTraction turns a demand
 * into one wheel's motor and brake inputs. Most tests spawn a truck through the fixture, write the
 * controller's public fields, step the runtime and read the results back. The traction test
 * instead calls ApplyTraction directly and reads the wheel with no step in between. Expected
 * values are mostly built from the truck's own limits, so they follow its tuning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/kit/KitTruckTuning.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "game/level/carController.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarWheel.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"

namespace game_test {
namespace {

using engine::Mathf;
using game::CarWheel;

constexpr float kDeg = Mathf::Deg2Rad;

class CarControlTest : public KitCarFixture {
protected:
    // Infinite at 0°, so callers have to leave out the straight-ahead case.
    static float Cot(float degrees) { return 1.0f / std::tan(degrees * kDeg); }
    static float Track(const game::CarControl& car) {
        return Vector3::Distance(car.WheelFL->transform()->position(), car.WheelFR->transform()->position());
    }
    static float Base(const game::CarControl& car) {
        return Vector3::Distance(car.WheelFR->transform()->position(), car.WheelRR->transform()->position());
    }
};

TEST_F(CarControlTest, AStartingCarGainsTheBusStopComponentOnceWhenItHasNone) {
    game::CarControl* bare = Spawn(0);
    game::CarControl* carrying = Spawn(1, {10, 0, 0});
    ASSERT_TRUE(bare && carrying);
    // Checked before any step: the component must come from the car's start, not from the template
    // or from spawning.
    ASSERT_TRUE(bare->gameObject()->GetComponents<game::carController>().empty());
    // Added before the first step, so that the car finds it at start and must not add a second
    // one.
    carrying->gameObject()->AddComponent<game::carController>();
    runtime.Step();
    EXPECT_EQ(bare->gameObject()->GetComponents<game::carController>().size(), 1u);
    EXPECT_EQ(carrying->gameObject()->GetComponents<game::carController>().size(), 1u);
}

TEST_F(CarControlTest, SteersStraightUntilTheFirstPhysicsStepThenByAckermann) {
    // With frames a quarter of a physics step long, Step(3) ends just short of the first physics
    // step and the next frame runs it.
    runtime.dt = kStep / 4;  // three frames before the first physics step
    game::CarControl* car = Spawn(2);
    car->steerInput = 1.0f;
    runtime.Step(3);
    EXPECT_FLOAT_EQ(car->getSteerR(), 0.0f);
    EXPECT_NEAR(car->getSteerL(), 0.0f, 1e-4f);
    runtime.Step();
    EXPECT_FLOAT_EQ(car->getSteerR(), car->steerMax);

    // Track over wheelbase, the constant by which the cotangents of the two front angles must
    // differ.
    const float k = Track(*car) / Base(*car);
    // 0.125 is exact in binary, so the loop lands on 0 and on 1 precisely and the comparison with
    // 0 below is reliable.
    for (float input = -1.0f; input <= 1.0f; input += 0.125f) {
        car->steerInput = input;
        runtime.Step();
        SCOPED_TRACE(testing::Message() << "steer input " << input);
        if (input == 0.0f) {
            EXPECT_EQ(car->getSteerL(), 0.0f);
            EXPECT_EQ(car->getSteerR(), 0.0f);
            continue;
        }
        // The inner wheel takes the input's share of steerMax, the outer one the Ackermann angle.
        const float inner = input > 0 ? car->getSteerR() : -car->getSteerL();
        // The angles carry the sign of the turn. Negating them on a left turn lets the same checks
        // serve both directions.
        const float outer = input > 0 ? car->getSteerL() : -car->getSteerR();
        EXPECT_NEAR(inner, std::fabs(input) * car->steerMax, 1e-4f);
        EXPECT_GT(outer, 0.0f);
        EXPECT_LT(outer, inner);
        // For example, a track of 1.6 and a wheelbase of 2.8 give k = 0.571; an inner wheel at 30°
        // has cotangent 1.732, so the outer one needs 2.303, about 23.5°. The tolerance grows with
        // the cotangent, which becomes large at small angles.
        EXPECT_NEAR(Cot(outer) - Cot(inner), k, 1e-3f * Cot(outer));
    }
    EXPECT_EQ(car->getGear(), "D");
}

TEST_F(CarControlTest, TheRollOverAngleAtStartFollowsTheCentreOfMassAndTheFrontLeftWheel) {
    struct Case {
        int truck;
        Vector3 scale;
    };
    // The uniform scale enlarges height and half track alike, while {1, 2, 1} raises the centre of
    // mass alone and so lowers the angle. Together they show that each axis uses its own scale.
    const Case cases[] = {{0, {1, 1, 1}}, {3, {1, 1, 1}}, {4, {1, 1, 1}}, {1, {1.5f, 1.5f, 1.5f}}, {1, {1, 2, 1}}};
    float x = 0.0f;
    for (const Case& c : cases) {
        const content::KitTruckTuning& s = content::kKitTruckTunings[static_cast<std::size_t>(c.truck)];
        SCOPED_TRACE(testing::Message() << s.name << " scaled " << c.scale.x << ", " << c.scale.y);
        // All the cars stay in one scene, so each is put 20 m beyond the last.
        game::CarControl* car = Spawn(c.truck, {x += 20.0f, 0, 0});
        // Has to come before the step, as the angle is worked out when the car starts.
        car->transform()->SetLocalScale(c.scale);
        runtime.Step();
        // The wheel hangs at 40 % of its travel at rest, so half travel lies a tenth of it below the ground.
        const float h = (s.centerOfMassHeight + 0.1f * s.suspensionDistance) * c.scale.y;
        const float w = s.track * 0.5f * c.scale.x;
        // The angle at which the centre of mass stands over the wheel. With both w and h at 0.8 m
        // it would be 45°; a wider track or a lower centre raises it.
        EXPECT_NEAR(car->getMaxRollAngle(), std::atan2(w, h) * Mathf::Rad2Deg, 1e-3f);
        EXPECT_FLOAT_EQ(Body(*car).maxAngularVelocity(), 10.0f);
        EXPECT_TRUE(Vector3::Distance(Body(*car).centerOfMass(),
                                      Vector3::Scale(car->CenterOfMass->localPosition(), c.scale)) < 1e-5f);
    }
}

// Each case sets the car up, then ApplyTraction hands the rear-left wheel its demands.
struct TractionCase {
    const char* name;
    bool grounded;
    // A negative value is a marker, not a reverse speed: the loop replaces it with the middle of
    // the tractionV3 fade, which depends on the truck.
    float speed;  // forward, m/s
    float motorSlip, brakeSlip, handBrake;
    bool tc = false, abs = false, tractionV3 = false;
    float carMotorInput = 1.0f;
    // From the wheel's peak slip, max slip, the controller's motorMax and the wheel's rpm.
    std::function<float(float, float, float)> motor;
    // Takes the same first three values as motor, and the wheel's rpm as the fourth.
    std::function<float(float, float, float, float)> brake;
};

TEST_F(CarControlTest, ApplyTractionTurnsDemandsIntoWheelInputs) {
    constexpr float kMaxSpeed = 40.0f;
    constexpr float kRolling = 0.3f;
    const auto none = [](float, float, float, float) { return 0.0f; };
    // On the ground, the motor demand counts only as far as it exceeds the ground speed: 10 at 5
    // m/s leaves 5, and 10 at 12 m/s leaves 0 rather than a negative. Near the limit the peak slip
    // is shared out by demand, so 12 with a motorMax of 24 would give half the peak. On the brake
    // side the stronger of pedal and hand brake wins, and coasting adds rolling friction: 1 + 0.3
    // / 2 = 1.15.
    const TractionCase cases[] = {
        {"standing, far from the motor limit", true, 0, 10, 0, 0, false, false, false, 1,
         [](float, float, float) { return 10.0f; }, none},
        {"standing with traction control: capped at the peak", true, 0, 10, 0, 0, true, false, false, 1,
         [](float p, float, float) { return p; }, none},
        {"rolling: the demand above the ground speed", true, 5, 10, 0, 0, false, false, false, 1,
         [](float, float, float) { return 5.0f; }, none},
        {"rolling faster than the demand", true, 12, 10, 0, 0, false, false, false, 1,
         [](float, float, float) { return 0.0f; }, none},
        {"reverse with traction control", true, 0, -10, 0, 0, true, false, false, 1,
         [](float p, float, float) { return -p; }, none},
        {"near the motor limit: the peak share of the demand", true, 23.5f, 12, 0, 0, false, false, false, 1,
         [](float p, float, float m) { return 12.0f * p / m; }, none},
        {"near the limit with tractionV3 at the fade's end", true, kMaxSpeed, 24, 0, 0, false, false, true, 1,
         [](float, float, float) { return 0.0f; }, none},
        {"near the limit with tractionV3 halfway through the fade", true, -1, 24, 0, 0, false, false, true, 1,
         [](float p, float, float m) { return m * (p * 0.5f) / m; }, none},
        {"brake as asked", true, 0, 0, 5, 0, false, false, false, 1, [](float, float, float) { return 0.0f; },
         [](float, float, float, float) { return 5.0f; }},
        {"anti-lock: brake capped at the peak", true, 0, 0, 5, 0, false, true, false, 1,
         [](float, float, float) { return 0.0f; }, [](float p, float, float, float) { return p; }},
        {"hand brake: the max slip", true, 0, 0, 0, 1, false, true, false, 1, [](float, float, float) { return 0.0f; },
         [](float, float x, float, float) { return x; }},
        {"half hand brake against a stronger pedal", true, 0, 0, 5, 0.5f, false, false, false, 1,
         [](float, float, float) { return 0.0f; }, [](float, float, float, float) { return 5.0f; }},
        {"rolling friction while no motor input is given", true, 0, 0, 1, 0, false, false, false, 0,
         [](float, float, float) { return 0.0f; }, [](float, float, float, float) { return 1.0f + kRolling / 2.0f; }},
        {"in the air: the raw demand and a brake on the spin", false, 0, 3, 0, 0, true, true, false, 1,
         [](float, float, float) { return 3.0f; },
         [](float, float, float, float rpm) { return std::pow(rpm * 0.017453292f, 2.0f) * 0.0008f / 2.0f; }},
    };
    for (const TractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.Restart();
        // Reset along with the runtime, so that Spawn loads the scene again instead of counting on
        // the old one.
        sceneLoaded = false;
        game::CarControl* car = Spawn(0, {0, c.grounded ? 0.0f : 30.0f, 0});
        car->GetComponent<game::CarSettings>()->serviceMode = true;
        if (!c.grounded) {
            // Spin the free wheels up first.
            car->motorInput = 1.0f;
            // An even balance gives both axles the full motor demand, so the rear-left wheel
            // tested below spins up too.
            car->motorBalance = 0.5f;
            runtime.Step(5);
        } else {
            // Gives the car time to settle on its wheels, so that the collider reports contact.
            runtime.StepSeconds(1.0f);
        }
        CarWheel& wheel = *car->WheelRL;
        engine::WheelCollider& collider = *wheel.getWheelCollider();
        const float peak = wheel.getForwardPeakSlip(), max = wheel.getForwardMaxSlip();
        car->autoMotorMax = c.tc;
        car->autoBrakeMax = c.abs;
        car->tractionV3 = c.tractionV3;
        car->maxSpeed = kMaxSpeed;
        car->rollingFrictionSlip = kRolling;
        car->brakeForceFactor = 2.0f;
        car->motorInput = c.carMotorInput;
        // The fade runs from motorMax - peak to maxSpeed. With a motorMax of 24 and a peak of 1,
        // for instance, it would span 23 to 40 and the middle would be 31.5, where half the peak
        // is left.
        const float speed = c.speed >= 0 ? c.speed : (car->motorMax - peak + kMaxSpeed) * 0.5f;
        Body(*car).SetVelocity(car->transform()->forward() * speed);
        // Without spin, the wheel's mounting point moves at just the speed set on the body.
        Body(*car).SetAngularVelocity(Vector3::zero);
        ASSERT_EQ(collider.isGrounded(), c.grounded);

        // Called by hand and read back before any step, so the car's own update cannot overwrite
        // the wheel's inputs.
        car->ApplyTraction(wheel, c.motorSlip, c.brakeSlip, c.handBrake);
        EXPECT_NEAR(wheel.motorInput, c.motor(peak, max, car->motorMax), 1e-3f);
        EXPECT_NEAR(wheel.brakeInput, c.brake(peak, max, car->motorMax, collider.rpm()), 1e-3f);
        // The expected spin brake is tiny, about 0.044 at 600 rpm, and would be 0 for a wheel at
        // rest. This makes sure that the wheel was turning and was braked.
        if (!c.grounded) {
            EXPECT_GT(wheel.brakeInput, 0.0f);
        }
    }
}

TEST_F(CarControlTest, TheGearAndTheBalancesSplitTheDemandsOverTheAxles) {
    struct Case {
        const char* name;
        int gear;
        float motorBalance, brakeBalance;
        bool service;
        // Expected shares of motorMax (motor) and brakeMax (brake) per axle.
        float frontMotor, rearMotor, frontBrake, rearBrake;
    };
    // An axle's share is twice its part of the balance, capped at 1: the rear gets min(1, 2b) and
    // the front min(1, 2(1 - b)). At 0.25 that is 0.5 and 1, at 0.75 it is 1 and 0.5.
    const Case cases[] = {
        {"neutral: no motor, the brakes still act", 0, 0.5f, 0.5f, false, 0, 0, 1, 1},
        {"all four", 1, 0.5f, 0.5f, false, 1, 1, 1, 1},
        {"front drive, front brakes", 1, 0, 0, false, 1, 0, 1, 0},
        {"rear drive, rear brakes", 1, 1, 1, false, 0, 1, 0, 1},
        {"a quarter: the rear gets half", 1, 0.25f, 0.25f, false, 1, 0.5f, 1, 0.5f},
        {"reverse negates the motor", -1, 0.75f, 0.5f, false, -0.5f, -1, 1, 1},
        {"service mode: full demands on both axles", 1, 0, 1, true, 1, 1, 1, 1},
    };
    game::CarControl* car = Spawn(0);
    // This flag on the settings is separate from the car's own serviceMode, set per case below;
    // with the latter off, the balances still apply.
    car->GetComponent<game::CarSettings>()->serviceMode = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        car->gearInput = c.gear;
        car->motorInput = 0.5f;
        car->brakeInput = 0.25f;
        car->motorBalance = c.motorBalance;
        car->brakeBalance = c.brakeBalance;
        car->serviceMode = c.service;
        runtime.Step();
        // Half throttle and a quarter brake keep the two demands distinct from their maxima. In
        // the quarter case the rear axle thus gets 0.25 of motorMax and 0.125 of brakeMax.
        const float m = 0.5f * car->motorMax, b = 0.25f * car->brakeMax;
        EXPECT_FLOAT_EQ(car->m_frontMotorSlip, c.frontMotor * m);
        EXPECT_FLOAT_EQ(car->m_rearMotorSlip, c.rearMotor * m);
        EXPECT_FLOAT_EQ(car->m_frontBrakeSlip, c.frontBrake * b);
        EXPECT_FLOAT_EQ(car->m_rearBrakeSlip, c.rearBrake * b);
    }
    // The text follows the sign of the gear, so 3 reads "D" just like 1. No step is needed, as
    // getGear answers from gearInput directly.
    const std::pair<int, const char*> gears[] = {{-1, "R"}, {0, "N"}, {1, "D"}, {3, "D"}};
    for (const auto& [gear, text] : gears) {
        car->gearInput = gear;
        EXPECT_EQ(car->getGear(), text);
    }
}

TEST_F(CarControlTest, DisablingTheControllerDisablesItsWheelsAndFreezesTheirTorques) {
    game::CarControl* car = Spawn(0);
    FullThrottle(*car);
    runtime.StepSeconds(1.0f);
    CarWheel* wheels[] = {car->WheelFL.get(), car->WheelFR.get(), car->WheelRL.get(), car->WheelRR.get()};
    const float torque = car->WheelRL->getWheelCollider()->motorTorque;
    // A torque of zero would make the later comparisons empty: kept and cleared would look alike.
    ASSERT_GT(torque, 0.0f);
    car->SetEnabled(false);
    // Changed while the car is disabled. If the wheels were still being updated, five steps
    // without throttle would alter the torque.
    car->motorInput = 0.0f;
    runtime.Step(5);
    for (CarWheel* wheel : wheels) EXPECT_FALSE(wheel->enabled());
    EXPECT_FLOAT_EQ(car->WheelRL->getWheelCollider()->motorTorque, torque);  // kept as last set
    car->SetEnabled(true);
    runtime.Step(2);
    for (CarWheel* wheel : wheels) EXPECT_TRUE(wheel->enabled());
    // The released throttle takes hold once the car is enabled again, which shows that the wheels
    // are being driven and not merely flagged as enabled.
    EXPECT_LT(car->WheelRL->getWheelCollider()->motorTorque, torque);
}

}  // namespace
}  // namespace game_test
