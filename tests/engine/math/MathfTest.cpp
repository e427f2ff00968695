/*
 * Pins down the numeric contract of the scalar math helpers: rounding, clamping, angle wrapping,
 * power-of-two search and damped motion. Most tests walk a local table of inputs and expected
 * results and stream the input into the assertion, so a failure names its row. Exact comparison is
 * used where the result is representable, and a tolerance where rounding error is expected. The
 * SmoothDamp tests differ in that the velocity is passed by reference and carries state from one
 * call to the next, so it must be set before a new motion begins.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine_test {
namespace {

using engine::Mathf;

// There is no zero result: both signed zeros give 1, so a caller can multiply by the sign without
// losing the value. The 1e-30 pair shows that tiny inputs keep their own sign rather than being
// treated as zero.
TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(1e-30f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(-5.0f), -1.0f);
}

// Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. The last row guards against
// rounding by adding a half: 10000001 is a representable float but 10000001.5 is not, and that sum
// would become 10000002.
TEST(Mathf, RoundSendsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},
                          {-0.5f, 0.0f}, {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4f, 2.0f},
                          {2.6f, 3.0f},  {-2.6f, -3.0f}, {7.0f, 7.0f},   {1e7f + 1.0f, 1e7f + 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

// Casting a NaN or an out-of-range float to int is undefined in C++, so these conversions must
// handle such input before the cast. NaN becomes 0, and values beyond the int range, infinity
// included, stop at INT_MAX or INT_MIN.
TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    EXPECT_EQ(Mathf::FloorToInt(NAN), 0);
    EXPECT_EQ(Mathf::CeilToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, ClampAndLerpFamilyClampTheirParameter) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 0.0f), 0.0f);
    // Descending ends are valid: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // Equal ends leave a zero denominator, and the agreed answer is 0 even for a value outside
    // them.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The cubic 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625, which scales to 1.5625 over a
    // span of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, AbsOfTheMostNegativeIntSaturates) {
    EXPECT_EQ(Mathf::Abs(-3), 3);
    // The positive counterpart of INT_MIN is one above INT_MAX, so plain negation would overflow.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_EQ(Mathf::Abs(-0.0f), 0.0f);
}

TEST(Mathf, MinMaxOverListsAndEmptyList) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list yields 0 instead of reading a missing first element. The element type is
    // spelled out because empty braces alone give no hint of float or int.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Min(std::initializer_list<int>{}), 0);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 of the allowed 3 is left, so the result is the target itself and not 12.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(10.0f, 10.0f, 3.0f), 10.0f);
}

// The difference lies above -180 and goes up to and including 180. An exact half turn therefore
// reads +180 in both directions, and 0 to 540 reduces to 180 as well.
TEST(Mathf, AnglesWrapAcrossZeroTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    const Case cases[] = {{350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {180, 0, 180}, {0, 540, 180},
                          {0, -190, 170}, {720, 0, 0},    {359, 1, 2},   {1, 359, -2},  {-170, 170, -20}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;

    // LerpAngle adds a share of the short difference to the start and does not wrap the sum: 350 +
    // 0.5 * 20 = 360. The parameter is clamped, so 2 stops at 370.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2.0f), 370, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
    // The 20 degrees left fit within the step of 30, so the target comes back as it was passed, 10
    // and not the unwrapped 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4f);
}

// PingPong has a period of twice the length. For t = 4 and length 3 it is one past the peak and
// gives 2, while Repeat gives 1. A negative t continues the same pattern: -1 repeats to 2 and
// ping-pongs to 1.
TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {{0, 3, 0, 0}, {1, 3, 1, 1}, {4, 3, 1, 2}, {7, 3, 1, 1}, {-1, 3, 2, 1}, {6, 3, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

// The allowed gap grows with the operands: at 1e6 a gap of 0.5 passes and 2 fails, whereas at 1 a
// gap of 1e-5 already fails. Against zero a relative gap shrinks to nothing, so the floor admits
// the smallest denormal but not 1e-30.
TEST(Mathf, ApproximatelyIsRelativeWithAnAbsoluteFloor) {
    struct Case {
        float a, b;
        bool same;
    };
    const Case cases[] = {{1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},    {0.0f, 1e-45f, true},
                          {1e6f, 1e6f + 0.5f, true},  {1e6f, 1e6f + 2.0f, false}, {0.0f, 1e-30f, false},
                          {-1.0f, 1.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

// Halfway values round up, so 3 goes to 4 and 6 goes to 8, while 5 is nearer to 4. Zero and
// negatives give 0. Above 2^30 the next power does not fit in an int, so the result stays at 2^30,
// below the input.
TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    const Case cases[] = {{1, 1, 1, true},          {2, 2, 2, true},
                          {3, 4, 4, false},         {5, 8, 4, false},
                          {6, 8, 8, false},         {7, 8, 8, false},
                          {1024, 1024, 1024, true}, {0, 0, 0, false},
                          {-4, 0, 0, false},        {(1 << 30) + 1, 1 << 30, 1 << 30, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
}

// Reference values stepped by hand from the critically damped formula in double precision.
TEST(MathfSmoothDamp, FollowsTheCriticallyDampedSteps) {
    float current = 0.0f;
    float velocity = 0.0f;
    // Rows hold position, then velocity. With a smooth time of 1 the rate is 2 and x = 0.2, so the
    // decay 1 / (1 + x + 0.48x^2 + 0.235x^3) is 0.818947. The first velocity is 4 * 0.818947 =
    // 3.275789 and the first position 10 - 12 * 0.818947 = 0.172634.
    const float expected[][2] = {{0.172634f, 3.275789f}, {0.610558f, 5.365396f}, {1.212049f, 6.590963f}};
    for (const auto& step : expected) {
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 1.0f, 0.1f);
        EXPECT_NEAR(current, step[0], 1e-4f);
        EXPECT_NEAR(velocity, step[1], 1e-4f);
    }
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheDistanceConsidered) {
    float velocity = 0.0f;
    // In this overload the speed limit comes before the time step. Speed 1 times smooth time 1
    // caps the distance at 1 instead of 10, so both results are a tenth of the first uncapped
    // step.
    const float out = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 1.0f, 0.1f);
    EXPECT_NEAR(out, 0.0172634f, 1e-5f);
    EXPECT_NEAR(velocity, 0.3275789f, 1e-5f);
}

TEST(MathfSmoothDamp, OvershootLandsOnTargetAndStops) {
    struct Case {
        float current, target, velocity;
    };
    // The last row starts on the target with a velocity leading away from it, and that too must
    // snap back and stop.
    const Case cases[] = {{9.99f, 10.0f, 100.0f}, {10.01f, 10.0f, -100.0f}, {10.0f, 10.0f, -3.0f}};
    for (const Case& c : cases) {
        float velocity = c.velocity;
        EXPECT_EQ(Mathf::SmoothDamp(c.current, c.target, velocity, 1.0f, 0.1f), c.target) << c.current;
        EXPECT_EQ(velocity, 0.0f);
    }
}

TEST(MathfSmoothDamp, EdgeTimes) {
    float velocity = 0.0f;
    // A zero smooth time is raised to a tiny one: nearly there in one step, never past.
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.0f, 0.02f), 9.99973f, 1e-3f);
    // A zero time step must change neither position nor velocity, so no division by the step may
    // leak into the result.
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 1.0f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
    velocity = 0.0f;
    const float out = Mathf::SmoothDamp(5.0f, -5.0f, velocity, 0.5f, 0.02f);
    EXPECT_NEAR(out, 4.970529f, 1e-4f);
    EXPECT_NEAR(velocity, -2.954231f, 1e-3f);
}

TEST(MathfSmoothDamp, AngleVersionGoesTheShortWayAcrossZero) {
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 200; ++i) angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.3f, 0.02f);
    // The angle stays unwrapped at 370, which keeps the motion continuous. The 200 steps cover 4
    // seconds, about 13 smooth times, enough to settle within the tolerance.
    EXPECT_NEAR(angle, 370.0f, 0.01f);
    velocity = 0.0f;
    EXPECT_GT(Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.3f, 0.02f), 350.0f);
}

}  // namespace
}  // namespace engine_test
