#include "engine/backend/sdl_gl/ShadowMap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"

namespace engine_test {
namespace {

using engine::Vector3;
using engine::window::ShadowMap;

// A sun high in the south-west, a viewer at the origin looking north.
const Vector3 kTowardSun = (engine::Quaternion::Euler(-50.0f, 210.0f, 0.0f) * Vector3::forward).normalized();
constexpr float kHalf = ShadowMap::kHalfSize;

struct ReachCase {
    const char* name;
    Vector3 center;
    float radius;
    bool reaches;
};

TEST(ShadowMapTest, TheBoxLiesAheadOfTheViewerAndTakesInTheCastersThatReachIntoIt) {
    const auto box = ShadowMap::Fit(kTowardSun, Vector3::zero, Vector3::forward);
    const ReachCase cases[] = {
        {"the viewer's own spot", Vector3::zero, 0.5f, true},
        {"a truck a little ahead", {2.0f, 0.0f, 15.0f}, 3.0f, true},
        {"a wall far behind", {0.0f, 0.0f, -3.0f * kHalf}, 2.0f, false},
        {"the same wall, long enough to reach in", {0.0f, 0.0f, -3.0f * kHalf}, 2.0f * kHalf, true},
        {"a hill far to the side", {4.0f * kHalf, 0.0f, 10.0f}, 5.0f, false},
    };
    for (const ReachCase& c : cases) EXPECT_EQ(ShadowMap::Reaches(box, c.center, c.radius), c.reaches) << c.name;
    // More of the box is ahead of the viewer than behind: what it looks at gets the shadows.
    EXPECT_TRUE(ShadowMap::Reaches(box, {0.0f, 0.0f, 1.4f * kHalf}, 0.1f));
    EXPECT_FALSE(ShadowMap::Reaches(box, {0.0f, 0.0f, -1.4f * kHalf}, 0.1f));
}

TEST(ShadowMapTest, TheBoxMovesInWholeTexelsAndTakesAnyLightDirection) {
    // A step smaller than a texel leaves the box where it was across the light, so the shadows do not crawl.
    const auto before = ShadowMap::Fit(kTowardSun, Vector3::zero, Vector3::forward);
    const auto nudged = ShadowMap::Fit(kTowardSun, {0.1f * ShadowMap::kTexel, 0.0f, 0.0f}, Vector3::forward);
    EXPECT_EQ(before(0, 3), nudged(0, 3));
    EXPECT_EQ(before(1, 3), nudged(1, 3));
    // Straight down, and a viewer looking straight down too: still a box around the viewer.
    const auto overhead = ShadowMap::Fit(Vector3::up, {5.0f, 2.0f, 5.0f}, Vector3::down);
    EXPECT_TRUE(ShadowMap::Reaches(overhead, {5.0f, 0.0f, 5.0f}, 0.1f));
    for (float value : overhead.m) EXPECT_TRUE(std::isfinite(value));
}

}  // namespace
}  // namespace engine_test
