#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

namespace game {

// One driven wheel of an OffroadCarController; filled in by the truck template.
struct Offroad_Wheel {
    engine::Ref<engine::WheelCollider> wheelCollider;
    bool Steering = false;
    // What the wheel collider reported after the controller's last update.
    float brakeTorq = 0;
};

}  // namespace game
