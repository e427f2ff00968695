#include "game/vehicle/kit/BiasFunction.h"

#include <cmath>

namespace game {
namespace {

constexpr float kLinearBias = 0.5f;
constexpr float kMinusInverseLn2 = -1.4427f;

}  // namespace

float BiasCache::Raw(float x, float bias) {
    if (x <= 0.0f) return 0.0f;
    if (x >= 1.0f) return 1.0f;
    // The plain cases come before the cache, which so only ever answers for a bias it computed.
    if (bias <= 0.0f) return 0.0f;
    if (bias >= 1.0f) return 1.0f;
    if (bias == kLinearBias) return x;
    if (bias != lastBias) {
        lastExponent = std::log(bias) * kMinusInverseLn2;
        lastBias = bias;
    }
    return std::pow(x, lastExponent);
}

float BiasCache::Bias(float x, float bias) {
    const float a = std::fabs(x);
    const float r = bias <= kLinearBias ? Raw(a, bias) : 1.0f - Raw(1.0f - a, 1.0f - bias);
    return x < 0.0f ? -r : r;
}

}  // namespace game
