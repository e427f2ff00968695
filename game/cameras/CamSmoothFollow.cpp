/*
 * Follows behind the target at a fixed horizontal distance while yaw and height are eased. The
 * heading comes from the smoothed travel direction or, without followVelocity, from the target's
 * own yaw. lastPos and currentVelocity carry over between frames; reset starts them afresh.
 */
#include "game/cameras/CamSmoothFollow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float kInitialSpeed = 2.0f;
// Slower than this the heading stays as it is, so a standing or creeping car does not swing the camera.
constexpr float kFollowSpeed = 1.0f;

Vector3 AimPoint(const engine::Transform& target) {
    const engine::Rigidbody* body = target.GetComponent<engine::Rigidbody>();
    if (!body) return target.position();
    // TransformPoint applies the scale again, so it is divided out first: at scale 2, an offset of
    // 1 is passed as 0.5 and ends up 1 unit away.
    const Vector3 com = body->centerOfMass(), scale = target.localScale();
    return target.TransformPoint({com.x / scale.x, com.y / scale.y, com.z / scale.z});
}

}  // namespace

void CamSmoothFollow::LateUpdate() {
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 targetPos = target->position();
    if (reset) {
        // Makes this frame's measured speed zero, so a jump of the target isn't taken for motion.
        lastPos = targetPos;
        wantedRotationAngle = target->eulerAngles().y;
        currentVelocity = target->forward() * kInitialSpeed;
        reset = false;
    }
    // A paused frame moves nothing and says nothing about the velocity.
    if (dt > 0.0f) {
        Vector3 v = (targetPos - lastPos) / dt;
        // Climbing or falling must not count as travel.
        v.y = 0.0f;
        if (v.magnitude() > kFollowSpeed) {
            currentVelocity = Vector3::Lerp(currentVelocity, v, velocityDamping * dt);
            // Yaw is measured from +z towards +x: velocity (1, 0, 0) gives 90 degrees.
            wantedRotationAngle = std::atan2(currentVelocity.x, currentVelocity.z) * Mathf::Rad2Deg;
        }
    }
    lastPos = targetPos;
    if (!followVelocity) wantedRotationAngle = target->eulerAngles().y;

    engine::Transform& self = *transform();
    const float yaw = Mathf::LerpAngle(self.eulerAngles().y, wantedRotationAngle, rotationDamping * dt);
    const float y = Mathf::Lerp(self.position().y, targetPos.y + height, heightDamping * dt);
    Vector3 position = targetPos - engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward * distance;
    // Replaces the target's height with the eased one before the camera is placed; LookAt then
    // aims from the final position.
    position.y = y;
    self.SetPosition(position);
    self.LookAt(AimPoint(*target) + Vector3::up * (height * targetHeightRatio));
}

}  // namespace game
