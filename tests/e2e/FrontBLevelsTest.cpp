#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "content/frontb/TimeLimits.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Every front-end B level driven headless by the kit-car test driver, from the tap to the finish.
//
// How the time limits in content/frontb/TimeLimits.cpp were set: run
//     test_e2e --gtest_filter='FrontB/FrontBLevelsTest.*'
// Each level prints a "[ MEASURE  ]" line with the driving time the test driver needs in the slowest truck and
// the limit that follows: that time × kMargin, rounded up to whole 5 s; the bus edition's table takes the same
// times × 1.75. After a change to the trucks, the levels or the driver, measure again and copy the printed
// limits into the tables.

namespace game_test {
namespace {

constexpr float kMargin = 1.5f;
constexpr float kRounding = 5.0f;

float LimitFor(float measured) { return std::ceil(measured * kMargin / kRounding) * kRounding; }

class FrontBLevelsTest : public FrontBSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FrontBLevelsTest, TheTestDriverFinishesWithinTheTimeLimitInTheSlowestTruck) {
    const int index = GetParam();
    ASSERT_TRUE(StartLevel(index, kSlowestTruck));
    const float limit = content::frontb::TruckTimeLimits()[static_cast<std::size_t>(index)];
    KitCarDriver driver(Route(Level(index)), DriverSettings(), Stops(Level(index)));
    const float driven = Drive(driver, limit + 30.0f);
    std::printf("[ MEASURE  ] level %2d: %6.2f s (%zu stops) -> limit %.0f\n", index, driven,
                Level(index).busStops.size(), LimitFor(driven));
    if (index == HUDController::kLastLevel) {
        EXPECT_TRUE(GameFinished()) << "not finished after " << driven << " s";
    } else {
        ASSERT_TRUE(Hud()->isShowCrash);
        EXPECT_TRUE(Hud()->level_finished) << "failed after " << driven << " s";
    }
    EXPECT_LT(driven, limit);
    const game::CheckpointLogic* checkpoints = game::CheckpointLogic::_instanceTrigger.get();
    ASSERT_NE(checkpoints, nullptr);
    EXPECT_TRUE(checkpoints->isAllLightEnd()) << checkpoints->actualIndex << " checkpoints passed";
    EXPECT_FALSE(driver.flipped());
    EXPECT_EQ(driver.stopsServed(), static_cast<int>(Level(index).busStops.size()));
}

INSTANTIATE_TEST_SUITE_P(FrontB, FrontBLevelsTest, ::testing::Range(0, content::frontb::kLevelCount));

}  // namespace
}  // namespace game_test
