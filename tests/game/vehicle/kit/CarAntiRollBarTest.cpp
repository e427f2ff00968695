#include "game/vehicle/kit/CarAntiRollBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarSettings.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace game_test {
namespace {

using CarAntiRollBarTest = engine_test::HeadlessFixture;

TEST_F(CarAntiRollBarTest, BiasShapesTheExtensionDifference) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::CarAntiRollBar>();
    struct Case {
        float x, bias, expected;
    };
    const Case cases[] = {
        {-0.5f, 0.25f, -0.25f},  {0.5f, 0.25f, 0.25f},    {0.5f, 0.8f, 0.8f}, {-0.3f, 0.5f, -0.3f},
        {0.7f, 0.5f, 0.7f},      {0.0f, 0.3f, 0.0f},      {1.0f, 0.3f, 1.0f}, {-2.0f, 0.3f, -1.0f},
        {0.25f, 0.25f, 0.0625f}, {0.25f, 0.75f, 0.4375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(bar->Bias(c.x, c.bias), c.expected, 1e-5f) << c.x << " at " << c.bias;
}

TEST_F(CarAntiRollBarTest, BiasRawAnswersFromItsCacheOnlyForABiasItComputed) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<game::CarAntiRollBar>();
    // A fresh cache holds bias 0 with exponent 0, and x⁰ would be 1.
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, 0.0f), 0.0f);
    bar->InitC();
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, -1.0f), 0.0f);
    EXPECT_NEAR(bar->BiasRaw(0.5f, 0.2f), 0.2f, 1e-5f);
    EXPECT_NEAR(bar->BiasRaw(0.5f, 0.2f), 0.2f, 1e-5f);  // from the cache
    EXPECT_NEAR(bar->BiasRaw(0.5f, 0.9f), 0.9f, 1e-5f);  // a new bias replaces it
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(bar->BiasRaw(0.3f, 0.5f), 0.3f);
}

// A truck whose left wheels hang over the edge of a ledge, or one high in the air.
class CarAntiRollBarPhysicsTest : public KitCarFixture {
protected:
    CarAntiRollBarPhysicsTest() {
        runtime.RegisterScene("ledge", [] { engine_test::PhysicsScene::Ground({50, -0.5f, 0}, {100, 1, 100}); });
        groundScene = "ledge";
    }

    // The body's angular velocity after two steps, the first of which finds the contacts.
    Vector3 SpinOverTheLedge(int strictMode, float antiRoll) {
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(1);
        for (game::CarAntiRollBar* bar : {car->AntiRollFront.get(), car->AntiRollRear.get()}) {
            bar->StrictMode = strictMode;
            bar->AntiRoll = antiRoll;
        }
        runtime.Step(2);
        const game::CarAntiRollBar& front = *car->AntiRollFront;
        EXPECT_FLOAT_EQ(front.getExtensionL(), 1.0f);
        EXPECT_LT(front.getExtensionR(), 1.0f);
        EXPECT_GT(front.getExtensionR(), 0.0f);
        EXPECT_FLOAT_EQ(front.getAntiRollTravel(), front.getExtensionL() - front.getExtensionR());
        if (antiRoll > 0.0f) {
            EXPECT_GT(front.getAntiRollForce(), 0.0f);  // the hanging side is pulled down, the other pushed up
        }
        return Body(*car).angularVelocity();
    }

    // The front bar's force after two steps over the ledge with the car's stabiliser in `mode`.
    float ForceOverTheLedgeInMode(int mode) {
        runtime.Restart();
        sceneLoaded = false;
        game::CarControl* car = Spawn(1);
        auto* settings = car->GetComponent<game::CarSettings>();
        settings->hasVariableStabilizer = true;
        settings->stabilizerFactor = 1.0f;
        settings->stabilizerMode = mode;
        runtime.Step(2);
        return car->AntiRollFront->getAntiRollForce();
    }
};

TEST_F(CarAntiRollBarPhysicsTest, AWheelWithoutContactGetsTheForceOnlyAsItsStrictModeSays) {
    const Vector3 none = SpinOverTheLedge(0, 0.0f);
    const Vector3 mode0 = SpinOverTheLedge(0, 20000.0f);
    const Vector3 mode1 = SpinOverTheLedge(1, 20000.0f);
    const Vector3 mode2 = SpinOverTheLedge(2, 20000.0f);
    // The grounded side always takes its share; the hanging side none (0), at the centre of mass (1), which
    // hardly turns the body further, or at the wheel (2).
    EXPECT_GT(Vector3::Distance(mode0, none), 1e-4f);
    EXPECT_GT(Vector3::Distance(mode2, mode0), 1e-3f);
    EXPECT_LT(Vector3::Distance(mode1, mode0), 0.2f * Vector3::Distance(mode2, mode0));
}

TEST_F(CarAntiRollBarPhysicsTest, ALowerStabilizerLevelGivesAWeakerForceAndNoneGivesNone) {
    constexpr int kOffroad = 1, kSport = 3, kNone = -1;
    const float offroad = ForceOverTheLedgeInMode(kOffroad);
    const float sport = ForceOverTheLedgeInMode(kSport);
    EXPECT_GT(offroad, 0.0f);
    EXPECT_NEAR(offroad / sport, 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(ForceOverTheLedgeInMode(kNone), 0.0f);
}

TEST_F(CarAntiRollBarPhysicsTest, ABarWhoseWheelsAreBothInTheAirMeasuresFullExtensionAndPushesNothing) {
    groundScene = "asphalt";
    game::CarControl* car = Spawn(1, {0, 30, 0});
    runtime.Step(3);
    for (const game::CarAntiRollBar* bar : {car->AntiRollFront.get(), car->AntiRollRear.get()}) {
        EXPECT_FLOAT_EQ(bar->getExtensionL(), 1.0f);
        EXPECT_FLOAT_EQ(bar->getExtensionR(), 1.0f);
        EXPECT_FLOAT_EQ(bar->getAntiRollForce(), 0.0f);
        EXPECT_FLOAT_EQ(bar->getAntiRollRatio(), 0.0f);
    }
    // Standing, both sides hang at the same extension: 40 % of the travel.
    runtime.Restart();
    sceneLoaded = false;
    car = Spawn(1);
    runtime.StepSeconds(2.0f);
    EXPECT_NEAR(car->AntiRollFront->getExtensionL(), 0.4f, 0.02f);
    EXPECT_NEAR(car->AntiRollFront->getExtensionL(), car->AntiRollFront->getExtensionR(), 1e-3f);
}

}  // namespace
}  // namespace game_test
