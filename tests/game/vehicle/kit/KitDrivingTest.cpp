/*
 * Drives spawned trucks through the simulated physics and checks how each driving aid, the
 * anti-roll bars and the drag settings show up in slip, stopping distance, steer angle, body roll
 * and lost speed. The comparison tests restart the runtime, spawn the same truck again, change one
 * setting, let it stand for a second and then repeat the manoeuvre, so that the setting is what
 * separates the two passes. Manoeuvres run through DriveUntil, which takes one callback that sets
 * the inputs, one that samples the state and reports when to stop, and a time limit. The last test
 * replays one input script and compares the recorded poses bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "content/kit/KitTruckTuning.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/kit/CarAntiRollBar.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarWheel.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"

namespace game_test {
namespace {

using engine::Mathf;
using game::CarWheel;

// Multiplying by this turns km/h into m/s: 55 * kKmh is about 15.3 m/s.
constexpr float kKmh = 1.0f / 3.6f;

// The kit's driving aids and drag, measured through the physics.
class KitDrivingTest : public KitCarFixture {
protected:
    game::CarSettings& Settings(game::CarControl& car) { return *car.GetComponent<game::CarSettings>(); }

    static std::vector<CarWheel*> Wheels(game::CarControl& car) {
        return {car.WheelFL.get(), car.WheelFR.get(), car.WheelRL.get(), car.WheelRR.get()};
    }

    // The largest forward slip ratio of the grounded wheels in this step.
    static float LargestSlipRatio(game::CarControl& car, const std::vector<CarWheel*>& wheels) {
        // Stays 0 when no wheel touches the ground. The magnitude counts, so a wheel that locks
        // under braking and one that spins under power are measured alike.
        float largest = 0.0f;
        for (CarWheel* wheel : wheels)
            if (wheel->getWheelCollider()->isGrounded())
                largest = Mathf::Max(largest, std::fabs(wheel->getForwardSlipRatio()));
        (void)car;
        return largest;
    }

    struct Stop {
        float distance, largestRatio;
    };
    // From `speed` m/s straight ahead, the brake pedal to the floor until the truck stands.
    Stop BrakeFrom(game::CarControl& car, float speed) {
        // Holding 1 m/s more than asked lets the truck pass through `speed` instead of creeping up
        // on it: for 20 m/s it aims at 21 and the run-up ends at the first sample of 20 or more.
        DriveUntil([&] { HoldSpeed(car, speed + 1.0f); }, [&] { return ForwardSpeed(car) >= speed; }, 60);
        // Taken after the run-up, so the returned distance covers the braking alone.
        const Vector3 start = car.transform()->position();
        std::printf("brake from %f at %f\n", ForwardSpeed(car), start.z);
        float largest = 0.0f;
        DriveUntil(
            [&] {
                car.motorInput = 0.0f;
                car.brakeInput = 1.0f;
            },
            [&] {
                // Close to standing the slip ratio of a rolling wheel means nothing.
                if (Speed(car) > 1.0f) largest = Mathf::Max(largest, LargestSlipRatio(car, Wheels(car)));
                return Speed(car) < 0.05f;
            },
            60);
        return {Vector3::Distance(start, car.transform()->position()), largest};
    }

    // Roll in a steady right turn of 40 m radius at `speed` m/s, after 20 s to settle.
    float SteadyTurnRoll(game::CarControl& car, float speed, float wheelBase) {
        // The centre lies straight to the truck's right, so its heading already touches the circle
        // and it can steer in without a jump. At 15.3 m/s the 40 m radius asks for about 5.8 m/s²
        // sideways.
        const Vector3 center = car.transform()->position() + car.transform()->right() * 40.0f;
        float roll = 0.0f;
        int frame = 0;
        DriveUntil(
            [&] {
                HoldSpeed(car, speed);
                FollowCircle(car, center, 40.0f, wheelBase);
            },
            [&] {
                // Keeps the largest roll after the settling time, not an average, so a body that
                // still rocks counts with its worst moment.
                if (++frame > 1000) roll = Mathf::Max(roll, std::fabs(RollDegrees(car)));
                // Never reports an end, so the turn lasts for the full time limit.
                return false;
            },
            30);
        return roll;
    }
};

TEST_F(KitDrivingTest, AntiLockBrakingHoldsEveryWheelAtItsPeakAndStopsShorterOnALowFrictionSurface) {
    groundMaterial = std::make_shared<engine::PhysicMaterial>("Wet");
    groundMaterial->dynamicFriction = 0.5f;
    Stop withAbs{}, locked{};
    for (bool abs : {true, false}) {
        // Restart and the cleared flag go together, and both come before Spawn, so the second pass
        // does not carry on from the first one's scene.
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(2, {0, 0, kStraightStart});
        Settings(*car).abs = abs;
        runtime.StepSeconds(1.0f);
        (abs ? withAbs : locked) = BrakeFrom(*car, 20.0f);
    }
    EXPECT_LE(withAbs.largestRatio, 1.1f);
    EXPECT_GT(locked.largestRatio, 2.0f);
    // The aid has to win by a clear margin: a 40 m stop with it passes only if the locked wheels
    // need more than 44 m.
    EXPECT_LT(withAbs.distance * 1.1f, locked.distance);
}

TEST_F(KitDrivingTest, TractionControlKeepsAStandingStartsWheelspinAtThePeak) {
    float withTc = 0.0f, without = 0.0f;
    float speedWithTc = 0.0f, speedWithout = 0.0f;
    for (bool tc : {true, false}) {
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(0, {0, 0, kStraightStart});
        Settings(*car).tc = tc;
        runtime.StepSeconds(1.0f);
        float largest = 0.0f;
        DriveUntil([&] { FullThrottle(*car); },
                   [&] {
                       // Only the rear pair is measured here, unlike in BrakeFrom, which looks at
                       // all four wheels.
                       largest = Mathf::Max(largest, LargestSlipRatio(*car, {car->WheelRL.get(), car->WheelRR.get()}));
                       return false;
                   },
                   3.0f);
        (tc ? withTc : without) = largest;
        (tc ? speedWithTc : speedWithout) = ForwardSpeed(*car);
    }
    EXPECT_LE(withTc, 1.1f);
    EXPECT_GT(without, 2.0f);
    // Without this bound, a control that held the slip down by cutting the drive altogether would
    // pass.
    EXPECT_GT(speedWithTc, 5.0f);
    EXPECT_GT(speedWithout, 0.0f);
}

TEST_F(KitDrivingTest, StabilityControlLimitsTheSteerAngleToTheTyresPeakAtSpeed) {
    game::CarControl* car = Spawn(0, {0, 0, kStraightStart});
    runtime.StepSeconds(1.0f);
    const float level = Settings(*car).espLevel;
    const float peak = car->WheelFL->getSidewaysPeakSlip();
    // A level of 0 would make the expected angle the full lock at every speed, and the limit would
    // go untested.
    ASSERT_GT(level, 0.0f);
    const auto expected = [&](float forward) {
        // The comparison with `peak` keeps the argument of asin below 1 and rules out a division
        // by zero at standstill. A product of twice the peak gives asin(0.5), or 30 degrees; at or
        // below the peak the full lock stays available.
        const float s = std::fabs(forward * level);
        return s > peak ? std::asin(peak / s) * Mathf::Rad2Deg : car->steerMax;
    };
    // At walking pace the full lock; at speed the limit, measured on the inner wheel's collider.
    for (float speed : {1.5f, 12.0f, 22.0f}) {
        SCOPED_TRACE(speed);
        car->steerInput = 0.0f;
        DriveUntil([&] { HoldSpeed(*car, speed); }, [&] { return std::fabs(ForwardSpeed(*car) - speed) < 0.05f; }, 40);
        std::vector<float> forward;
        for (int frame = 0; frame < 6; ++frame) {
            car->steerInput = 1.0f;
            // Recorded before each step, so entry i is the speed that step i starts from. After
            // six steps the collider's angle belongs to entry 4, the last but one.
            forward.push_back(car->transform()->InverseTransformDirection(Body(*car).velocity()).z);
            runtime.Step();
        }
        // The limit of one step shapes the next frame's angles, which the step after hands the collider.
        const float angle = car->WheelFR->getWheelCollider()->steerAngle;
        EXPECT_NEAR(angle, expected(forward[forward.size() - 2]), 0.05f);
        if (speed > 10.0f) {
            EXPECT_LT(angle, car->steerMax);
        } else {
            EXPECT_FLOAT_EQ(angle, car->steerMax);
        }
    }
}

TEST_F(KitDrivingTest, AntiRollBarsReduceTheBodyRollOfASteadyTurn) {
    // The same index picks the wheel base and the spawned truck; they must match for the circle to
    // be steered correctly.
    const int index = 1;
    const float wheelBase = content::kKitTruckTunings[index].wheelBase;
    float withBars = 0.0f, withoutBars = 0.0f;
    for (bool bars : {true, false}) {
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(index);
        if (!bars) car->AntiRollFront->AntiRoll = car->AntiRollRear->AntiRoll = 0.0f;
        runtime.StepSeconds(1.0f);
        (bars ? withBars : withoutBars) = SteadyTurnRoll(*car, 55 * kKmh, wheelBase);
        // The cosine of the tilt: above 0.9 the truck leans less than about 26 degrees, so a truck
        // that tipped over cannot supply the roll figures.
        EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up), 0.9f);
    }
    // Ensures there is a real roll to reduce before the ratio is compared; 2 degrees without bars
    // then requires less than 1.6 with them.
    EXPECT_GT(withoutBars, 0.5f);
    EXPECT_LT(withBars, 0.8f * withoutBars);
}

TEST_F(KitDrivingTest, CoastingSlowsAsTheDragLawSays) {
    game::CarControl* car = Spawn(0, {0, 0, kStraightStart});
    // The formula below has no term for rolling friction, so it is switched off here.
    car->rollingFrictionSlip = 0.0f;
    DriveUntil([&] { FullThrottle(*car); }, [&] { return ForwardSpeed(*car) >= 30.0f; }, 60);
    car->gearInput = 0;
    car->motorInput = 0.0f;
    // m dv/dt = −a v² − frictionDrag · a · v, with the wheels' spin as inertia besides the body's mass.
    float inertia = Body(*car).mass();
    for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>())
        inertia += wheel->mass / (wheel->radius * wheel->radius);
    const float a = car->airDrag * 0.5f * 1.29f, f = car->frictionDrag;
    const float v0 = ForwardSpeed(*car);
    // The closed solution of that equation. At t = 0 the exponential is 1 and the expression
    // collapses to f / (f / v0) = v0. It needs a nonzero `f`, as 0 would give 0 / 0.
    const auto predicted = [&](float t) { return f / ((1.0f + f / v0) * std::exp(f * a * t / inertia) - 1.0f); };
    float t = 0.0f;
    for (float checkpoint : {2.0f, 5.0f, 10.0f, 20.0f}) {
        // Checkpoints count from the moment of coasting, so only the difference is stepped: 2, 3,
        // 5 and 10 seconds.
        runtime.StepSeconds(checkpoint - t);
        t = checkpoint;
        SCOPED_TRACE(t);
        const float lost = v0 - ForwardSpeed(*car), expected = v0 - predicted(t);
        // The 5 % applies to the speed lost, not to the speed itself: an expected loss of 2 m/s
        // may be off by 0.1.
        EXPECT_NEAR(lost, expected, 0.05f * expected);
    }
}

TEST_F(KitDrivingTest, TheSameInputsGiveTheSameTrajectoryBitForBit) {
    const auto run = [this] {
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(4);
        std::vector<float> trajectory;
        for (int frame = 0; frame < 600; ++frame) {
            car->gearInput = frame < 450 ? 1 : -1;
            // Full throttle for frames 0 to 299, brake for 300 to 449, then reverse. Frame 450 has
            // neither pedal, as it fails both conditions.
            car->motorInput = frame < 300 || frame > 450 ? 1.0f : 0.0f;
            car->brakeInput = frame >= 300 && frame < 450 ? 0.7f : 0.0f;
            car->steerInput = std::sin(static_cast<float>(frame) * 0.02f);
            runtime.Step();
            const Vector3 p = car->transform()->position();
            const engine::Quaternion q = car->transform()->rotation();
            trajectory.insert(trajectory.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return trajectory;
    };
    const std::vector<float> first = run(), second = run();
    // Must stop the test on a mismatch, since the comparison below reads the first run's length
    // from both buffers.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Each frame adds seven floats, so these are x and z of the last position. It shows that the
    // truck really travelled, as two motionless runs would be equal too.
    EXPECT_GT(Vector3(first[first.size() - 7], 0, first[first.size() - 5]).magnitude(), 20.0f);
}

}  // namespace
}  // namespace game_test
