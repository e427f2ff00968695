/*
 * Each frame a look point is taken from the target's position and heading, the camera's own yaw
 * and height are eased towards the wanted ones, and the camera is set behind that point and aimed
 * at it.
 */
#include "game/cameras/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace game {
namespace {

engine::Quaternion Heading(float yaw) { return engine::Quaternion::Euler(0.0f, yaw, 0.0f); }

}  // namespace

void SmoothFollow::Update() {
    if (!target) return;
    const float wantedYaw = target->eulerAngles().y;
    const engine::Vector3 lookPoint = target->position() + Heading(wantedYaw) * offset;
    const float wantedHeight = lookPoint.y + height;

    engine::Transform* self = transform();
    const float dt = engine::Time::deltaTime();
    // LerpAngle goes the short way round: from 350 to 10 degrees it turns 20 forward, not 340
    // back.
    const float currentYaw = engine::Mathf::LerpAngle(self->eulerAngles().y, wantedYaw, rotationDamping * dt);
    const float currentHeight = engine::Mathf::Lerp(self->position().y, wantedHeight, heightDamping * dt);

    engine::Vector3 position = lookPoint - Heading(currentYaw) * engine::Vector3::forward * distance;
    position.y = currentHeight;
    self->SetPosition(position);
    self->LookAt(lookPoint);
}

}  // namespace game
