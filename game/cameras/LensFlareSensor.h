#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"

namespace game {

// Fades its object's lens flare (or, without one, its light) by the camera's distance and, when `angleValid`,
// by the angle between the camera's direction from it and its own forward.
class LensFlareSensor : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    float maxDistance = 0;
    // Brightness share over distance / maxDistance.
    engine::AnimationCurve decayDistance;
    bool angleValid = false;
    float maxAngle = 0;
    // Brightness share over angle / maxAngle.
    engine::AnimationCurve decayAngle;

    void SetMaxBrightness(float bright) { maxBrightness = bright; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::LensFlare> flare;
    engine::Ref<engine::Light> light;
    float maxBrightness = 0;
};

}  // namespace game
