#pragma once

namespace engine {

// A wheel's suspension: spring rate (N/m), damper rate (N·s/m) and the rest point along the suspension
// distance (0 fully compressed, 1 fully extended).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

}  // namespace engine
