/*
 * Gives the math tests assertions that compare vectors and rotations within a tolerance and print
 * both values on failure.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine_test {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

template <typename V>
::testing::AssertionResult Near(const V& actual, const V& expected, float tolerance = 1e-4f) {
    const float distance = (actual - expected).magnitude();
    // A NaN distance fails this comparison and is reported as a failure.
    if (distance <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << distance << " from " << expected;
}

// Compares where the two rotations send two axes, which stays precise for tiny differences.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-4f) {
    // Two axes are enough to fix a rotation. A quaternion and its negation send them to the same
    // places, so they count as equal.
    const float error = Mathf::Max((actual * Vector3::right - expected * Vector3::right).magnitude(),
                                   (actual * Vector3::up - expected * Vector3::up).magnitude());
    if (error <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs by " << error << " from " << expected;
}

}  // namespace engine_test
