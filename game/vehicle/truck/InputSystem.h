#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/ActionReader.h"
#include "engine/input/ActionWatch.h"
#include "game/vehicle/truck/OffroadCarController.h"
#include "game/vehicle/truck/TruckActions.h"

namespace game {

// Turns the keyboard or the on-screen driving buttons into one Move of the scene's truck per frame, before any
// Update, so the truck drives on it in the same frame. The public handlers take the press and release of the
// truck's actions, which the buttons and their keys hold.
class InputSystem : public engine::Behaviour {
public:
    enum class InputType : int { Keyboard = 0, Mobile = 1 };

    // Steer units per second of the on-screen buttons' ramp.
    static constexpr float kSteerRate = 6.0f;

    InputType controllType = InputType::Keyboard;
    float accelSensibility = 10;
    float accelSmooth = 0.5f;

    void Throttle() { motorInput = 1.0f; }
    void ThrottleRelease();
    // true: the right button, false: the left one.
    void Steer(bool state);
    void SteerRelease();
    void Brake(bool state) { handBrake = state; }
    void NextCamera() {}

protected:
    void Awake() override { truck_actions::Bind(); }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine FindController();
    // Once a frame, from the action reader.
    void ReadInput();
    void ReadButtons();
    void ReadKeyboard();
    void RampSteering();

    engine::Ref<OffroadCarController> controller;
    float motorInput = 0;
    float steerInput = 0;
    bool handBrake = false;
    bool leftPressed = false;
    bool rightPressed = false;

    engine::ActionReader reader_;
    engine::ActionWatch left_{truck_actions::kSteerLeft};
    engine::ActionWatch right_{truck_actions::kSteerRight};
    engine::ActionWatch brake_{truck_actions::kBrake};
    engine::ActionWatch throttle_{truck_actions::kThrottle};
};

}  // namespace game
