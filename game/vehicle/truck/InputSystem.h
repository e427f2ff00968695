#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/vehicle/truck/OffroadCarController.h"

namespace game {

// Turns the keyboard or the on-screen driving buttons into one Move of the scene's truck per frame. The
// public handlers are bound to the buttons' press and release events.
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
    void Start() override;
    void Update() override;

private:
    engine::Routine FindController();
    void ReadKeyboard();
    void RampSteering();

    engine::Ref<OffroadCarController> controller;
    float motorInput = 0;
    float steerInput = 0;
    bool handBrake = false;
    bool leftPressed = false;
    bool rightPressed = false;
};

}  // namespace game
