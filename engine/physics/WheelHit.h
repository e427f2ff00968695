#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// A wheel's ground contact of the last physics step.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    // Suspension load, newtons.
    float force = 0.0f;
    // Surface speed minus ground speed along forwardDir, m/s.
    float forwardSlip = 0.0f;
    // Ground speed along sidewaysDir, m/s.
    float sidewaysSlip = 0.0f;
    Ref<Collider> collider;
};

}  // namespace engine
