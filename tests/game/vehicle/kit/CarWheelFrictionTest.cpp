/*
 * Pins down the arithmetic of the friction tables without a car or a running engine. GetValue
 * turns a table slope and a slip into a friction value, GetSlope goes the other way, and the peak
 * search samples a curve between its grip and sliding points. The last test covers the slip ratio
 * from CarWheel, which places a slip relative to such a curve.
 */
#include "game/vehicle/kit/CarWheelFriction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/vehicle/kit/CarWheel.h"

namespace game_test {
namespace {

using game::CarWheel;
using game::CarWheelFriction;
using Table = CarWheelFriction::Table;

const Table& kForward = CarWheelFriction::MCforward;
const Table& kSideways = CarWheelFriction::MCsideways;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CarWheelFrictionTest, GetValueInterpolatesTheTableAndHoldsItsEnds) {
    struct Case {
        const char* name;
        const Table* table;
        float slope, slip, expected;
    };
    // The interpolated table entry is multiplied by the slip: at slope 125 the mean of 1.095 and
    // 1.622 is 1.3585, and slip 2 makes it 2.717, the plain sum. Beyond the table the last entry
    // is held.
    const Case cases[] = {
        {"below the first entry, linear from 0", &kForward, 25, 2, 0.561f},
        {"at an entry", &kForward, 100, 1, 1.114f},
        {"halfway between two entries", &kSideways, 125, 2, (1.095f + 1.622f)},
        {"beyond the table", &kForward, 3000, 1, 20.103f},
        {"slope 0", &kSideways, 0, 3, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CarWheelFriction::GetValue(*c.table, c.slope, c.slip), c.expected, 1e-5f);
    }
}

TEST(CarWheelFrictionTest, GetSlopeInvertsGetValueAcrossTheTable) {
    // Slopes stay below 2500, where the table ends; from there on GetValue is flat and the slope
    // cannot be recovered.
    for (const Table* table : {&kForward, &kSideways})
        for (float slope = 5.0f; slope < 2500.0f; slope += 37.0f)
            for (float slip : {0.3f, 1.0f, 4.0f}) {
                const float value = CarWheelFriction::GetValue(*table, slope, slip);
                EXPECT_NEAR(CarWheelFriction::GetSlope(*table, slip, value), slope, 1e-2f) << slope << " at " << slip;
            }
}

TEST(CarWheelFrictionTest, GetSlopeClampsRatiosOutsideTheTableAndThoseThatAreNoNumber) {
    struct Case {
        const char* name;
        float slip, value, expected;
    };
    // The result depends on value / slip, so 3 / 0 is plus infinity and 3 / -0 minus infinity,
    // which land at opposite ends of the table.
    const Case cases[] = {
        {"ratio at the last entry", 2, 2 * 15.966f, 2500},
        {"ratio above the last entry", 1, 40, 2500},
        {"infinite ratio (no slip)", 0, 3, 2500},
        {"negative ratio", 1, -1, 0},
        {"minus infinity", -0.0f, 3, 0},
        // The halving search would leave its low index before the table's first entry.
        {"0 / 0", 0, 0, 0},
        {"not a number", 1, kNaN, 0},
        {"infinite slip and value", kInf, kInf, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float slope = CarWheelFriction::GetSlope(kSideways, c.slip, c.value);
        EXPECT_TRUE(std::isfinite(slope));
        EXPECT_FLOAT_EQ(slope, c.expected);
    }
}

TEST(CarWheelFrictionTest, ThePeakSearchSamplesAtLeastElevenPointsAndStopsWhereTheCurveFalls) {
    // Ten samples per unit of slip plus one: a range of 5 gives 51, and a range of 0.5 would give
    // 6 but is raised to 11.
    EXPECT_EQ(CarWheelFriction::GetSpLineSamples(1.0f, 1.5f), 11);  // gripRange 0.5
    EXPECT_EQ(CarWheelFriction::GetSpLineSamples(1.0f, 2.0f), 11);
    EXPECT_EQ(CarWheelFriction::GetSpLineSamples(1.0f, 6.0f), 51);
    EXPECT_EQ(CarWheelFriction::GetSpLineSamples(1.0f, 1.0e9f), 100001);  // capped, not overflowed

    // A curve that falls towards its sliding point: the search stops short of it, above the grip point.
    const engine::Vector2 falling = CarWheelFriction::GetSpLineMax(1.0f, 10.0f, 3.0f, 2.0f);
    EXPECT_GE(falling.y, 10.0f);
    EXPECT_GT(falling.x, 1.0f);
    EXPECT_LT(falling.x, 2.0f);
    // A curve that keeps rising ends at its last sample, the sliding point.
    const engine::Vector2 rising = CarWheelFriction::GetSpLineMax(1.0f, 1.0f, 2.0f, 50.0f);
    EXPECT_FLOAT_EQ(rising.x, 2.0f);
    EXPECT_FLOAT_EQ(rising.y, 50.0f);
    // The peak of a designed curve lies between its grip and its sliding point and above both.
    const engine::Vector2 peak = CarWheelFriction::GetPeakValue(kForward, 1000, 2, 400);
    EXPECT_GT(peak.x, 1.0f);
    EXPECT_LT(peak.x, 3.0f);
    EXPECT_GT(peak.y, CarWheelFriction::GetValue(kForward, 1000, 1));
    EXPECT_GT(peak.y, CarWheelFriction::GetValue(kForward, 400, 3));
}

TEST(CarWheelFrictionTest, GetWheelSlipRatioPlacesASlipOnTheCurve) {
    struct Case {
        float slip, peak, max, expected;
    };
    // Up to the peak the ratio is slip / peak, from there to max it runs from 1 to 2, and beyond
    // max it grows by the plain excess: 4 on 2 / 3 gives 2 + (4 - 3) = 3. The sign is kept.
    const Case cases[] = {
        {0.5f, 1, 2, 0.5f}, {1.5f, 1, 2, 1.5f}, {-3, 1, 2, -3},         {1, 1, 2, 1},
        {2, 1, 2, 2},       {0, 1, 2, 0},       {-0.25f, 1, 2, -0.25f}, {4, 2, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CarWheel::GetWheelSlipRatio(c.slip, c.peak, c.max), c.expected)
            << c.slip << " on " << c.peak << " / " << c.max;
}

}  // namespace
}  // namespace game_test
