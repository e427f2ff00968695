/*
 * Each frame the current mode selects one of two ways to place the camera. The orbit modes add
 * mouse input to a wanted yaw, pitch and distance, ease the camera towards them, and set it back
 * from the target along the eased rotation. The point modes copy a point's position and aim at the
 * target. The wanted values stay untouched while a point mode runs, so a return to orbiting
 * resumes from them.
 */
#include "game/cameras/OffroadCameraController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace game {
namespace {

using engine::Mathf;

constexpr float kMinPitch = 0;
constexpr float kMaxPitch = 70;
constexpr float kDistanceRate = 7;
constexpr float kRotationRate = 6;

}  // namespace

void OffroadCameraController::Update() {
    switch (camType) {
        case CamType::Free: Orbit(false); break;
        case CamType::Rotating: Orbit(true); break;
        case CamType::Point1: StandAt(Point1.get()); break;
        case CamType::Point2: StandAt(Point2.get()); break;
        case CamType::Point3: StandAt(Point3.get()); break;
    }
}

void OffroadCameraController::Orbit(bool turntable) {
    if (!Target) return;
    const float dt = engine::Time::deltaTime();
    if (engine::Input::GetMouseButton(0)) {
        rotX += engine::Input::GetAxis("Mouse X") * MouseSpeed;
        rotY -= engine::Input::GetAxis("Mouse Y") * MouseSpeed;
    }
    if (turntable) rotX += dt * RotatingSpeed;
    rotY = Mathf::Clamp(rotY, kMinPitch, kMaxPitch);
    DistanceCam = Mathf::Clamp(DistanceCam - engine::Input::GetAxis("Mouse ScrollWheel") * MouseScrollSpeed,
                               MinDistance, MaxDistance);
    // The share covered grows with the frame time: a frame of 0.02 s closes 14% of the remaining
    // gap.
    DistanceCam1 = Mathf::Lerp(DistanceCam1, DistanceCam, dt * kDistanceRate);

    engine::Transform* self = transform();
    const engine::Quaternion rotation =
        engine::Quaternion::Slerp(self->rotation(), engine::Quaternion::Euler(rotY, rotX, 0.0f), dt * kRotationRate);
    // The offset uses the eased rotation, not the wanted one, so the target stays centred while
    // the camera is still catching up.
    self->SetPositionAndRotation(Target->position() + rotation * engine::Vector3(0.0f, 0.0f, -DistanceCam1), rotation);
}

void OffroadCameraController::StandAt(const engine::Transform* point) {
    if (!point) return;
    transform()->SetPosition(point->position());
    if (Target) transform()->LookAt(Target.get());
}

}  // namespace game
