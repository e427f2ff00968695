/*
 * Feeds keyboard axes, on-screen buttons, touch pedals and dragged steering wheels into a bare car
 * and checks the gear, pedal and steering inputs that arrive in its CarControl. The car has no
 * wheels to drive it, so Roll gives it the speed on which the choice between braking and reversing
 * depends. Button handlers are called directly, while keys and mouse are set as engine input and
 * take effect when the runtime steps. The sources write to the same input fields, so the last test
 * pins down which one prevails when two are active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarExternalInput.h"
#include "game/vehicle/kit/SteeringWheel.h"
#include "game/vehicle/kit/VarnMobileController.h"
#include "game/vehicle/kit/debug/CarMain.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using game::CarControl;

// Serves both as the runtime's step and in the expected values, so rates per second can be checked
// by counting steps.
constexpr float kFrame = 1.0f / 60.0f;

// A bare car: a weightless body that keeps whatever velocity a case gives it, and its controller.
class KitInputSourcesTest : public engine_test::HeadlessFixture {
protected:
    KitInputSourcesTest() {
        // Fixed before anything is built, because Centre and OnCircle derive their mouse positions
        // from the screen size.
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        runtime.dt = kFrame;
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
    }

    CarControl* MakeCar(const char* name = "Car") {
        GameObject* object = GameObject::Create(name);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* car = object->AddComponent<CarControl>();
        // Iterates over the addresses of the two fields, so that the assignment at the end of the
        // loop reaches the car itself.
        for (auto* light : {&car->LightBL, &car->LightBR}) {
            GameObject* lamp = GameObject::Create("Lamp");
            lamp->transform()->SetParent(object->transform(), false);
            auto* flare = lamp->AddComponent<engine::LensFlare>();
            // The lamps start dark, so a test that later finds one enabled knows that it was
            // switched on in between.
            flare->SetEnabled(false);
            *light = flare;
        }
        return car;
    }

    // Speed is along the car's own forward axis, negative for backwards. Tests call it again right
    // before a step or an input call when the exact speed matters.
    static void Roll(CarControl& car, float forward) {
        auto* body = car.GetComponent<engine::Rigidbody>();
        body->SetVelocity(car.transform()->forward() * forward);
        body->SetAngularVelocity(Vector3::zero);
    }

    struct Inputs {
        int gear;
        float motor, brake;
    };
    // Compares gear and pedals only; steering and handbrake need their own checks.
    static void ExpectInputs(const CarControl& car, const Inputs& expected) {
        EXPECT_EQ(car.gearInput, expected.gear);
        EXPECT_FLOAT_EQ(car.motorInput, expected.motor);
        EXPECT_FLOAT_EQ(car.brakeInput, expected.brake);
    }

    // A steering-wheel widget 200 px across in the middle of the screen.
    game::SteeringWheel* MakeSteeringWheel(const char* name) {
        // The canvas is made with the first widget and shared by the later ones, so both wheels of
        // the touch controller test sit on the same one.
        if (!canvas) canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        GameObject* object = GameObject::Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta({200, 200});
        auto* wheel = object->AddComponent<game::SteeringWheel>();
        wheel->UI_Element = object->AddComponent<engine::Image>();
        return wheel;
    }

    static Vector2 Centre() { return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f}; }
    // A point `radius` px from the centre at `degrees` clockwise from straight up.
    static Vector2 OnCircle(float degrees, float radius = 80.0f) {
        // Sine for x and cosine for y put 0 degrees at the top and make angles grow clockwise: 90
        // degrees is 80 px to the right of the centre. The default radius stays inside the widget,
        // which reaches 100 px from the centre.
        const float a = degrees * engine::Mathf::Deg2Rad;
        return Centre() + Vector2(std::sin(a), std::cos(a)) * radius;
    }

    // Presses at the first point, moves through the others one frame each, lets go at the last, and steps one
    // frame more.
    void Drag(const std::vector<Vector2>& path) {
        // The path needs at least one point, as front() of an empty vector is undefined.
        engine::Input::SetMousePosition(path.front());
        engine::Input::SetMouseButton(0, true);
        runtime.Step();
        for (std::size_t i = 1; i < path.size(); ++i) {
            engine::Input::SetMousePosition(path[i]);
            runtime.Step();
        }
        engine::Input::SetMouseButton(0, false);
        runtime.Step();
    }
    // Round the circle from `from` to `to` degrees (clockwise when to > from) in steps of 10 degrees.
    static std::vector<Vector2> Arc(float from, float to) {
        std::vector<Vector2> path;
        // Equal ends choose the negative step and give a single point. An end that is not a whole
        // number of steps away is left out, so callers add their last point themselves.
        const float step = to > from ? 10.0f : -10.0f;
        for (float a = from; (step > 0) ? a <= to : a >= to; a += step) path.push_back(OnCircle(a));
        return path;
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(KitInputSourcesTest, TheKeyboardRoutineChoosesTheGearBySpeedWithoutReverseRequiresStop) {
    struct Case {
        const char* name;
        float vertical, forward;
        Inputs expected;
    };
    // All cases share one car and run in order. The third expects gear 1 although the second left
    // it in reverse, so the gear must follow from speed and pedal each time and not be kept.
    const Case cases[] = {
        {"standing, back pedal at -0.1: nothing", -0.1f, 0, {1, 0, 0}},
        {"standing, back pedal at -0.5: reverse", -0.5f, 0, {-1, 0.5f, 0}},
        {"standing, a touch of gas: nothing", 0.1f, 0, {1, 0, 0}},
        {"standing, gas", 0.5f, 0, {1, 0.5f, 0}},
        {"rolling forward, back pedal brakes", -0.6f, 5, {1, 0, 0.6f}},
        {"rolling forward, gas", 0.8f, 5, {1, 0.8f, 0}},
        {"rolling backwards, back pedal drives on backwards", -0.5f, -3, {-1, 0.5f, 0}},
    };
    CarControl* car = MakeCar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.HoldAxis("Vertical", c.vertical);
        Roll(*car, c.forward);
        EXPECT_FALSE(game::CarMain::SendInput(*car, false, false));
        ExpectInputs(*car, c.expected);
    }
    // Deliberately out of range: the steering input has to be clamped to 1.
    runtime.HoldAxis("Horizontal", 3.0f);
    runtime.HoldAxis("Jump", 1.0f);
    game::CarMain::SendInput(*car, false, false);
    EXPECT_FLOAT_EQ(car->steerInput, 1.0f);
    EXPECT_FLOAT_EQ(car->handbrakeInput, 1.0f);
    EXPECT_FLOAT_EQ(game::CarMain::GEARSPEEDMIN, 0.2f);
}

TEST_F(KitInputSourcesTest, WithReverseRequiresStopTheBackPedalReversesOnlyAfterBothPedalsWereReleased) {
    struct Step {
        const char* name;
        float vertical, forward;
        Inputs expected;
        bool release;
    };
    // The order matters, as each step starts from the gear and release flag left by the one
    // before. Gas at a standstill right after rolling backwards still gives gear -1 and brake 0.4,
    // since the pedals have not been let go; only after the next step with a zero axis does the
    // same 0.4 select gear 1.
    const Step steps[] = {
        {"rolling forward, back pedal held: brakes", -0.7f, 5, {1, 0, 0.7f}, false},
        {"standing, the pedal still held: still brakes", -0.7f, 0, {1, 0, 0.7f}, false},
        {"both pedals released: neutral", 0, 0, {0, 0, 0}, true},
        {"back pedal again: reverse", -0.6f, 0, {-1, 0.6f, 0}, true},
        {"rolling backwards, the gas pedal brakes in reverse", 0.4f, -3, {-1, 0, 0.4f}, false},
        {"standing, gas: drive", 0.4f, 0, {-1, 0, 0.4f}, false},
        {"released once more", 0, 0, {0, 0, 0}, true},
        {"gas: drive", 0.4f, 0, {1, 0.4f, 0}, true},
    };
    CarControl* car = MakeCar();
    // The first step expects braking to keep this gear, so it has to be set beforehand.
    car->gearInput = 1;
    bool release = false;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        runtime.HoldAxis("Vertical", s.vertical);
        Roll(*car, s.forward);
        // SendInput keeps no memory of the release itself: the caller stores the result and hands
        // it back with the next call.
        release = game::CarMain::SendInput(*car, true, release);
        ExpectInputs(*car, s.expected);
        EXPECT_EQ(release, s.release);
    }
}

TEST_F(KitInputSourcesTest, TheControllerReadsTheKeyboardEveryFrameWhenReadUserInputIsSet) {
    CarControl* car = MakeCar();
    car->readUserInput = true;
    car->reverseRequiresStop = true;
    runtime.HoldAxis("Vertical", -1.0f);
    runtime.Step();
    ExpectInputs(*car, {0, 0, 1});  // the pedals were never released: the back pedal brakes
    EXPECT_FALSE(car->m_brakeRelease);
    // Letting go for one frame sets the flag, and the same full back pedal that braked before then
    // selects reverse.
    runtime.HoldAxis("Vertical", 0.0f);
    runtime.Step();
    EXPECT_TRUE(car->m_brakeRelease);
    runtime.HoldAxis("Vertical", -1.0f);
    runtime.Step();
    ExpectInputs(*car, {-1, 1, 0});
}

TEST_F(KitInputSourcesTest, TheOnScreenButtonsChooseReverseWhileStandingAndBrakeWhileRolling) {
    CarControl* car = MakeCar();
    auto* input = car->gameObject()->AddComponent<game::CarExternalInput>();
    GameObject* left = GameObject::Create("left glow");
    GameObject* right = GameObject::Create("right glow");
    input->left_far = left;
    input->right_far = right;
    runtime.Step();

    input->gasOnPress();
    input->brakeOnPress();
    // Checked before the step, so the glow has to come from the button handler itself and not from
    // the next frame.
    EXPECT_TRUE(left->activeSelf() && right->activeSelf());
    runtime.Step();
    ExpectInputs(*car, {-1, 1, 0});  // standing: the brake button means reverse

    // At 1 m/s the same two held buttons no longer mean reverse: the gear returns to 1, and
    // throttle and brake both go through at full.
    Roll(*car, 1.0f);
    runtime.Step();
    ExpectInputs(*car, {1, 1, 1});
    input->gasOnRelease();
    // The speed is set anew so that this step, too, starts from exactly 1 m/s whatever the
    // previous one did to the body.
    Roll(*car, 1.0f);
    runtime.Step();
    ExpectInputs(*car, {1, 0, 1});
    input->brakeOnRelease();
    EXPECT_FALSE(left->activeSelf() || right->activeSelf());
    Roll(*car, 0.0f);
    runtime.Step();
    ExpectInputs(*car, {1, 0, 0});
    EXPECT_EQ(car->handbrakeInput, 0.0f);

    // W and S work the same flags; S shows the glow too.
    runtime.Press(KeyCode::W);
    runtime.Press(KeyCode::S);
    runtime.Step();
    // Keys take effect during a step, unlike the button handlers, so the flags are read only after
    // one.
    EXPECT_TRUE(input->gasPressed && input->brakePressed && left->activeSelf());
    runtime.Release(KeyCode::W);
    runtime.Release(KeyCode::S);
    runtime.Step();
    EXPECT_FALSE(input->gasPressed || input->brakePressed || left->activeSelf());
}

TEST_F(KitInputSourcesTest, TheSteeringButtonsTurnAtSixPerSecondAndReturnToTheMiddle) {
    CarControl* car = MakeCar();
    auto* input = car->gameObject()->AddComponent<game::CarExternalInput>();
    runtime.Step();
    input->rightOnPress();
    runtime.Step(6);
    // One step adds 6 / 60 = 0.1, so six steps give 0.6.
    EXPECT_NEAR(input->horizontal, 6 * 6.0f * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(car->steerInput, input->horizontal);
    runtime.Step(10);
    EXPECT_GE(input->horizontal, 1.0f);
    // Sixteen steps would add up to 1.6 if nothing stopped them. The value ceases to grow once it
    // has reached 1, and may end slightly above it, because the last 0.1 is added whole.
    EXPECT_LT(input->horizontal, 1.0f + 6.0f * kFrame);  // passes 1 by one step at most
    const float full = input->horizontal;
    input->leftOnPress();  // both held: back towards the middle
    runtime.Step(3);
    EXPECT_NEAR(input->horizontal, full - 3 * 6.0f * kFrame, 1e-4f);
    input->rightOnRelease();
    runtime.Step(60);
    // From about 0.7 the way to -1 takes some 17 steps, so 60 leave ample time to arrive and to
    // show that it holds there.
    EXPECT_LE(input->horizontal, -1.0f);
    input->leftOnRelease();
    runtime.Step(60);
    // An exact comparison: the return has to land on 0 and not swing from one side to the other by
    // a step of 0.1.
    EXPECT_EQ(input->horizontal, 0.0f);  // stops at the middle
    runtime.Press(KeyCode::A);
    runtime.Step(2);
    EXPECT_LT(car->steerInput, 0.0f);
    EXPECT_TRUE(input->leftPressed);
    runtime.Release(KeyCode::A);
    runtime.Press(KeyCode::D);
    runtime.Step();
    EXPECT_FALSE(input->leftPressed);
    EXPECT_TRUE(input->rightPressed);
}

TEST_F(KitInputSourcesTest, TheSteeringWheelTurnsWithADragRoundItsCentre) {
    game::SteeringWheel* wheel = MakeSteeringWheel("Wheel");
    runtime.Step();
    // The step comes first because the widget needs a frame to work out its centre.
    EXPECT_TRUE(wheel->centerPoint == Centre());

    // Within 20 px of the centre the angle jumps about too much to steer by.
    Drag({Centre() + Vector2(5, 8), Centre() + Vector2(-12, 10), Centre() + Vector2(-14, -8)});
    // The three points of the drag lie about 9, 16 and 16 px from the centre, all inside the dead
    // zone.
    EXPECT_EQ(wheel->GetAngle(), 0.0f);

    // Down the right half, from straight above to straight below: half a turn clockwise.
    engine::Input::SetMousePosition(OnCircle(0));
    // Pressed by hand and not through Drag, which would let go at the end, while the angle has to
    // be read with the wheel still held.
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    // (The last point a hair right of straight below: on the centre line the left half's rule applies.)
    std::vector<Vector2> down = Arc(10, 170);
    down.push_back(OnCircle(179.9f));
    for (const Vector2& p : down) {
        engine::Input::SetMousePosition(p);
        runtime.Step();
    }
    EXPECT_NEAR(wheel->GetAngle(), 180.0f, 0.2f);
    EXPECT_TRUE(wheel->wheelBeingHeld);
    // The clamped value is the angle divided by its limit: 180 / 200 = 0.9.
    EXPECT_NEAR(wheel->GetClampedValue(), 0.9f, 1e-3f);
    // On round the left half: the angle stops at 200.
    for (const Vector2& p : Arc(190, 350)) {
        engine::Input::SetMousePosition(p);
        runtime.Step();
    }
    EXPECT_FLOAT_EQ(wheel->GetAngle(), 200.0f);
    engine::Input::SetMouseButton(0, false);
    runtime.Step();
    EXPECT_FALSE(wheel->wheelBeingHeld);

    // Released, it returns at 200 degrees a second, and the image turns with it.
    runtime.Step(29);
    // The step that released the button already counts as the first of the return, which makes 30
    // in all: half a second at 200 degrees a second leaves 100.
    EXPECT_NEAR(wheel->GetAngle(), 200.0f - 200.0f * 30 * kFrame, 0.01f);
    // A positive z rotation turns counter-clockwise, and Euler angles are reported from 0 to 360,
    // so 100 degrees clockwise reads as 260.
    EXPECT_NEAR(wheel->rectT->localEulerAngles().z, 360.0f - wheel->GetAngle(), 0.01f);
    runtime.Step(60);
    EXPECT_EQ(wheel->GetAngle(), 0.0f);

    // A full turn counter-clockwise: −1.
    std::vector<Vector2> round = Arc(359.9f, 9.9f);
    // The path starts a hair left of the top and ends a hair right of it, so it goes almost all
    // the way round without crossing the top. The sweep of nearly 360 degrees is cut off at -200,
    // hence -1.
    round.push_back(OnCircle(0.1f));
    engine::Input::SetMousePosition(round.front());
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    for (const Vector2& p : round) {
        engine::Input::SetMousePosition(p);
        runtime.Step();
    }
    EXPECT_FLOAT_EQ(wheel->GetClampedValue(), -1.0f);
    engine::Input::SetMouseButton(0, false);
    runtime.Step();
}

TEST_F(KitInputSourcesTest, TheTouchControllerDrivesTheBoundCarAndSwitchesItsBrakeLights) {
    CarControl* car = MakeCar();
    // Set to something other than 0, so the check after the first step proves that the controller
    // overwrites the inputs even with no pedal pressed.
    car->motorInput = car->brakeInput = 0.5f;
    auto* touch = GameObject::Create("Controller")->AddComponent<game::VarnMobileController>();
    touch->steering_wheel = MakeSteeringWheel("Outside");
    touch->steering_wheel_inside = MakeSteeringWheel("Inside");
    GameObject* drive = GameObject::Create("D");
    GameObject* reverse = GameObject::Create("R");
    reverse->SetActive(false);
    touch->gearD = drive;
    touch->gearR = reverse;
    touch->car_control = car;
    runtime.Step();
    ExpectInputs(*car, {0, 0, 0});

    touch->GasPressed();
    runtime.Step();
    EXPECT_FLOAT_EQ(car->motorInput, 1.0f);
    touch->GasReleased();
    touch->BrakePressed();
    // Read without a step in between: the press itself switches the lights, and the release below
    // does the same.
    EXPECT_TRUE(car->LightBL->enabled() && car->LightBR->enabled());
    runtime.Step();
    ExpectInputs(*car, {0, 0, 1});
    touch->BrakeReleased();
    EXPECT_FALSE(car->LightBL->enabled() || car->LightBR->enabled());
    runtime.Step();
    EXPECT_FLOAT_EQ(car->brakeInput, 0.0f);

    // Each click moves away from the gear in the handler's name: GearRClick shows the drive object
    // and selects gear 1, GearDClick shows the reverse object and selects -1.
    touch->GearRClick();
    EXPECT_TRUE(drive->activeSelf());
    EXPECT_FALSE(reverse->activeSelf());
    EXPECT_EQ(car->gearInput, 1);
    touch->GearDClick();
    EXPECT_FALSE(drive->activeSelf());
    EXPECT_TRUE(reverse->activeSelf());
    EXPECT_EQ(car->gearInput, -1);

    // W and S are the gas and brake buttons.
    runtime.Press(KeyCode::W);
    runtime.Step(2);
    EXPECT_TRUE(touch->gas_pressed);
    EXPECT_FLOAT_EQ(car->motorInput, 1.0f);
    runtime.Release(KeyCode::W);
    runtime.Press(KeyCode::S);
    runtime.Step(2);
    EXPECT_FALSE(touch->gas_pressed);
    EXPECT_TRUE(touch->brake_pressed && car->LightBL->enabled());
    runtime.Release(KeyCode::S);
    runtime.Step();
    EXPECT_FALSE(touch->brake_pressed || car->LightBL->enabled());
    EXPECT_EQ(car->handbrakeInput, 0.0f);
    EXPECT_EQ(car->gearInput, -1);  // never changed on its own

    // The chosen wheel widget steers, even while the other one is being turned.
    touch->steering_wheel_inside->wheelAngle = -100.0f;
    touch->outsideSteer = false;
    touch->steering_wheel->wheelBeingHeld = true;
    touch->steering_wheel->wheelAngle = 150.0f;
    runtime.Step();
    // The inside wheel is not held, so it may already be turning back: one frame takes off about
    // 3.3 degrees, and -96.7 / 200 is about -0.48. The bound of -0.4 allows for that.
    EXPECT_LT(car->steerInput, -0.4f);
    touch->outsideSteer = true;
    runtime.Step();
    // The outside wheel is marked as held and therefore stays at 150, which gives exactly 150 /
    // 200 = 0.75.
    EXPECT_FLOAT_EQ(car->steerInput, 0.75f);
}

TEST_F(KitInputSourcesTest, OfTwoActiveSourcesTheOneThatRunsLastWins) {
    for (bool touchFirst : {false, true}) {
        SCOPED_TRACE(touchFirst ? "touch controller first" : "buttons first");
        runtime.LoadScene("empty");
        game::VarnMobileController* touch = nullptr;
        // The order in which the two components are created is the only difference between the
        // passes, and it decides which of them writes to the car last.
        if (touchFirst) touch = GameObject::Create("Controller")->AddComponent<game::VarnMobileController>();
        CarControl* car = MakeCar();
        auto* buttons = car->gameObject()->AddComponent<game::CarExternalInput>();
        if (!touchFirst) touch = GameObject::Create("Controller")->AddComponent<game::VarnMobileController>();
        touch->car_control = car;
        runtime.Step();
        buttons->gasOnPress();  // standing: gear 1, motor 1
        touch->BrakePressed();  // brake 1, and a positive motor input back to 0
        runtime.Step();
        if (touchFirst) {
            // The buttons write last and replace the brake and throttle set by the touch
            // controller. In the other order the touch controller clears the throttle and brakes,
            // while gear 1 remains from the buttons because it does not write the gear on its own.
            ExpectInputs(*car, {1, 1, 0});
        } else {
            ExpectInputs(*car, {1, 0, 1});
        }
    }
}

}  // namespace
}  // namespace game_test
