/*
 * Checks keyframe curves: how they are built, how Evaluate interpolates between keys with cubic
 * Hermite segments, and how keys are added and removed. Keys are kept sorted by time, and times
 * outside them take the value of the nearest end.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine_test {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Mathf;

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "t=" << s.time;
}

TEST(AnimationCurve, LinearIsStraightAndHeldAtTheEnds) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 2, 10),
                  {{-1, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {1.9f, 9.5f}, {2, 10}, {30, 10}});
    // Both keys share time 1, which leaves a segment of no length: earlier times give 1 and later
    // ones 5.
    ExpectSamples(AnimationCurve::Linear(1, 1, 1, 5), {{0, 1}, {2, 5}});
}

TEST(AnimationCurve, EaseInOutAndConstant) {
    // Flat tangents give 3t^2 - 2t^3; at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    ExpectSamples(AnimationCurve::EaseInOut(2, 10, 4, 0), {{3, 5}, {1, 10}, {5, 0}});
    ExpectSamples(AnimationCurve::Constant(0, 1, 7), {{-1, 7}, {0.3f, 7}, {9, 7}});
}

TEST(AnimationCurve, HermiteUsesOutAndInTangentsScaledBySegmentLength) {
    // s = 0.5 over a 2 s segment: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125.
    const AnimationCurve curve({{0, 0, 0, 1}, {2, 4, 3, 0}});
    // The sum is 0 + 0.25 + 2 - 0.75 = 1.5. The factor 2 on the tangents is the segment's length.
    ExpectSamples(curve, {{1, 0.5f * 0 + 0.125f * 2 * 1 + 0.5f * 4 - 0.125f * 2 * 3}});
}

TEST(AnimationCurve, KeysAreSortedAndEmptyOrSingleCurvesAreFlat) {
    const AnimationCurve curve({{2, 20}, {0, 0}, {1, 10, 10, 10}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);

    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    ExpectSamples(AnimationCurve({{5, 3}}), {{0, 3}, {5, 3}, {10, 3}});
}

TEST(AnimationCurve, AddKeyGivesSmoothTangentsAndRejectsDuplicateTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 4), 1);
    // AddKey returns the index after sorting: time 1 lands between 0 and 2.
    EXPECT_EQ(curve.AddKey(1, 1), 1);
    const auto& k = curve.keys();
    ASSERT_EQ(k.size(), 3u);
    // Tangents are set when a key is added and not updated for later neighbours: k[2] keeps (4 -
    // 0) / (2 - 0) = 2, though its slope to the key at 1 would be 3.
    EXPECT_EQ(k[0].outTangent, 0.0f);  // alone when added
    EXPECT_EQ(k[1].inTangent, 2.0f);   // slope between its neighbours
    EXPECT_EQ(k[1].outTangent, 2.0f);
    EXPECT_EQ(k[2].inTangent, 2.0f);  // slope to its one neighbour

    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(NAN, 1), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(1), 1.0f);

    EXPECT_EQ(curve.AddKey(Keyframe(3, 0, 5, 6)), 3);
    EXPECT_EQ(curve.keys()[3].inTangent, 5.0f);
}

TEST(AnimationCurve, RemoveKeyIgnoresBadIndices) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.RemoveKey(-1);
    curve.RemoveKey(2);
    EXPECT_EQ(curve.length(), 2);
    curve.RemoveKey(0);
    ASSERT_EQ(curve.length(), 1);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
}

TEST(AnimationCurve, InfiniteTangentStepsAndBadTimesStayFinite) {
    // An infinite tangent holds the left value right up to the next key, where the Hermite sum
    // would not be finite.
    const AnimationCurve stepped({{0, 1, 0, Mathf::Infinity}, {1, 5, 0, 0}});
    ExpectSamples(stepped, {{0.5f, 1}, {0.99f, 1}, {1, 5}});

    const AnimationCurve curve = AnimationCurve::Linear(0, 2, 1, 4);
    // A NaN time reads as the first key's value; a key with a NaN time is dropped on construction.
    EXPECT_EQ(curve.Evaluate(NAN), 2.0f);
    EXPECT_EQ(curve.Evaluate(Mathf::Infinity), 4.0f);
    EXPECT_EQ(curve.Evaluate(Mathf::NegativeInfinity), 2.0f);
    EXPECT_EQ(AnimationCurve({{NAN, 9}, {0, 1}}).length(), 1);
}

}  // namespace
}  // namespace engine_test
