#include "game/vehicle/truck/InputSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/math/Mathf.h"

namespace game {

void InputSystem::OnEnable() {
    reader_.Start([this] { ReadInput(); });
}

void InputSystem::Start() { StartRoutine(FindController()); }

void InputSystem::OnDisable() { reader_.Stop(); }

engine::Routine InputSystem::FindController() {
    // The level spawns its truck while the scene wakes; by the end of the first frame it is there.
    co_await engine::Wait::EndOfFrame();
    controller = engine::GameObject::FindObjectOfType<OffroadCarController>();
}

void InputSystem::ThrottleRelease() {
    if (controllType == InputType::Mobile) motorInput = 0.0f;
}

void InputSystem::Steer(bool state) {
    if (state)
        rightPressed = true;
    else
        leftPressed = true;
}

void InputSystem::SteerRelease() {
    if (controllType != InputType::Mobile) return;
    leftPressed = false;
    rightPressed = false;
}

void InputSystem::ReadInput() {
    ReadButtons();
    if (!controller) return;
    if (controllType == InputType::Keyboard)
        ReadKeyboard();
    else if (controllType == InputType::Mobile)
        RampSteering();
    controller->Move(motorInput, steerInput, handBrake);
}

void InputSystem::ReadButtons() {
    using Change = engine::ActionWatch::Change;
    const Change left = left_.Poll(), right = right_.Poll(), brake = brake_.Poll(), throttle = throttle_.Poll();
    // Releases first: one steer button let go and the other pressed in the same frame leaves the new one held.
    if (left == Change::Released || right == Change::Released) SteerRelease();
    if (brake == Change::Released) Brake(false);
    if (throttle == Change::Released) ThrottleRelease();
    if (left == Change::Pressed) Steer(false);
    if (right == Change::Pressed) Steer(true);
    if (brake == Change::Pressed) Brake(true);
    if (throttle == Change::Pressed) Throttle();
}

void InputSystem::ReadKeyboard() {
    const float vertical = engine::Input::GetAxis("Vertical");
    motorInput = vertical > 0.0f ? 1.0f : 0.0f;
    steerInput = engine::Input::GetAxis("Horizontal");
    handBrake = engine::InputActions::Held(truck_actions::kHandBrake) || vertical < 0.0f;
}

void InputSystem::RampSteering() {
    // One step a frame: the ramp tests before it adds, so it may end one step past full lock.
    const float step = kSteerRate * engine::Time::deltaTime();
    if (leftPressed && !rightPressed) {
        if (steerInput > -1.0f) steerInput -= step;
    } else if (rightPressed && !leftPressed) {
        if (steerInput < 1.0f) steerInput += step;
    } else {
        steerInput = engine::Mathf::MoveTowards(steerInput, 0.0f, step);
    }
}

}  // namespace game
