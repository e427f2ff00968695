#include "engine/physics/WheelFrictionCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine_test {
namespace {

using engine::WheelFrictionCurve;
using Axis = WheelFrictionCurve::Axis;

constexpr float kStep = 0.02f;

// The vehicle kit's tables: the response that belongs to a curve value of 50·(k+1), at a 0.02 s step.
struct TableEntry {
    float value;
    float forward;
    float sideways;
};
constexpr TableEntry kTable[] = {
    {50, 0.561f, 0.555f},     {400, 4.266f, 4.06f},     {800, 8.062f, 7.348f},
    {1500, 13.731f, 11.807f}, {2500, 20.103f, 15.966f},
};

TEST(WheelFrictionCurveTest, ResponseFollowsTheKitTablesWithinOnePointFivePercent) {
    for (const TableEntry& e : kTable) {
        SCOPED_TRACE(e.value);
        EXPECT_NEAR(WheelFrictionCurve::Response(e.value, kStep, Axis::Forward), e.forward, 0.015f * e.forward);
        EXPECT_NEAR(WheelFrictionCurve::Response(e.value, kStep, Axis::Sideways), e.sideways, 0.015f * e.sideways);
    }
}

TEST(WheelFrictionCurveTest, ResponseUndoesTheKitsStepScaling) {
    // The kit multiplies its values by 2500·dt²; the response must then not depend on the step.
    const float atDefault = WheelFrictionCurve::Response(800.0f, 0.02f, Axis::Sideways);
    for (float dt : {0.01f, 0.0166667f, 0.04f})
        EXPECT_NEAR(WheelFrictionCurve::Response(800.0f * 2500.0f * dt * dt, dt, Axis::Sideways), atDefault, 1e-4f);
}

TEST(WheelFrictionCurveTest, ResponseOfNoValueIsNoGrip) {
    for (float value : {0.0f, -100.0f, NAN})
        EXPECT_EQ(WheelFrictionCurve::Response(value, kStep, Axis::Forward), 0.0f) << value;
    EXPECT_EQ(WheelFrictionCurve::Response(800.0f, 0.0f, Axis::Forward), 0.0f);
}

class CurveEvaluation : public ::testing::Test {
protected:
    // The kit's default sideways record: grip 800 at slip 1, drift 150 at slip 6.
    WheelFrictionCurve curve{1.0f, 800.0f, 6.0f, 150.0f, 1.0f};
    float rExtremum = WheelFrictionCurve::Response(800.0f, kStep, Axis::Sideways);
    float rAsymptote = WheelFrictionCurve::Response(150.0f, kStep, Axis::Sideways);

    float H(float slip) const { return curve.Evaluate(slip, kStep, Axis::Sideways); }
};

TEST_F(CurveEvaluation, StraightLinesOutsideTheSegment) {
    struct Case {
        float slip;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f},
        {0.25f, rExtremum * 0.25f},   // below the extremum
        {1.0f, rExtremum * 1.0f},     // at the extremum
        {6.0f, rAsymptote * 6.0f},    // at the asymptote
        {9.0f, rAsymptote * 9.0f},    // beyond: a line from the origin
        {-0.25f, rExtremum * 0.25f},  // the height does not care about the sign
        {-9.0f, rAsymptote * 9.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(H(c.slip), c.expected, 1e-4f) << c.slip;
}

TEST_F(CurveEvaluation, SegmentJoinsBothEndsAndPeaksInside) {
    EXPECT_NEAR(H(1.0001f), H(1.0f), 1e-2f);
    EXPECT_NEAR(H(5.9999f), H(6.0f), 1e-2f);
    // Leaving the extremum along the line from the origin, the segment first rises above both end heights.
    const float between = H(2.0f);
    EXPECT_GT(between, H(1.0f));
    EXPECT_GT(between, H(6.0f));
}

TEST_F(CurveEvaluation, MatchesTheKitsSplineMaximum) {
    // The kit looks for the top of this curve by sampling the same Hermite segment on its tables; for grip 800,
    // range 5 and drift 150 its search ends at slip 3.15 with a height of 16.99.
    float bestSlip = 0.0f, best = 0.0f;
    for (float s = 1.0f; s <= 6.0f; s += 0.01f)
        if (H(s) > best) best = H(s), bestSlip = s;
    EXPECT_NEAR(bestSlip, 3.15f, 0.2f);
    EXPECT_NEAR(best, 16.99f, 0.02f * 16.99f);
    EXPECT_NEAR(curve.Peak(kStep, Axis::Sideways), best, 1e-3f * best);
}

TEST_F(CurveEvaluation, AKeptPeakIsFoundAgainWhenTheCurveTheStepOrTheAxisChanges) {
    // One keeper asked in turn, as a wheel asks its own each step while the game may change its settings.
    WheelFrictionCurve grippier = curve;
    grippier.extremumValue = 1200.0f;
    WheelFrictionCurve laterDrift = curve;
    laterDrift.extremumSlip = 2.0f;
    struct Case {
        const char* what;
        WheelFrictionCurve curve;
        float step;
        Axis axis;
        bool changes;  // the peak differs from the previous case's
    };
    const Case cases[] = {
        {"the first call", curve, kStep, Axis::Sideways, true},
        {"the same again", curve, kStep, Axis::Sideways, false},
        {"a grippier extremum", grippier, kStep, Axis::Sideways, true},
        {"back to the first curve", curve, kStep, Axis::Sideways, true},
        {"a later extremum", laterDrift, kStep, Axis::Sideways, true},
        {"another step", laterDrift, 0.01f, Axis::Sideways, true},
        {"the other axis", laterDrift, 0.01f, Axis::Forward, true},
    };
    engine::WheelFrictionPeak kept;
    float previous = -1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float expected = c.curve.Peak(c.step, c.axis);
        EXPECT_EQ(c.changes, expected != previous);
        EXPECT_EQ(kept.Of(c.curve, c.step, c.axis), expected);
        previous = expected;
    }
}

TEST_F(CurveEvaluation, DegenerateCurvesStayFinite) {
    const WheelFrictionCurve cases[] = {
        {2.0f, 800.0f, 1.0f, 150.0f, 1.0f},  // asymptote before extremum
        {0.0f, 800.0f, 0.0f, 150.0f, 1.0f},
        {1.0f, -5.0f, 2.0f, -5.0f, 1.0f},
    };
    for (const WheelFrictionCurve& c : cases)
        for (float s : {0.0f, 0.5f, 1.5f, 3.0f}) {
            const float h = c.Evaluate(s, kStep, Axis::Forward);
            EXPECT_TRUE(std::isfinite(h));
            EXPECT_GE(h, 0.0f);
        }
}

}  // namespace
}  // namespace engine_test
