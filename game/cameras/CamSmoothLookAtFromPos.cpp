/*
 * Turns the camera partway toward the target, then sets its place from `pos` along its own new
 * forward, so it swings round `pos` as it turns.
 */
#include "game/cameras/CamSmoothLookAtFromPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CamAimPoint.h"

namespace game {

using engine::Vector3;

void CamSmoothLookAtFromPos::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void CamSmoothLookAtFromPos::LateUpdate() {
    if (!target) return;
    engine::Transform& self = *transform();
    const Vector3 aim = cam_aim::WorldCenterOfMass(*target);
    const auto look = engine::Quaternion::LookRotation(aim - self.position());
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), look, damping * engine::Time::deltaTime()));
    // Needs the rotation set above: with the defaults the camera stands 10 units back along its
    // view and 2 up.
    if (pos) self.SetPosition(pos->position() + Vector3::up * positionY + self.forward() * positionZ);
}

}  // namespace game
