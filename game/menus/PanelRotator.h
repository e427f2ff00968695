#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Wobbles its object about its z axis for a moment after each Shake, to draw the eye.
class PanelRotator : public engine::Behaviour {
public:
    static constexpr float kShakeIntensity = 25.08f;

    float shakeSmoothTimeCoeff = 20;
    float shakeDecay = 40.18f;
    float shakeIntensity = 0;
    float oldShakeZ = 0;
    engine::Ref<engine::Transform> trans;

    void Shake() { shakeIntensity = kShakeIntensity; }

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
