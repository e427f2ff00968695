/*
 * Turns held buttons and keys into steering, throttle, brake and gear for the car controller.
 * While the component is enabled, the action reader calls ReadInput, which first polls the four
 * action watches so that their callbacks update the pressed flags. It then combines those flags
 * with the car's forward speed and writes the result to the controller. The steering value carries
 * over between frames, while the gear and pedals are worked out afresh each time.
 */
#include "game/vehicle/kit/CarExternalInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"

namespace game {
namespace {

// Steering travel per second while a side is held, and back to the middle when none is.
constexpr float kSteerRate = 6.0f;

}  // namespace

void CarExternalInput::Awake() {
    kit_actions::Bind();
    m_CarControl = GetComponent<CarControl>();
}

void CarExternalInput::OnEnable() {
    reader_.Start([this] { ReadInput(); });
}

void CarExternalInput::OnDisable() { reader_.Stop(); }

void CarExternalInput::Start() { Car = GetComponent<CarControl>(); }

void CarExternalInput::ShowBrakeLights(bool shown) {
    if (right_far) right_far->SetActive(shown);
    if (left_far) left_far->SetActive(shown);
}

void CarExternalInput::brakeOnPress() {
    brakePressed = true;
    ShowBrakeLights(true);
}

void CarExternalInput::brakeOnRelease() {
    brakePressed = false;
    ShowBrakeLights(false);
}

void CarExternalInput::ProcessKey() {
    gas_.Poll([this] { gasOnPress(); }, [this] { gasOnRelease(); });
    brake_.Poll([this] { brakeOnPress(); }, [this] { brakeOnRelease(); });
    left_.Poll([this] { leftOnPress(); }, [this] { leftOnRelease(); });
    right_.Poll([this] { rightOnPress(); }, [this] { rightOnRelease(); });
}

void CarExternalInput::ReadInput() {
    ProcessKey();
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    // Signed speed along the car's nose: rolling backwards is negative, and a car without a body
    // counts as standing.
    const float vF = body ? engine::Vector3::Dot(body->velocity(), transform()->forward()) : 0.0f;
    const float gas = gasPressed ? 1.0f : 0.0f;
    const float brake = brakePressed ? 1.0f : 0.0f;

    const float step = kSteerRate * engine::Time::deltaTime();
    if (leftPressed && !rightPressed) {
        if (horizontal > -1.0f) horizontal -= step;
    } else if (rightPressed && !leftPressed) {
        if (horizontal < 1.0f) horizontal += step;
    } else {
        // Holding both sides also lands here, so opposite inputs straighten the wheels instead of
        // favouring one.
        horizontal = engine::Mathf::MoveTowards(horizontal, 0.0f, step);
    }

    int gear = 1;
    float motor = 0.0f, pedal = 0.0f;
    // With the default 0.2, braking at 5 m/s gives pedal 1 in gear 1. At 0.1 m/s the same button
    // gives gear -1 with motor 1 and no pedal, and it wins over the gas if both are held.
    if (vF > GEARSPEEDMIN) {
        motor = gas;
        pedal = brake;
    } else if (brakePressed) {
        gear = -1;
        motor = 1.0f;
    } else if (gasPressed) {
        motor = 1.0f;
    }
    if (Car) Car->gearInput = gear;
    if (!m_CarControl) return;
    m_CarControl->steerInput = horizontal;
    m_CarControl->motorInput = motor;
    m_CarControl->brakeInput = pedal;
    m_CarControl->handbrakeInput = 0.0f;
}

}  // namespace game
