/*
 * Checks that a press reaches the driven vehicle within one frame, whichever of the vehicle and
 * its input component was created first. Each case builds a scene with two pedals in one of the
 * two orders, lets it settle, presses a key or a pedal and steps a single frame. The truck is
 * judged by the torque on its first wheel, the kit car by its motor and brake inputs. All input is
 * released at the end of each case.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ActionButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/KitActions.h"
#include "game/vehicle/kit/VarnMobileController.h"
#include "game/vehicle/truck/InputSystem.h"
#include "game/vehicle/truck/TruckActions.h"
#include "tests/game/vehicle/FloatingTruck.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::KeyCode;
using engine::Vector2;
using game::InputSystem;

// Whether the driven vehicle or its input was enabled first: it decides which one's Update runs first.
enum class Order { VehicleFirst, InputFirst };

// Screen points of the two pedals. They lie 300 to the right and left of the centre, which is
// (640, 360) at the default resolution: 640 + 300 = 940 and 640 - 300 = 340. Moving a pedal in
// AddPedals means changing these too.
const Vector2 kGasButton(940, 360);
const Vector2 kBrakeButton(340, 360);

// How a case presses: a key, or the left mouse button over an on-screen button.
struct Press {
    // None means that the press is made with the pointer; with a key set, the pointer is ignored.
    KeyCode key = KeyCode::None;
    Vector2 pointer;
};

// The screen's two pedals, each holding its action as the game's own HUDs have them.
void AddPedals(std::string_view gas, std::string_view brake) {
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    const auto pedal = [canvas](const char* name, Vector2 fromCentre, std::string_view action) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Passing false keeps the local values instead of the world position, so the offset set
        // below counts from the canvas.
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition(fromCentre);
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::ActionButton>()->action = action;
    };
    pedal("Gas", {300, 0}, gas);
    pedal("Brake", {-300, 0}, brake);
}

class DriveInputFrameTest : public engine_test::HeadlessFixture {
protected:
    DriveInputFrameTest() {
        // The press points are fixed pixels, so another resolution would move the pedals away from
        // under them.
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    // Only presses and never releases. The caller has to reset the input before the next case.
    void Hold(const Press& press) {
        if (press.key != KeyCode::None) {
            runtime.Press(press.key);
            return;
        }
        engine::Input::SetMousePosition(press.pointer);
        engine::Input::SetMouseButton(0, true);
    }
};

TEST_F(DriveInputFrameTest, AKeyAndAnOnScreenButtonReachTheTrucksWheelsInTheFrameOfThePressWhateverWasEnabledFirst) {
    // Names the wheel value that a case compares, since a brake can appear either as negative
    // motor torque or as brake torque.
    enum class Reads { Throttle, BrakeTorque };
    struct Case {
        const char* what;
        InputSystem::InputType type;
        Press press;
        Reads reads;
        float expected;
    };
    using Type = InputSystem::InputType;
    constexpr float kPower = FloatingTruck::kMotorPower;
    // The same key can act differently by control type: Space gives brake torque under Mobile but
    // full reverse throttle under Keyboard. S and the BRAKE button reverse the motor as well.
    const Case cases[] = {
        {"W", Type::Mobile, {KeyCode::W, {}}, Reads::Throttle, kPower},
        {"the up arrow", Type::Mobile, {KeyCode::UpArrow, {}}, Reads::Throttle, kPower},
        {"the GAS button", Type::Mobile, {KeyCode::None, kGasButton}, Reads::Throttle, kPower},
        {"S", Type::Mobile, {KeyCode::S, {}}, Reads::Throttle, -kPower},
        {"the BRAKE button", Type::Mobile, {KeyCode::None, kBrakeButton}, Reads::Throttle, -kPower},
        {"Space", Type::Mobile, {KeyCode::Space, {}}, Reads::BrakeTorque, FloatingTruck::kBrakingTorque},
        {"W by the keyboard's axis", Type::Keyboard, {KeyCode::W, {}}, Reads::Throttle, kPower},
        {"Space by the keyboard", Type::Keyboard, {KeyCode::Space, {}}, Reads::Throttle, -kPower},
    };
    for (const Order order : {Order::VehicleFirst, Order::InputFirst}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (order == Order::VehicleFirst ? ", truck first" : ", input first"));
            // Lives outside the scene builder, which fills it by reference during LoadScene, so
            // the wheel can still be read afterwards.
            FloatingTruck truck;
            runtime.RegisterScene("track", [&truck, &c, order] {
                // Exactly one of the two Build calls runs. Its place before or after the
                // InputSystem sets the order under test.
                if (order == Order::VehicleFirst) truck = FloatingTruck::Build();
                engine::GameObject::Create("Controls")->AddComponent<InputSystem>()->controllType = c.type;
                AddPedals(game::truck_actions::kThrottle, game::truck_actions::kBrake);
                if (order == Order::InputFirst) truck = FloatingTruck::Build();
            });
            runtime.LoadScene("track");
            runtime.Step(2);  // the input finds the truck at the end of its first frame
            // Without this check, torque left over from before the press could pass for its
            // effect.
            ASSERT_EQ(truck.wheel(0).motorTorque, 0.0f);

            Hold(c.press);
            // Just one frame: if the vehicle read its input before the press was taken in, the
            // value would still be 0 here.
            runtime.Step();
            const engine::WheelCollider& wheel = truck.wheel(0);
            EXPECT_FLOAT_EQ(c.reads == Reads::Throttle ? wheel.motorTorque : wheel.brakeTorque, c.expected);
            // Lets go of the key or mouse button, which would otherwise still be held in the next
            // case and break its zero check.
            engine::Input::ResetAll();
        }
    }
}

// Unlike the truck, the kit car keeps gas and brake apart: S gives a brake input of 1 and leaves
// the motor at 0 instead of making it negative.
TEST_F(DriveInputFrameTest, AKeyAndAnOnScreenButtonReachTheKitCarInTheFrameOfThePressWhateverWasEnabledFirst) {
    struct Case {
        const char* what;
        Press press;
        float motor, brake;
    };
    const Case cases[] = {
        {"W", {KeyCode::W, {}}, 1.0f, 0.0f},
        {"the GAS button", {KeyCode::None, kGasButton}, 1.0f, 0.0f},
        {"S", {KeyCode::S, {}}, 0.0f, 1.0f},
        {"the BRAKE button", {KeyCode::None, kBrakeButton}, 0.0f, 1.0f},
    };
    for (const Order order : {Order::VehicleFirst, Order::InputFirst}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (order == Order::VehicleFirst ? ", car first" : ", input first"));
            game::CarControl* car = nullptr;
            runtime.RegisterScene("level", [&car, order] {
                const auto makeCar = [&car] {
                    engine::GameObject* object = engine::GameObject::Create("Car");
                    // The scene has no ground, so gravity is off to keep the car from falling.
                    object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
                    car = object->AddComponent<game::CarControl>();
                };
                if (order == Order::VehicleFirst) makeCar();
                auto* touch = engine::GameObject::Create("HUDController")->AddComponent<game::VarnMobileController>();
                AddPedals(game::kit_actions::kGas, game::kit_actions::kBrake);
                if (order == Order::InputFirst) makeCar();
                // Linked last, because in the input-first order the car does not exist until the
                // line above has run.
                touch->car_control = car;
            });
            runtime.LoadScene("level");
            // One frame is enough here: the controller is handed its car directly, while the
            // truck's input first has to find its vehicle.
            runtime.Step();

            Hold(c.press);
            runtime.Step();
            EXPECT_EQ(car->motorInput, c.motor);
            EXPECT_EQ(car->brakeInput, c.brake);
            engine::Input::ResetAll();
        }
    }
}

}  // namespace
}  // namespace game_test
