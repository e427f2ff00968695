#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

// Front-end A's chase camera: trails the target at a fixed horizontal distance, its heading and height
// following the target's with damping; pitch and roll never reach it.
class SmoothFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    // Look point relative to the target, in the target's heading frame.
    engine::Vector3 offset;

protected:
    void Update() override;
};

}  // namespace game
