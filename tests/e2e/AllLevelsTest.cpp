#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/LevelRunFixture.h"

namespace level_test {
namespace {

class AllLevelsTest : public LevelRunFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AllLevelsTest, TheTestDriverFinishesWithinItsFuelAndEarnsAStar) {
    const int index = GetParam();
    auto t0 = std::chrono::steady_clock::now();
    if (const char* car = std::getenv("LEVEL_CAR")) Globals::selectedCar = std::atoi(car);
    ASSERT_TRUE(LoadLevel(index));
    auto t1 = std::chrono::steady_clock::now();
    engine_test::TruckDriver::Settings settings;
    if (const char* v = std::getenv("LEVEL_CRUISE")) settings.cruiseSpeed = std::atof(v);
    if (const char* v = std::getenv("LEVEL_CORNER")) settings.cornerSpeed = std::atof(v);
    engine_test::TruckDriver driver(Level(index).Waypoints(), settings);
    game.StepUntil(Playing, 400);
    Drive(driver, 150.0f);
    auto t2 = std::chrono::steady_clock::now();
    std::printf("load %.3f drive %.3f\n", std::chrono::duration<double>(t1-t0).count(), std::chrono::duration<double>(t2-t1).count());
    GameHandler* handler = Handler();
    ASSERT_NE(handler, nullptr);
    std::printf("[ MEASURE  ] level %2d: %.2f s, fuel %d, coins %d, stars %d, over %d, flipped %d, waypoint %d/%zu\n", index,
                handler->guiTime, handler->fuelLeft, handler->coinsCollected, handler->starsWon, Over(),
                driver.flipped(), driver.nextWaypoint(), Level(index).Waypoints().size());
    EXPECT_TRUE(Over());
    EXPECT_GE(handler->fuelLeft, 0);
    EXPECT_GE(handler->starsWon, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLevelsTest, ::testing::Range(0, content::kLevelCount));

}  // namespace
}  // namespace level_test
