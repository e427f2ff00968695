/*
 * Covers the two-, three- and four-component vectors: tolerant equality, normalisation, products,
 * angles, interpolation, conversions and damped motion. Vector3 gets the full treatment, and the
 * other two are sampled where they share a rule. Since == on vectors accepts a small distance,
 * EXPECT_EQ on them is not an exact check, unlike on floats. The SmoothDamp tests lean on the
 * scalar version as their reference and pass velocity by reference between steps.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine_test {
namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, EqualityIsApproximateBySquaredDistance) {
    const Vector3 base{1.0f, 2.0f, 3.0f};
    struct Case {
        Vector3 offset;
        bool equal;
    };
    // The limit applies to the squared length of the difference, around 1e-10. Two components of
    // 7e-6 sum to 9.8e-11 and pass, while two of 8e-6 sum to 1.28e-10 and fail. Equality is thus
    // not transitive: several small steps can add up to an unequal vector.
    const Case cases[] = {{{0, 0, 0}, true},         {{0, 0, 9e-6f}, true},      {{0, 0, 1.1e-5f}, false},
                          {{7e-6f, 7e-6f, 0}, true}, {{8e-6f, 8e-6f, 0}, false}, {{0, 1e-3f, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(base == base + c.offset, c.equal) << c.offset;
        EXPECT_EQ(base != base + c.offset, !c.equal) << c.offset;
    }
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1, 2.000005f));
    EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.0001f));
}

TEST(Vector3, NormalizeOfTinyVectorGivesZero) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The cut-off lies between 1e-5 and 2e-5: at or below the former the result is zero, not a
    // unit vector. Code that needs a direction must be ready for a zero one.
    const Case cases[] = {{{1e-6f, 0, 0}, Vector3::zero},
                          {{1e-5f, 0, 0}, Vector3::zero},
                          {{0, 2e-5f, 0}, Vector3::up},
                          {{0, 0, 0}, Vector3::zero},
                          {{3, 0, 4}, {0.6f, 0, 0.8f}}};
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.in.normalized(), c.out)) << c.in;
        EXPECT_TRUE(Near(Vector3::Normalize(c.in), c.out)) << c.in;
        // The member Normalize changes its object in place, so it works on a copy of the table
        // row.
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_TRUE(Near(v, c.out)) << c.in;
    }
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero);
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).normalized(), Vector4::zero);
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // Swapping the operands negates the product, so up with right gives back instead of forward.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, {1, 1, 0}), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::left * 5.0f), 180.0f, 1e-4f);
    // A zero vector has no direction, and 0 is returned rather than the NaN that dividing by its
    // length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // Turning right about up is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    // The axis only decides the sign, so reversing it turns the same 90 degrees into -90.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    // In two dimensions there is no axis argument, and turning from right towards up counts as
    // positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
    // The target need not be of unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2,
    // 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
    // With a zero normal nothing is removed, which matches Project returning zero for the same
    // input.
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero), Vector3(3, 4, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up), Vector2(1, 1));
}

TEST(Vector3, MoveTowardsAndClampMagnitude) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
    // The remaining distance is zero here, so it must not be used to normalise the step.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one, Vector3::one, 3.0f), Vector3::one);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, {0, 10}, 4.0f), Vector2(0, 4));
    // The length is 5, so the vector is scaled by 1/5. A vector already within the limit is left
    // alone, as the next line shows.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 1.0f), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 10.0f), Vector3(0, 3, 4));
}

TEST(Vector3, LerpClampsAndUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0}, b{10, 20, 30};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
    EXPECT_EQ(Vector3::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 60));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 7.0f), Vector2(2, 2));
}

TEST(Vector3, ConversionsAndIndexing) {
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    // The fourth component is dropped without dividing by it, so this is no perspective
    // conversion.
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    Vector3 v{1, 2, 3};
    v[2] = 7.0f;
    // Writing through the index changed z to 7, so the sum is 1 + 2 + 7.
    EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(-v + v, Vector3::zero);
    v /= 2.0f;
    EXPECT_EQ(v, Vector3(0.5f, 1.0f, 3.5f));
}

// Both versions keep their own velocity over five steps, so a drift in either position or velocity
// would build up and show. The idle axes must stay at zero.
TEST(Vector3SmoothDamp, AlongAnAxisMatchesTheScalarSteps) {
    Vector3 current = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    float scalar = 0.0f;
    float scalarVelocity = 0.0f;
    for (int i = 0; i < 5; ++i) {
        current = Vector3::SmoothDamp(current, {0, 10, 0}, velocity, 1.0f, 0.1f);
        scalar = Mathf::SmoothDamp(scalar, 10.0f, scalarVelocity, 1.0f, 0.1f);
        EXPECT_TRUE(Near(current, {0, scalar, 0}, 1e-5f));
        EXPECT_TRUE(Near(velocity, {0, scalarVelocity, 0}, 1e-5f));
    }
}

TEST(Vector3SmoothDamp, MaxSpeedClampsTheWholeVectorAndOvershootStops) {
    Vector3 velocity = Vector3::zero;
    // The distance is limited as a length, so a diagonal moves no faster than an axis.
    const Vector3 diagonal = Vector3::SmoothDamp(Vector3::zero, {10, 10, 0}, velocity, 1.0f, 1.0f, 0.1f);
    // The previous call wrote its result into velocity, and both motions must start at rest to be
    // comparable.
    velocity = Vector3::zero;
    const Vector3 axis = Vector3::SmoothDamp(Vector3::zero, {10, 0, 0}, velocity, 1.0f, 1.0f, 0.1f);
    // The limit of speed 1 times smooth time 1 shortens both distances to 1. Clamping each
    // component separately would let the diagonal go sqrt(2) times as far.
    EXPECT_NEAR(diagonal.magnitude(), axis.magnitude(), 1e-5f);

    // At this speed the step would pass the target 0.01 away, so the position lands on it and the
    // velocity is cleared, as in the scalar version.
    velocity = {100, 0, 0};
    EXPECT_EQ(Vector3::SmoothDamp({9.99f, 0, 0}, {10, 0, 0}, velocity, 1.0f, 0.1f), Vector3(10, 0, 0));
    EXPECT_EQ(velocity, Vector3::zero);
    Vector2 velocity2{0, -100};
    EXPECT_EQ(Vector2::SmoothDamp({0, 0.01f}, {0, 0}, velocity2, 1.0f, 0.1f), Vector2::zero);
    EXPECT_EQ(velocity2, Vector2::zero);
}

}  // namespace
}  // namespace engine_test
