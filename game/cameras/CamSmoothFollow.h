#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

// Kit camera mode 1, the chase view: trails the target at a distance, its heading damped toward the target's
// direction of travel (or its nose), its height toward the target's plus `height`.
class CamSmoothFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float targetHeightRatio = 0.5f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    bool followVelocity = true;
    float velocityDamping = 5.0f;
    // Set: the next frame starts afresh from the target's heading.
    bool reset = true;

    float wantedAngle() const { return wantedRotationAngle; }

protected:
    void LateUpdate() override;

private:
    engine::Vector3 lastPos;
    engine::Vector3 currentVelocity;
    float wantedRotationAngle = 0.0f;
};

}  // namespace game
