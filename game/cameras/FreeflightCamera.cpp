/*
 * Each frame turns first and then flies, so movement follows the new heading; flying works without
 * the mouse button.
 */
#include "game/cameras/FreeflightCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

using engine::Input;

constexpr float kPitchLimit = 89.5f;
constexpr int kRightButton = 1;

}  // namespace

void FreeflightCamera::Start() {
    // A body on the camera would otherwise tumble on every bump.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void FreeflightCamera::Update() {
    if (Input::GetMouseButton(kRightButton)) Look();
    Fly();
}

void FreeflightCamera::Look() {
    engine::Transform* self = transform();
    const float yaw = self->localEulerAngles().y + Input::GetAxis("Mouse X") * mouseSensitivityX;
    // The pitch is summed in rotY, not read back from the transform, so the clamp works on a
    // signed angle and stops just short of straight up or down.
    rotY = engine::Mathf::Clamp(rotY + Input::GetAxis("Mouse Y") * mouseSensitivityY, -kPitchLimit, kPitchLimit);
    // Negated because rotY counts up as positive; the zero keeps the camera free of roll.
    self->SetLocalEulerAngles({-rotY, yaw, 0.0f});
}

void FreeflightCamera::Fly() {
    const float speed = Input::GetKey(engine::KeyCode::LeftShift) ? speedFast : speedNormal;
    // Scaled by frame time: 50 units per second over 0.02 seconds gives a step of 1.
    const float step = speed * engine::Time::deltaTime();
    engine::Transform* self = transform();
    const float ahead = Input::GetAxis("Vertical");
    if (ahead != 0)
        self->SetLocalPosition(self->localPosition() + self->localRotation() * engine::Vector3(0, 0, ahead * step));
    const float aside = Input::GetAxis("Horizontal");
    if (aside != 0)
        self->SetLocalPosition(self->localPosition() + self->localRotation() * engine::Vector3(aside * step, 0, 0));
}

}  // namespace game
