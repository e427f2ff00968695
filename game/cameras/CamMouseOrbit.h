#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Kit camera mode 2: orbits the target with the mouse, pitch and distance within limits, both damped.
class CamMouseOrbit : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 0.0f;
    int xSpeed = 0;
    float ySpeed = 0.0f, distSpeed = 0.0f;
    float yMinLimit = 0.0f, yMaxLimit = 0.0f, distMinLimit = 0.0f, distMaxLimit = 0.0f;
    float orbitDamping = 0.0f, distDamping = 0.0f;

    static float ClampAngle(float a, float min, float max);
    float orbitX() const { return x; }
    float orbitY() const { return y; }
    float currentDistance() const { return dist; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float x = 0.0f, y = 0.0f, dist = 0.0f;
};

}  // namespace game
