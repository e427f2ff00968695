#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "content/tracks/TrackGround.h"
#include "tests/e2e/LevelRunFixture.h"

// Every level driven headless by the test driver, from its spawn point to its finish.
//
// How the star times in content/levels/LevelTable.cpp were set: run
//     test_e2e --gtest_filter='Levels/AllLevelsTest.TheTestDriver*'
// Each level prints a "[ MEASURE  ]" line with the time the test driver needs in the first truck (the one every
// player owns) and the star times that follow from it: one star within 1.5 times that, two within 1.15 times,
// three under 0.85 times (whole seconds, rounded toward the easier side for one and two stars and the harder
// side for three). The table holds those numbers. The driver so earns two stars; the third takes a better
// drive, which ABetterDriveEarnsTheThirdStar shows a faster truck driven harder manages. After a change to the
// trucks, the tracks or the driver, measure again and copy the printed times into the table.

namespace game_test {
namespace {

constexpr float kMaxRunSeconds = 150.0f;
constexpr float kOneStarFactor = 1.5f;
constexpr float kTwoStarsFactor = 1.15f;
constexpr float kThreeStarsFactor = 0.85f;
constexpr int kFastestTruck = 4;

content::StarTimes StarTimesFor(float measured) {
    return {std::ceil(measured * kOneStarFactor), std::ceil(measured * kTwoStarsFactor),
            std::floor(measured * kThreeStarsFactor)};
}

class AllLevelsTest : public LevelRunFixture, public ::testing::WithParamInterface<int> {
protected:
    // Drives level `index` to its end; the run's handler.
    GameHandler* DriveLevel(int index, const TruckDriver::Settings& settings) {
        EXPECT_TRUE(LoadLevel(index));
        TruckDriver driver(Level(index).Waypoints(), settings);
        EXPECT_TRUE(runtime.StepUntil(Playing, 400));
        Drive(driver, kMaxRunSeconds);
        EXPECT_FALSE(driver.flipped());
        return Handler();
    }
};

TEST_P(AllLevelsTest, TheTestDriverFinishesWithinItsFuelAndEarnsAStar) {
    const int index = GetParam();
    GameHandler* handler = DriveLevel(index, {});
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(Over());
    const content::StarTimes measured = StarTimesFor(handler->guiTime);
    std::printf("[ MEASURE  ] level %2d: %6.2f s, fuel left %3d, coins %4d -> star times {%.0f, %.0f, %.0f}\n", index,
                handler->guiTime, handler->fuelLeft, handler->coinsCollected, measured.timeTo1Stars,
                measured.timeTo2Stars, measured.timeTo3Stars);
    EXPECT_GE(handler->fuelLeft, 0);
    EXPECT_GE(handler->starsWon, 1);
    EXPECT_EQ(handler->finishTypeText->text, "Completed!");
    // The table's times bracket the driver: the third star is out of its reach.
    const content::StarTimes& table = Level(index).stars;
    EXPECT_LT(handler->guiTime, table.timeTo2Stars);
    EXPECT_GT(handler->guiTime, table.timeTo3Stars);
}

TEST_P(AllLevelsTest, ABetterDriveEarnsTheThirdStar) {
    Globals::selectedCar = kFastestTruck;
    TruckDriver::Settings harder;
    harder.cruiseSpeed = 22.0f;
    harder.cornerSpeed = 7.0f;
    GameHandler* handler = DriveLevel(GetParam(), harder);
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(Over());
    EXPECT_EQ(handler->starsWon, 3) << handler->guiTime << " s";
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevelsTest, ::testing::Range(0, content::kLevelCount));

// A road shapes the ground 20 m to either side; a route that left its quarter of the track would cut into
// the road of another level.
TEST(LevelTableTest, EveryRouteStaysInItsQuarterOfItsTrack) {
    constexpr float kQuarter = content::kTrackSize * 0.5f;
    constexpr float kMargin = 25.0f;
    for (int i = 0; i < content::kLevelCount; ++i) {
        const content::LevelDefinition& level = content::Levels()[static_cast<std::size_t>(i)];
        const int column = level.spawnPoint % 2, row = level.spawnPoint / 2;  // quarters two by two
        const float left = kQuarter * static_cast<float>(column);
        const float bottom = kQuarter * static_cast<float>(row);
        for (float s = 0.0f; s <= level.routeLength(); s += 5.0f) {
            const engine::Vector3 p = level.PointAt(s);
            EXPECT_TRUE(p.x > left + kMargin && p.x < left + kQuarter - kMargin && p.z > bottom + kMargin &&
                        p.z < bottom + kQuarter - kMargin)
                << "level " << i << " at " << s << " m";
        }
    }
}

}  // namespace
}  // namespace game_test
