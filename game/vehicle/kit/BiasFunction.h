#pragma once

namespace game {

// The bias curve that anti-roll bars and debug graphs share: 0 at 0, 1 at 1, bent by a bias in 0..1 (0.5 is a
// straight line). The caller keeps the cache of the last exponent computed and the bias it belongs to.
struct BiasCache {
    float& lastBias;
    float& lastExponent;

    // For x in 0..1.
    float Raw(float x, float bias);
    // Symmetric about 0 and about the middle: biases above 0.5 bend the other way; x keeps its sign.
    float Bias(float x, float bias);
};

}  // namespace game
