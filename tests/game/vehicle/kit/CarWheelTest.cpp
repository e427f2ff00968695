/*
 * Spawns trucks, lets the physics run and checks the friction curves that the wheels write into
 * their wheel colliders. Car settings and inputs go in first; at least one step has to pass before
 * the colliders show their effect. Expected curves are worked out from the car's design curves and
 * the CarWheelFriction tables. Tests that loop over cases restart the runtime, so that the chosen
 * ground, step or limit applies to a new truck.
 */
#include "game/vehicle/kit/CarWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarWheelFriction.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"

namespace game_test {
namespace {

using game::CarWheel;
using game::CarWheelFriction;

class CarWheelTest : public KitCarFixture {
protected:
    static engine::WheelCollider& Collider(game::CarWheel& wheel) { return *wheel.getWheelCollider(); }
};

TEST_F(CarWheelTest, CurveValuesScaleWithTheSquareOfTheStepAndEqualTheDesignAtTwoHundredths) {
    for (float step : {0.02f, 0.01f}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        runtime.Restart();
        sceneLoaded = false;
        runtime.dt = step;
        // Both step lengths change together, so one frame stays one physics step.
        engine::Time::SetFixedDeltaTime(step);
        game::CarControl* car = Spawn(1);
        runtime.StepSeconds(0.5f);
        const game::CarFrictionCurve& f = *car->ForwardWheelFriction;
        const engine::WheelFrictionCurve& curve = Collider(*car->WheelRL).forwardFriction;
        // The factor is 1 at 0.02 s and 0.25 at 0.01 s, so halving the step quarters the values
        // written to the collider.
        const float factor = step * step * 2500.0f;
        EXPECT_FLOAT_EQ(curve.extremumValue, f.grip * factor);
        EXPECT_FLOAT_EQ(curve.asymptoteValue, f.drift * factor);
        EXPECT_FLOAT_EQ(Collider(*car->WheelRL).sidewaysFriction.asymptoteValue,
                        car->SidewaysWheelFriction->drift * factor);
    }
}

TEST_F(CarWheelTest, TheForwardCurveIsScaledToThePerformancePeakExceptInServiceMode) {
    game::CarControl* car = Spawn(0);
    // This is the flag on CarSettings; the scaling is switched off by CarControl's own
    // serviceMode, set further down.
    car->GetComponent<game::CarSettings>()->serviceMode = true;
    car->motorForceFactor = 2.0f;
    car->brakeForceFactor = 3.0f;
    car->frontSidewaysGrip = 0.5f;
    // Motor input without a gear: neither a motor demand nor the rolling-friction brake.
    car->gearInput = 0;
    car->motorInput = 0.5f;
    runtime.StepSeconds(0.5f);
    CarWheel& wheel = *car->WheelFL;
    const game::CarFrictionCurve& f = *car->ForwardWheelFriction;
    // The slips are scaled by motorPerformancePeak / peak.y: at 0.5 the grip point would move from
    // slip 1 to 0.5 and, with a gripRange of 2, the sliding point from 3 to 1.5.
    const engine::Vector2 peak =
        CarWheelFriction::GetPeakValue(CarWheelFriction::MCforward, f.grip, f.gripRange, f.drift);
    const engine::WheelFrictionCurve& forward = Collider(wheel).forwardFriction;
    EXPECT_NEAR(forward.extremumSlip, car->motorPerformancePeak / peak.y, 1e-5f);
    EXPECT_NEAR(forward.asymptoteSlip, (f.gripRange + 1) * car->motorPerformancePeak / peak.y, 1e-5f);
    EXPECT_NEAR(wheel.getForwardPeakSlip(), peak.x * car->motorPerformancePeak / peak.y, 1e-5f);
    EXPECT_FLOAT_EQ(forward.stiffness, 2.0f);  // not braking: the motor's factor
    EXPECT_NEAR(Collider(wheel).sidewaysFriction.stiffness, 0.5f * wheel.getDriftFactor(), 1e-6f);

    car->brakeInput = 0.2f;
    runtime.Step(2);
    EXPECT_FLOAT_EQ(Collider(wheel).forwardFriction.stiffness, 3.0f);

    // The force factors and the sideways grip keep their changed values, so a stiffness of 1 shows
    // that service mode ignores them.
    car->serviceMode = true;
    car->brakeInput = 0.0f;
    runtime.Step(2);
    EXPECT_FLOAT_EQ(Collider(wheel).forwardFriction.extremumSlip, 1.0f);
    EXPECT_FLOAT_EQ(Collider(wheel).forwardFriction.asymptoteSlip, f.gripRange + 1);
    EXPECT_FLOAT_EQ(Collider(wheel).forwardFriction.stiffness, 1.0f);
    EXPECT_FLOAT_EQ(Collider(wheel).sidewaysFriction.stiffness, 1.0f);
}

TEST_F(CarWheelTest, StaticFrictionRaisesTheSidewaysGripPointUpToItsLimit) {
    struct Case {
        float staticFrictionMax;
        float expected;  // the standing tyre's sideways extremum value
    };
    // The result is the larger of grip and limit, so 900 does not pull the value below 1000.
    const Case cases[] = {{1500, 1500}, {1800, 1800}, {900, 1000}};  // grip is 1000
    for (const Case& c : cases) {
        SCOPED_TRACE(c.staticFrictionMax);
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(0);
        car->staticFrictionMax = c.staticFrictionMax;
        runtime.StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(Collider(*car->WheelRR).sidewaysFriction.extremumValue, c.expected);
    }
}

TEST_F(CarWheelTest, ASlidingTyreKeepsItsCurveAlongTheDriftSlope) {
    for (float driftSlope : {0.0f, 2.0f}) {
        SCOPED_TRACE(driftSlope);
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(0);
        car->SidewaysWheelFriction->driftSlope = driftSlope;
        runtime.StepSeconds(1.0f);
        // A purely sideways push takes the slip past the sliding point. The first step produces
        // that slip and the second lets the wheel adapt its curve to it.
        Body(*car).SetVelocity(car->transform()->right() * 8.0f);
        runtime.Step();
        engine::WheelHit hit;
        ASSERT_TRUE(Collider(*car->WheelRL).GetGroundHit(hit));
        const float a = std::fabs(hit.sidewaysSlip);
        ASSERT_GT(a, Collider(*car->WheelRL).sidewaysFriction.asymptoteSlip);
        runtime.Step();
        const engine::WheelFrictionCurve& side = Collider(*car->WheelRL).sidewaysFriction;
        const auto& table = CarWheelFriction::MCsideways;
        const float wanted = CarWheelFriction::GetValue(table, car->SidewaysWheelFriction->drift, side.asymptoteSlip) +
                             (a - side.asymptoteSlip) * driftSlope;
        // The collider's value is a table slope, and at a fixed slope friction grows with slip. To
        // follow the drift slope the wheel has to adjust that value to the slip: 1.5 past the
        // sliding point, friction may rise by 3 with driftSlope 2, and not at all with 0.
        EXPECT_NEAR(CarWheelFriction::GetValue(table, side.asymptoteValue, a), wanted, 1e-3f);
        EXPECT_GT(std::fabs(car->WheelRL->getSidewaysSlipRatio()), 2.0f);
    }
}

TEST_F(CarWheelTest, AWheelInTheAirKeepsRatioZeroAndTakesItsDriftFactorFromItsInputs) {
    game::CarControl* car = Spawn(0, {0, 40, 0});
    car->GetComponent<game::CarSettings>()->serviceMode = true;
    car->motorBalance = 0.5f;
    car->gearInput = 1;
    car->motorInput = 1.0f;
    runtime.Step(3);
    CarWheel& wheel = *car->WheelRL;
    EXPECT_FALSE(Collider(wheel).isGrounded());
    // Both ratios stay zero without ground contact, so the full drift factor checked below cannot
    // come from a measured slip.
    EXPECT_EQ(wheel.getForwardSlipRatio(), 0.0f);
    EXPECT_EQ(wheel.getSidewaysSlipRatio(), 0.0f);
    // The raw demand, far past the sliding point.
    EXPECT_FLOAT_EQ(wheel.getDriftFactor(), car->sidewaysDriftFriction);
    EXPECT_FLOAT_EQ(Collider(wheel).sidewaysFriction.extremumValue, car->SidewaysWheelFriction->grip);
}

// Terrain without a material rolls on the global terrain friction: grip × 0.7 and a rolling resistance of
// v² × load × 0.4 / 1000; a material's dynamic friction takes its place, and plain asphalt has neither.
TEST_F(CarWheelTest, TheGroundMaterialScalesGripAndAddsRollingResistance) {
    struct Case {
        const char* name;
        const char* scene;
        float friction;  // < 0: no material
        float k, fr;
    };
    // With a friction value, k is (1 + friction) / 2: 0.4 gives 0.7, 0.2 gives 0.6 and 1 gives 1.
    // Asphalt without a material is the exception, with full grip and no resistance.
    const Case cases[] = {
        {"asphalt", "asphalt", -1, 1.0f, 0.0f},
        {"terrain without material", "terrain", -1, 0.7f, 0.4f},
        {"terrain with a material", "terrain", 0.2f, 0.6f, 0.2f},
        {"asphalt with a material", "asphalt", 1.0f, 1.0f, 1.0f},
    };
    constexpr float kSpeed = 15.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.Restart();
        sceneLoaded = false;
        groundScene = c.scene;
        // The scene builder reads the material while Spawn loads the ground, so it has to be
        // chosen before that call.
        groundMaterial = c.friction < 0 ? nullptr : std::make_shared<engine::PhysicMaterial>("Ground");
        if (groundMaterial) groundMaterial->dynamicFriction = c.friction;
        game::CarControl* car = Spawn(0, {0, 0, c.scene == std::string("asphalt") ? kStraightStart : -400.0f});
        car->GetComponent<game::CarSettings>()->serviceMode = true;
        car->rollingFrictionSlip = 0.0f;
        car->airDrag = car->frictionDrag = 0.0f;
        runtime.StepSeconds(1.0f);
        EXPECT_NEAR(Collider(*car->WheelRL).forwardFriction.stiffness, c.k * car->motorForceFactor, 1e-5f);

        // Roll free at kSpeed in neutral and compare the slowing with the resistance's law.
        DriveUntil([&] { HoldSpeed(*car, kSpeed + 0.5f); }, [&] { return ForwardSpeed(*car) > kSpeed; }, 20);
        car->gearInput = 0;
        car->motorInput = car->brakeInput = 0.0f;
        runtime.StepSeconds(0.5f);
        const float v0 = ForwardSpeed(*car);
        runtime.StepSeconds(1.0f);
        const float v1 = ForwardSpeed(*car);
        // Spinning wheels slow down along with the body, so each adds its moment of inertia over
        // radius squared; the wheel's mass figure serves as that moment.
        float inertia = Body(*car).mass();
        for (auto* wheel : car->GetComponentsInChildren<engine::WheelCollider>())
            inertia += wheel->mass / (wheel->radius * wheel->radius);
        const float v = 0.5f * (v0 + v1);
        // Over one second the loss of speed equals the deceleration: at 14 m/s and fr 0.4 it is
        // 196 × 9.81 × 0.4 / 1000, about 0.77 m/s, before the wheels' share lowers it.
        const float expected = v * v * Body(*car).mass() * 9.81f * c.fr * 0.001f / inertia;
        EXPECT_NEAR(v0 - v1, expected, 0.1f * expected + 0.02f);
    }
}

}  // namespace
}  // namespace game_test
