/*
 * Tests the process-wide random source for repeatability, bounds and rough uniformity. The fixture
 * saves the generator state before a test and puts it back afterwards, so seeding here does not
 * disturb other tests. Statistical checks use fixed seeds, which makes their outcome repeatable
 * rather than a matter of chance. Draws share one sequence, so adding or reordering them changes
 * the numbers that follow.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "MathExpect.h"

namespace engine_test {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Vector3;

std::vector<float> Draw(int count) {
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    // Each call moves the shared source on by count values, so its place relative to InitState and
    // SetState decides what it returns.
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}

// Leaves the process-wide source as tests found it.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Random::GetState(); }
    // GoogleTest runs this even after a fatal assertion has ended the test body early.
    void TearDown() override { Random::SetState(saved_); }

private:
    Random::State saved_;
};

TEST_F(RandomTest, SameSeedReplaysTheSameSequence) {
    Random::InitState(42);
    const auto first = Draw(20);
    Random::InitState(42);
    EXPECT_EQ(Draw(20), first);
    Random::InitState(43);
    EXPECT_NE(Draw(20), first);
}

TEST_F(RandomTest, SavedStateResumesWhereItWasTaken) {
    Random::InitState(7);
    // Discarding five values puts the mark in the middle of the sequence, so resuming cannot be
    // confused with reseeding.
    Draw(5);
    const Random::State mark = Random::GetState();
    const auto after = Draw(10);
    Random::SetState(mark);
    EXPECT_EQ(Draw(10), after);
}

// A generator built on shifts and xors can never leave the zero state and would repeat one value.
// SetState therefore stores something else, and GetState after it need not return what was passed.
TEST_F(RandomTest, AllZeroStateIsReplacedRatherThanStuck) {
    Random::SetState(Random::State{});
    EXPECT_NE(Random::GetState(), Random::State{});
    const auto values = Draw(10);
    EXPECT_NE(values.front(), values.back());
    EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
}

TEST_F(RandomTest, IntRangeExcludesMaxAndCoversEveryValue) {
    Random::InitState(1);
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        const int v = Random::Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        // Shifts -2..1 onto the array indices 0..3.
        const int slot = v + 2;
        ++counts[static_cast<std::size_t>(slot)];
    }
    // With 4000 draws over four values the expected count is 1000 with a standard deviation near
    // 27, so 150 is a generous margin.
    for (int count : counts) EXPECT_NEAR(count, 1000, 150);

    struct Case {
        int min, max;
    };
    // An empty or reversed range returns min, unlike the float overload, which accepts its bounds
    // in either order.
    const Case degenerate[] = {{5, 5}, {5, 3}, {INT_MAX, INT_MIN}};
    for (const Case& c : degenerate) EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ' ' << c.max;
    // The width of this range is 2^32 - 1, which does not fit in an int, so a signed subtraction
    // would overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST_F(RandomTest, FloatRangesStayInsideTheirBounds) {
    Random::InitState(2);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = Mathf::Min(lowest, v);
        highest = Mathf::Max(highest, v);
        // Neither bound is exact in binary, so rounding while scaling could step just outside
        // them. Both ends are allowed results here.
        const float r = Random::Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        const float reversed = Random::Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, GeometricDraws) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Points spread over the whole sphere, not one octant.
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) sum += Random::onUnitSphere();
    // The mean of 2000 independent unit vectors has a length near 1 / sqrt(2000) = 0.022, while
    // points confined to one octant would average about 0.87.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.1f);
}

}  // namespace
}  // namespace engine_test
