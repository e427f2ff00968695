#include "game/vehicle/kit/debug/CarMain.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Vector3;

struct Pedals {
    float fwd, back;  // 0 … 1 and −1 … 0
};

struct Motion {
    float forward, right, turn;
};

Motion Measure(const CarControl& car) {
    const engine::Rigidbody* body = car.GetComponent<engine::Rigidbody>();
    if (!body) return {0.0f, 0.0f, 0.0f};
    const Vector3 v = body->velocity();
    return {Vector3::Dot(v, car.transform()->forward()), Vector3::Dot(v, car.transform()->right()),
            body->angularVelocity().magnitude()};
}

// Gear changes only while standing or rolling straight, so the back pedal brakes before it reverses.
int ShiftWhenReleased(int gear, const Pedals& p, const Motion& m, float g) {
    const bool pedal = p.fwd > 0.0f || p.back < 0.0f;
    if (m.forward * m.forward < g) {
        if (p.back < 0.0f) gear = -1;
        if (p.fwd > 0.0f) gear = 1;
    } else if (m.right * m.right < g && m.turn < g) {
        if (m.forward > 0.0f && gear <= 0 && pedal) gear = 1;
        if (m.forward < 0.0f && gear >= 0 && pedal) gear = -1;
    }
    return gear;
}

}  // namespace

bool CarMain::SendInput(CarControl& Car, bool reverseRequiresStop, bool brakeRelease) {
    const float g = GEARSPEEDMIN;
    const float vertical = engine::Input::GetAxis("Vertical");
    const float steer = Mathf::Clamp(engine::Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    const Pedals p{Mathf::Clamp(vertical, 0.0f, 1.0f), Mathf::Clamp(vertical, -1.0f, 0.0f)};
    const float hb = Mathf::Clamp(engine::Input::GetAxis("Jump"), 0.0f, 1.0f);
    const Motion m = Measure(Car);

    int gear = Car.gearInput;
    float motor = 0.0f, brake = 0.0f;
    bool release = false;
    if (!reverseRequiresStop) {
        gear = 1;
        if (m.forward > g) {
            motor = p.fwd;
            brake = -p.back;
        } else if (-p.back > g) {
            gear = -1;
            motor = -p.back;
        } else if (p.back == 0.0f && p.fwd > g) {
            motor = p.fwd;
        }
    } else {
        const bool standingReleased = p.back == 0.0f && p.fwd == 0.0f && m.forward * m.forward < g;
        if (standingReleased) gear = 0;
        if (standingReleased || brakeRelease) {
            release = true;
            gear = ShiftWhenReleased(gear, p, m, g);
        }
        if (gear >= 0) {
            motor = p.fwd;
            brake = -p.back;
        } else {
            // In reverse the pedals swap.
            motor = -p.back;
            brake = p.fwd;
        }
        if (brake > 0.0f) release = false;
    }
    Car.steerInput = steer;
    Car.motorInput = motor;
    Car.brakeInput = brake;
    Car.handbrakeInput = hb;
    Car.gearInput = gear;
    return release;
}

}  // namespace game
