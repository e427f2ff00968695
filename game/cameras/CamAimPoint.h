#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game::cam_aim {

// Where the look-at modes aim: the target's rigid-body centre of mass in world space, else its position.
engine::Vector3 WorldCenterOfMass(const engine::Transform& target);

}  // namespace game::cam_aim
