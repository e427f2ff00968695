/*
 * Gathers mouse input into a wanted yaw, pitch and distance, then eases the rotation and the used
 * distance towards them. Start takes the angles from the current pose, so the orbit begins where
 * the camera already looks.
 */
#include "game/cameras/CamMouseOrbit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CamAngles.h"

namespace game {

using engine::Input;
using engine::Mathf;

float CamMouseOrbit::ClampAngle(float a, float min, float max) { return cam_angles::ClampAngle(a, min, max); }

void CamMouseOrbit::Start() {
    dist = distance;
    const engine::Vector3 angles = transform()->eulerAngles();
    x = angles.y;
    y = angles.x;
    // Otherwise physics could turn the camera against the orbit.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void CamMouseOrbit::LateUpdate() {
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    x += Input::GetAxis("Mouse X") * static_cast<float>(xSpeed);
    y -= Input::GetAxis("Mouse Y") * ySpeed;
    distance -= Input::GetAxis("Mouse ScrollWheel") * distSpeed;
    // Only pitch is limited; yaw may grow past a full turn.
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    distance = Mathf::Clamp(distance, distMinLimit, distMaxLimit);
    dist = Mathf::Lerp(dist, distance, distDamping * dt);
    engine::Transform& self = *transform();
    const engine::Quaternion rotation =
        engine::Quaternion::Slerp(self.rotation(), engine::Quaternion::Euler(y, x, 0.0f), orbitDamping * dt);
    // The offset uses the eased rotation, so the target stays centred even while the camera lags
    // behind the mouse.
    self.SetPositionAndRotation(rotation * engine::Vector3{0.0f, 0.0f, -dist} + target->position(), rotation);
}

}  // namespace game
