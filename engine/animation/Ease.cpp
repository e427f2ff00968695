/*
 * Maps clamped progress to an eased value with closed-form curves; every curve starts at 0 and
 * ends at 1, up to float rounding.
 */
#include "engine/animation/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// The usual overshoot of the back curves (about 10 %).
constexpr float kBackOvershoot = 1.70158f;

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // The two halves mirror each other around 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return OutCubic(t);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * InCubic(t) : 1.0f - 4.0f * InCubic(1.0f - t);
        case Ease::InBack: return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        // With u running from -1 to 0, the start works out as -(kBackOvershoot + 1) +
        // kBackOvershoot + 1 = 0.
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI * 0.5f);
        case Ease::OutSine: return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * Mathf::PI));
    }
    // Reached only by a value that matches no enumerator, which then eases linearly.
    return t;
}

}  // namespace engine
