/*
 * Input changes only the turn rates and a wanted distance. Each Update applies the rates to the
 * rotation, eases the distance, and then places the camera back along its view from the target,
 * which keeps the target centred.
 */
#include "game/cameras/CameraController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace game {
namespace {

using engine::Input;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

constexpr float kDragGain = 0.2f;
constexpr float kPinchGain = 0.01f;
constexpr float kMaxPitch = 60;

}  // namespace

void CameraController::Start() {
    _transform = transform();
    initialRotation = transform()->rotation();
}

void CameraController::Update() {
    const float dt = engine::Time::deltaTime();
    const Vector3 mouse = Input::mousePosition();
    // With canMove off, the rates still decay and the camera still follows its target.
    if (canMove) {
        const int touches = Input::touchCount();
        if (touches == 0 && Input::GetMouseButton(0))
            Steer(Vector2(mouse.x - lastMousePos.x, mouse.y - lastMousePos.y));
        if (touches == 1) Steer(Input::GetTouch(0).deltaPosition);
        if (touches == 2) {
            Pinch();
        } else {
            // Forgets the finger distance, so the next pinch starts measuring afresh instead of
            // jumping.
            _pinchDist = 0;
        }
        Turn(dt);
        targetDistance = Mathf::Clamp(targetDistance + cursorVelocity.z, minDistance, maxDistance);
        distance = Mathf::Lerp(distance, targetDistance, dt * zoomSpeed);
    }
    cursorVelocity.x = Mathf::Lerp(cursorVelocity.x, 0.0f, dt * dampening.x);
    cursorVelocity.y = Mathf::Lerp(cursorVelocity.y, 0.0f, dt * dampening.y);

    // Up to one unit further back when looking along the world's side axis.
    const float side = Mathf::Abs(Vector3::Dot(_transform->forward(), Vector3::right));
    // A side of 0 gives 0, 0.5 gives -0.5 and 1 gives -1, with a smooth start and end.
    const float pullBack = (Mathf::Cos(side * Mathf::PI) - 1.0f) * 0.5f;
    if (target)
        _transform->SetPosition(target->position() + _transform->rotation() * Vector3(0, 0, pullBack - distance));

    cursorVelocity.z = 0;
    // Saved even when no button is down, so a drag starts from the last frame's position.
    lastMousePos = mouse;
}

void CameraController::Steer(Vector2 drag) {
    cursorVelocity.x += drag.x * cursorSpeed.x * kDragGain;
    cursorVelocity.y -= drag.y * cursorSpeed.y * kDragGain;
}

void CameraController::Pinch() {
    const float fingers = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    // Fingers closing from 200 to 150 add half of cursorSpeed.z to the distance.
    if (_pinchDist != 0) targetDistance += cursorSpeed.z * ((_pinchDist - fingers) * kPinchGain);
    _pinchDist = fingers;
    targetDistance = Mathf::Clamp(targetDistance, minDistance, maxDistance);
}

void CameraController::Turn(float dt) {
    _transform->Rotate(Vector3::up, cursorVelocity.x * dt, engine::Space::World);
    const float pitchStep = cursorVelocity.y * dt;
    const float pitch = _transform->eulerAngles().x + pitchStep;
    // A step that would leave the range is dropped whole: at 59 degrees, a step of 2 leaves the
    // pitch at 59.
    if (pitch > 0 && pitch < kMaxPitch) _transform->Rotate(Vector3::right, pitchStep, engine::Space::Self);
}

}  // namespace game
