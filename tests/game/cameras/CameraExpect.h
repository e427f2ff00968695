#pragma once
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace game_test {

// The cameras' tests run at 60 frames a second.
inline constexpr float kDt = 1.0f / 60.0f;

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace game_test
