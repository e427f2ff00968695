/*
 * Looks the body up on each call, so adding or removing a Rigidbody changes the aim point without
 * further setup.
 */
#include "game/cameras/CamAimPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game::cam_aim {

engine::Vector3 WorldCenterOfMass(const engine::Transform& target) {
    const engine::Rigidbody* body = target.GetComponent<engine::Rigidbody>();
    return body ? body->worldCenterOfMass() : target.position();
}

}  // namespace game::cam_aim
