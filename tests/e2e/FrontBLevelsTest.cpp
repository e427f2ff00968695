#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "content/frontb/TimeLimits.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Every front-end B level driven headless by the kit-car test driver, from the tap to the finish.
//
// The time limits come from the measured drives in content/frontb/TimeLimits.cpp. Run
//     test_e2e --gtest_filter='FrontB/FrontBLevelsTest.*'
// Each level prints a "[ MEASURE  ]" line with the driving time the test driver needs in the slowest truck and the
// limits that follow. After a change to the trucks, the levels or the driver, the test fails where a drive has
// moved away from its stored time: measure again and copy the printed times into the table.

namespace game_test {
namespace {

using content::frontb::TimeLimit;

// How far a drive may move from its stored time before the table needs measuring again.
constexpr float kStoredDriveTolerance = 0.1f;

class FrontBLevelsTest : public FrontBSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FrontBLevelsTest, TheTestDriverFinishesWithinTheTimeLimitInTheSlowestTruck) {
    const int index = GetParam();
    ASSERT_TRUE(StartLevel(index, kSlowestTruck));
    const auto level = static_cast<std::size_t>(index);
    const float limit = content::frontb::TruckTimeLimits()[level];
    KitCarDriver driver(Route(Level(index)), DriverSettings(), Stops(Level(index)));
    const float driven = Drive(driver, limit + 30.0f);
    std::printf("[ MEASURE  ] level %2d: %6.2f s (%zu stops) -> limits %.0f, bus %.0f\n", index, driven,
                Level(index).busStops.size(), TimeLimit(driven, content::frontb::kTruckMargin),
                TimeLimit(driven, content::frontb::kBusMargin));
    if (index == HUDController::kLastLevel) {
        EXPECT_TRUE(GameFinished()) << "not finished after " << driven << " s";
    } else {
        ASSERT_TRUE(Hud()->isShowCrash);
        EXPECT_TRUE(Hud()->level_finished) << "failed after " << driven << " s";
    }
    EXPECT_LT(driven, limit);
    const float stored = content::frontb::MeasuredDrives()[level];
    EXPECT_NEAR(driven, stored, stored * kStoredDriveTolerance) << "measure again";
    const game::CheckpointLogic* checkpoints = game::CheckpointLogic::_instanceTrigger.get();
    ASSERT_NE(checkpoints, nullptr);
    EXPECT_TRUE(checkpoints->isAllLightEnd()) << checkpoints->actualIndex << " checkpoints passed";
    EXPECT_FALSE(driver.flipped());
    EXPECT_EQ(driver.stopsServed(), static_cast<int>(Level(index).busStops.size()));
}

// Both tables hold each drive with its margin, rounded up to whole 5 s, so neither can drift from the drives.
TEST(FrontBTimeLimitsTest, EachLimitIsItsDriveWithTheMarginRoundedUpToFiveSeconds) {
    const std::pair<std::array<float, content::frontb::kLevelCount>, float> tables[] = {
        {content::frontb::TruckTimeLimits(), content::frontb::kTruckMargin},
        {content::frontb::BusTimeLimits(), content::frontb::kBusMargin},
    };
    for (const auto& [limits, margin] : tables) {
        for (std::size_t i = 0; i < limits.size(); ++i) {
            const float wanted = content::frontb::MeasuredDrives()[i] * margin;
            EXPECT_GE(limits[i], wanted) << i;
            EXPECT_LT(limits[i] - wanted, 5.0f) << i;
            EXPECT_EQ(std::fmod(limits[i], 5.0f), 0.0f) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrontB, FrontBLevelsTest, ::testing::Range(0, content::frontb::kLevelCount));

}  // namespace
}  // namespace game_test
