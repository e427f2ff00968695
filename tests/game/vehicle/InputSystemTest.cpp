#include "game/vehicle/truck/InputSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/game/vehicle/FloatingTruck.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::InputSystem;
using Type = InputSystem::InputType;

// The input component drives a floating truck; what it asked for shows on the wheel colliders.
class InputSystemTest : public engine_test::HeadlessFixture {
protected:
    InputSystemTest() {
        runtime.RegisterScene("track", [this] {
            input = engine::GameObject::Create("Input")->AddComponent<InputSystem>();
            truck = FloatingTruck::Build();
        });
        runtime.LoadScene("track");
        runtime.Step();  // the input finds the truck at the end of its first frame
    }

    float throttle() const { return truck.wheel(0).motorTorque / FloatingTruck::kMotorPower; }
    float steer() const { return truck.wheel(0).steerAngle / FloatingTruck::kSteeringAngle; }

    InputSystem* input = nullptr;
    FloatingTruck truck;
};

TEST_F(InputSystemTest, TheKeyboardGivesADigitalThrottleAnAnalogueSteerAndBrakesOnSpaceOrBack) {
    struct Case {
        float vertical, horizontal;
        bool space;
        float throttle, steer;
    };
    const Case cases[] = {
        {0.1f, 0.0f, false, 1.0f, 0.0f},   {1.0f, -0.5f, false, 1.0f, -0.5f}, {0.0f, 0.25f, false, 0.0f, 0.25f},
        {-0.3f, 0.0f, false, -1.0f, 0.0f}, {1.0f, 0.0f, true, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        runtime.HoldAxis("Vertical", c.vertical);
        runtime.HoldAxis("Horizontal", c.horizontal);
        engine::Input::SetKey(engine::KeyCode::Space, c.space);
        runtime.Step();
        EXPECT_FLOAT_EQ(throttle(), c.throttle) << "vertical " << c.vertical << " space " << c.space;
        EXPECT_FLOAT_EQ(steer(), c.steer) << "horizontal " << c.horizontal;
    }
}

TEST_F(InputSystemTest, TheOnScreenSteerRampMovesOneStepAFrame) {
    input->controllType = Type::Mobile;
    input->Steer(true);
    runtime.Step();
    EXPECT_NEAR(steer(), 0.1f, 1e-5f);  // 6 per second at 60 frames per second
    runtime.Step(4);
    EXPECT_NEAR(steer(), 0.5f, 1e-5f);
    runtime.Step(20);
    // Full lock, at most one step past it, and no further while held.
    EXPECT_GE(steer(), 1.0f - 1e-5f);
    EXPECT_LE(steer(), 1.1f + 1e-5f);
    const float held = steer();
    runtime.Step(5);
    EXPECT_FLOAT_EQ(steer(), held);

    input->SteerRelease();
    runtime.Step();
    EXPECT_NEAR(steer(), held - 0.1f, 1e-5f);
    runtime.Step(30);
    EXPECT_EQ(steer(), 0.0f);
}

TEST_F(InputSystemTest, HoldingBothSteerButtonsCentresTheSteering) {
    input->controllType = Type::Mobile;
    input->Steer(false);
    runtime.Step(5);
    EXPECT_NEAR(steer(), -0.5f, 1e-5f);
    input->Steer(true);
    runtime.Step(2);
    EXPECT_NEAR(steer(), -0.3f, 1e-5f);
    runtime.Step(10);
    EXPECT_EQ(steer(), 0.0f);
}

TEST_F(InputSystemTest, TheOnScreenPedalsThrottleAndBrakeUntilReleased) {
    input->controllType = Type::Mobile;
    input->Throttle();
    runtime.Step();
    EXPECT_FLOAT_EQ(throttle(), 1.0f);
    input->Brake(true);
    runtime.Step();
    EXPECT_FLOAT_EQ(throttle(), -1.0f);
    input->Brake(false);
    input->ThrottleRelease();
    runtime.Step();
    EXPECT_FLOAT_EQ(throttle(), 0.0f);
}

TEST_F(InputSystemTest, InKeyboardModeTheReleaseHandlersChangeNothing) {
    input->Steer(true);
    input->SteerRelease();
    runtime.Step();
    EXPECT_EQ(steer(), 0.0f);  // the axis rules the keyboard mode

    input->controllType = Type::Mobile;
    runtime.Step();
    EXPECT_NEAR(steer(), 0.1f, 1e-5f);  // the right button still counts as held
}

TEST_F(InputSystemTest, OneSteerKeyLetGoAndTheOtherPressedInTheSameFrameSteersTheNewWay) {
    using engine::KeyCode;
    struct Case {
        const char* what;
        KeyCode from, to;
        float sign;
    };
    input->controllType = Type::Mobile;
    for (const Case& c :
         {Case{"A to D", KeyCode::A, KeyCode::D, 1.0f}, Case{"D to A", KeyCode::D, KeyCode::A, -1.0f}}) {
        runtime.Press(c.from);
        runtime.Step(30);
        runtime.Release(c.from);
        runtime.Press(c.to);
        runtime.Step(30);
        EXPECT_GE(steer() * c.sign, 1.0f) << c.what;
        runtime.Release(c.to);
        runtime.Step(30);
    }
}

// The controls are hidden during the countdown and under the continue offer; what the keys did meanwhile counts
// when they come back.
TEST_F(InputSystemTest, AKeyLetGoWhileTheControlsWereHiddenStopsTheTruckWhenTheyComeBack) {
    input->controllType = Type::Mobile;
    runtime.Press(engine::KeyCode::W);
    runtime.Step();
    EXPECT_FLOAT_EQ(throttle(), 1.0f);
    input->gameObject()->SetActive(false);
    runtime.Release(engine::KeyCode::W);
    runtime.Step();
    input->gameObject()->SetActive(true);
    runtime.Step();
    EXPECT_FLOAT_EQ(throttle(), 0.0f);

    // Held down while they were hidden, it drives as soon as they are back.
    input->gameObject()->SetActive(false);
    runtime.Press(engine::KeyCode::W);
    runtime.Step();
    input->gameObject()->SetActive(true);
    runtime.Step();
    EXPECT_FLOAT_EQ(throttle(), 1.0f);
}

TEST_F(InputSystemTest, WithoutATruckTheInputDoesNothing) {
    engine::Object::Destroy(truck.car.root.get());
    runtime.HoldAxis("Vertical", 1.0f);
    runtime.Step(3);
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game_test
