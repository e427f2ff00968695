#pragma once
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <vector>

namespace engine_test {

// A small terrain for the heightfield tests: smooth hills with one spike, 40 m square and 12 m high.
inline constexpr int kResolution = 17;
inline const btVector3 kScaling(2.5f, 12.0f, 2.5f);

inline std::vector<float> Samples() {
    std::vector<float> heights;
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x)
            heights.push_back(0.5f +
                              0.3f * std::sin(static_cast<float>(x) * 0.7f) * std::cos(static_cast<float>(z) * 0.5f));
    // A spike, so one cell stands far above its neighbours.
    heights[8 * kResolution + 8] = 1.0f;
    return heights;
}

}  // namespace engine_test
