/*
 * Drives a whole bus level with a simulated driver and checks how the stops, the car and the
 * on-screen controls act together. Start loads the level and fetches its route; a driver is then
 * stepped along the road, either halting at the stops it is given or driving on through. A stop's
 * vailed flag stays true until the stop is served, and finishing the level does not depend on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/level/LevelController.h"
#include "game/level/carController.h"
#include "game/vehicle/kit/CarControl.h"
#include "tests/support/game/FrontBSceneFixture.h"

namespace game_test {
namespace {

using engine::GameObject;

// Level 12 has three stops: pick up at the first, drop off at the second, pick up again at the third.
class BusRouteDriveTest : public FrontBSceneFixture {
protected:
    static constexpr int kBusLevel = 12;

    // Kept out of the constructor because the ASSERT macros return from the function they are in,
    // which a constructor does not allow. Each test calls it first, since route is null until
    // then.
    void Start() {
        ASSERT_EQ(Level(kBusLevel).busStops.size(), 3u);
        ASSERT_TRUE(StartLevel(kBusLevel, kSlowestTruck));
        route = game::GameSelectScene::_instanced->GetCurControll();
        ASSERT_NE(route, nullptr);
    }
    game::BusStop* Stop(int k) const { return route->busStopList[static_cast<std::size_t>(k)].get(); }
    static game::carController* Handler() { return Car()->GetComponent<game::carController>(); }
    static bool ControlsShown() { return GameObject::Find(content::frontb_paths::kControls) != nullptr; }

    game::LevelController* route = nullptr;
};

TEST_F(BusRouteDriveTest, StandingInEachStopBoardsAndLetsOffInTurn) {
    Start();
    EXPECT_TRUE(Stop(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Stop(1)->gameObject()->activeSelf());
    KitCarDriver driver(Route(Level(kBusLevel)), DriverSettings(), Stops(Level(kBusLevel)));
    bool held = false;
    bool boarded = false;
    // Driver first, then the runtime, so each frame runs on the input just given. The frame limit
    // ends the loop if the stop is never served.
    for (int i = 0; i < 6000 && driver.stopsServed() < 1; ++i) {
        driver.Step();
        runtime.Step();
        if (!Car()->GetComponent<game::CarControl>()->enabled()) {
            // Remembers that the car was held at all; otherwise the check on the controls might
            // never have run and the test would still pass.
            held = true;
            EXPECT_FALSE(ControlsShown());
        }
        // Gathered over the frames, so it is enough that the passenger was on board at some
        // moment.
        boarded |= Handler()->hadPeople;
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(boarded);
    EXPECT_FALSE(Stop(0)->vailed);
    EXPECT_TRUE(Stop(1)->gameObject()->activeSelf());
    // The second stop is a drop-off, so its own passenger stays hidden.
    EXPECT_FALSE(Stop(1)->control->gameObject()->activeSelf());
    EXPECT_TRUE(ControlsShown());
    EXPECT_FALSE(route->IsFinished());
    Drive(driver, 150.0f);
    EXPECT_TRUE(Hud()->level_finished);
    EXPECT_EQ(driver.stopsServed(), 3);
    EXPECT_TRUE(route->IsFinished());
    EXPECT_TRUE(runtime.logs().Contains("triggerStayBusStop1 (BusStop)", engine::LogLevel::Info));
}

TEST_F(BusRouteDriveTest, DrivingThroughAStopFastLeavesItUnserved) {
    Start();
    TruckDriver::Settings fast = DriverSettings();
    fast.cornerSpeed = 8.0f;
    // No stops are handed over, so the driver has no reason to halt at them.
    KitCarDriver driver(Route(Level(kBusLevel)), fast);
    Drive(driver, 150.0f);
    EXPECT_TRUE(Hud()->level_finished);
    EXPECT_TRUE(Stop(0)->vailed);
    EXPECT_FALSE(route->IsFinished());
    // Shows that the car did enter the zone, so the stop was left unserved because of the speed
    // and not because the car missed it.
    EXPECT_TRUE(runtime.logs().Contains("triggerEnterBusStop1 (BusStop)", engine::LogLevel::Info));
}

// The stop could never end its walk; the car would stand there for good.
TEST_F(BusRouteDriveTest, AStopWithoutAWaitingPassengerLetsTheCarGoOn) {
    Start();
    // Removed only after Start, when the stop already holds its reference to the passenger.
    engine::Object::DestroyImmediate(Stop(0)->control->gameObject());
    KitCarDriver driver(Route(Level(kBusLevel)), DriverSettings(), Stops(Level(kBusLevel)));
    Drive(driver, 150.0f);
    EXPECT_TRUE(Hud()->level_finished);
    EXPECT_TRUE(runtime.logs().Contains("has no passenger waiting", engine::LogLevel::Warning));
    EXPECT_GE(driver.stopsServed(), 1);
}

}  // namespace
}  // namespace game_test
