/*
 * Checks that the settings component turns its options into values on the car controller each
 * frame, and that it corrects its own fields on the way. Each test writes raw settings, steps one
 * frame and reads both sides: the corrected setting and the number the controller received. Driver
 * aids, driven axle and stabiliser follow this path, while service mode suspends it and the
 * external input switch is read once at the start.
 */
#include "game/vehicle/kit/CarSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarExternalInput.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::CarControl;
using game::CarSettings;

// A bare car: a floating body with a controller and its settings, no wheels.
class CarSettingsTest : public engine_test::HeadlessFixture {
protected:
    CarSettingsTest() {
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
        engine::GameObject* object = engine::GameObject::Create("Car");
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        car = object->AddComponent<CarControl>();
        settings = object->AddComponent<CarSettings>();
        // A factor of zero means no stabiliser at all, so the fixture begins with one that leaves
        // the mode's level unscaled.
        settings->stabilizerFactor = 1.0f;
    }

    engine::Rigidbody* body;
    CarControl* car;
    CarSettings* settings;
};

TEST_F(CarSettingsTest, AidsTheCarLacksStayOffAndBypassedAidsAreNotApplied) {
    // The last two fields differ on purpose: `kept` is what the setting itself reads after the
    // frame (has and on), `applied` is what reaches the controller (kept and not bypassed).
    struct Case {
        const char* name;
        bool has, on, bypass;
        bool kept, applied;
    };
    const Case cases[] = {
        {"has it, on", true, true, false, true, true},
        {"lacks it, switched on by a screen", false, true, false, false, false},
        {"has it, on, bypassed", true, true, true, true, false},
        {"has it, off", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->hasABS = settings->hasTC = c.has;
        settings->abs = settings->tc = c.on;
        settings->bypassABS = settings->bypassTC = c.bypass;
        // The stability aid has no bypass in this table. In the bypassed row its level therefore
        // still arrives as 0.6, while the other two aids are held back from the controller.
        settings->hasESP = c.has;
        settings->esp = c.on;
        settings->espLevel = 0.6f;
        runtime.Step();
        EXPECT_EQ(settings->abs, c.kept);
        EXPECT_EQ(settings->tc, c.kept);
        EXPECT_EQ(car->autoBrakeMax, c.applied);
        EXPECT_EQ(car->autoMotorMax, c.applied);
        EXPECT_FLOAT_EQ(car->autoSteerLevel, c.kept ? 0.6f : 0.0f);
    }
}

// The settings write the resolved axle back into tractionAxle, so stepping past the end is how a
// caller cycles: with any axle allowed, 3 becomes 0 and −1 becomes 2. Balance is 0 for front, 1
// for rear and 0.5 for all four; a single driven axle gets force factor 2, all four get 1.
TEST_F(CarSettingsTest, TheDrivenAxleSetsBalanceAndForceAndStepsThroughTheAllowedAxles) {
    struct Case {
        int modes, mainAxle, axle;
        int expectedAxle;
        float balance, forceFactor;
    };
    const Case cases[] = {
        {0, 5, 1, 2, 0.5f, 1.0f},                             // a fixed axle is the main one, clamped
        {0, 0, 2, 0, 0.0f, 2.0f},  {1, 1, 2, 2, 0.5f, 1.0f},  // main or all four: rear, then all four ...
        {1, 1, 3, 1, 1.0f, 2.0f},                             // ... and round to rear again
        {1, 1, 0, 2, 0.5f, 1.0f},  {2, 1, 3, 0, 0.0f, 2.0f},  // any axle: front, rear, all four, round again
        {2, 1, -1, 2, 0.5f, 1.0f}, {2, 1, 1, 1, 1.0f, 2.0f},
        {7, 1, 2, 1, 1.0f, 2.0f},  // an unknown mode becomes the fixed axle
    };
    // Each row sets all three inputs again, so no row depends on the axle that the one before it
    // wrote back.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "modes " << c.modes << " main " << c.mainAxle << " axle " << c.axle);
        settings->hasTractionModes = c.modes;
        settings->mainTractionAxle = c.mainAxle;
        settings->tractionAxle = c.axle;
        runtime.Step();
        EXPECT_EQ(settings->tractionAxle, c.expectedAxle);
        EXPECT_FLOAT_EQ(car->motorBalance, c.balance);
        EXPECT_FLOAT_EQ(car->motorForceFactor, c.forceFactor);
    }
}

// Levels are 0.25 offroad, 0.8 comfort, 1 sport and 0 for none. In auto the short text stays AUTO
// while the long one names the level in use. The mode wraps within 0 to 4, so 5 turns into auto
// and −1 into none.
TEST_F(CarSettingsTest, TheStabilizerLevelFollowsTheModeAndInAutoTheSpeed) {
    struct Case {
        int mode;
        float speed;
        int expectedMode;
        float level;
        const char* shortText;
        const char* longText;
    };
    const Case cases[] = {
        {0, 3, 0, 0.25f, "AUTO", "Offroad"},   {0, 10, 0, 0.8f, "AUTO", "Comfort"},
        {0, 20, 0, 1.0f, "AUTO", "Sport"},     {1, 20, 1, 0.25f, "offroad", "Offroad"},
        {2, 0, 2, 0.8f, "comfort", "Comfort"}, {3, 0, 3, 1.0f, "sport", "Sport"},
        {5, 0, 0, 0.25f, "AUTO", "Offroad"},   {-1, 0, 4, 0.0f, "none", "none"},
    };
    settings->hasVariableStabilizer = true;
    // A factor other than 1 shows that the level is scaled: comfort reaches the controller as 0.8
    // × 2 = 1.6.
    settings->stabilizerFactor = 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.speed << " m/s");
        settings->stabilizerMode = c.mode;
        // The speed is set anew for each row, since auto picks its level from the body: 3 m/s
        // gives offroad, 10 comfort and 20 sport.
        body->SetVelocity({0, 0, c.speed});
        runtime.Step();
        EXPECT_EQ(settings->stabilizerMode, c.expectedMode);
        EXPECT_FLOAT_EQ(car->antiRollLevel, c.level * 2.0f);
        EXPECT_EQ(settings->getStabilizerModeShortStr(), c.shortText);
        EXPECT_EQ(settings->getStabilizerModeStr(), c.longText);
    }
    // Without a stabiliser factor there is no stabiliser, whatever the mode.
    settings->stabilizerFactor = 0.0f;
    runtime.Step();
    EXPECT_EQ(settings->getStabilizerModeShortStr(), "none");
    EXPECT_EQ(settings->getStabilizerModeStr(), "none");
    // A fixed stabiliser takes the main mode.
    settings->hasVariableStabilizer = false;
    // Without a variable stabiliser the mode is not the driver's choice: the frame overwrites
    // stabilizerMode with this value.
    settings->mainStabilizerMode = 3;
    settings->stabilizerFactor = 1.0f;
    runtime.Step();
    EXPECT_EQ(settings->stabilizerMode, 3);
}

TEST_F(CarSettingsTest, TextsNameTheAxleAndServiceModeWritesNothing) {
    // No frame runs between writing the axle and reading its text, so 3 and −1 reach the text
    // function before they can be wrapped into range.
    const std::pair<int, const char*> axles[] = {{0, "front"}, {1, "rear"}, {2, "4x4"}, {3, "?"}, {-1, "?"}};
    for (const auto& [axle, text] : axles) {
        settings->tractionAxle = axle;
        EXPECT_EQ(settings->getTractionAxleStr(), text);
    }
    settings->serviceMode = true;
    settings->hasTractionModes = 2;
    settings->tractionAxle = 1;
    // None of the axles produces 0.3, so any write by the settings would be visible; rear drive,
    // as set here, would have made it 1.
    car->motorBalance = 0.3f;
    runtime.Step();
    EXPECT_FLOAT_EQ(car->motorBalance, 0.3f);
}

// HasExternalInput tells whether the input component is present, not whether it is switched on, so
// it holds for both values of the flag. Flipping the flag after the first frame changes nothing:
// it has to be set before the car starts.
TEST_F(CarSettingsTest, TheOnScreenButtonSourceIsSwitchedByExternalInputOnceAtStart) {
    for (bool external : {false, true}) {
        engine::GameObject* object = engine::GameObject::Create("Other car");
        object->AddComponent<CarControl>();
        auto* input = object->AddComponent<game::CarExternalInput>();
        auto* other = object->AddComponent<CarSettings>();
        other->externalInput = external;
        runtime.Step();
        EXPECT_EQ(input->enabled(), external);
        EXPECT_TRUE(other->HasExternalInput());
        other->externalInput = !external;
        runtime.Step();
        EXPECT_EQ(input->enabled(), external);
    }
    // The fixture's own car has no such component, which covers the negative answer.
    EXPECT_FALSE(settings->HasExternalInput());
}

}  // namespace
}  // namespace game_test
