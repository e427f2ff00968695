#include "game/cameras/LensFlareSensor.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {
namespace {

// Where on a curve a value lies in its range. A range of zero or less holds nothing, so every value lies at its
// end: the curve stays finite even for a camera standing on the flare.
float Share(float value, float range) { return range > 0 ? value / range : 1.0f; }

}  // namespace

void LensFlareSensor::Start() {
    if (!cam) cam = engine::Camera::main();
    flare = GetComponent<engine::LensFlare>();
    light = GetComponent<engine::Light>();
    if (flare) {
        maxBrightness = flare->brightness;
    } else if (light) {
        maxBrightness = light->intensity;
    }
}

void LensFlareSensor::FixedUpdate() {
    if (!cam || (!flare && !light)) return;
    const engine::Vector3 d = cam->transform()->position() - transform()->position();
    const float a = decayDistance.Evaluate(Share(d.magnitude(), maxDistance));
    const float b =
        angleValid ? decayAngle.Evaluate(Share(engine::Vector3::Angle(d, transform()->forward()), maxAngle)) : 1.0f;
    const float brightness = a * b * maxBrightness;
    if (flare) {
        flare->brightness = brightness;
    } else {
        light->intensity = brightness;
    }
}

}  // namespace game
