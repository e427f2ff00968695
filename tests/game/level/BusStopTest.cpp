/*
 * Checks the bus stops, the route that opens them in turn and the walk of a passenger, without a
 * car. Build lays out three stops and a door trigger; Load runs it and steps one frame so that the
 * components can set themselves up. A walk starts with PeopleUp, PeoPleDown or Move, turns the
 * passenger until it roughly faces its target, moves it, and ends when it meets the target's
 * trigger, which runs the action once. Tests that walk a passenger first take it out of its stop
 * or leave it where it stands, then step time and look at its parent, its active flag and the
 * number of calls.
 */
#include "game/level/BusStop.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/level/LevelController.h"
#include "game/level/PeopleController.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// A route of stops along +x, each with its stopping zone, its drop-off trigger and a waiting passenger, and a
// "door" standing where a car would be.
class BusStopTest : public engine_test::HeadlessFixture {
protected:
    static constexpr const char* kScene = "bus";
    static constexpr float kStep = 0.02f;

    BusStopTest() {
        runtime.RegisterScene(kScene, [this] { Build(); });
        runtime.dt = kStep;
    }

    static game::BusStop* Stop(GameObject& level, const std::string& name, float x) {
        GameObject* stop = GameObject::Create(name);
        stop->transform()->SetParent(level.transform());
        stop->transform()->SetPosition({x, 0.0f, 0.0f});
        GameObject* zone = GameObject::Create("Zone");
        zone->tag = "busStop";
        zone->transform()->SetParent(stop->transform(), false);
        zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        GameObject* drop = GameObject::Create("Drop");
        drop->tag = "busStop_2";
        drop->transform()->SetParent(stop->transform(), false);
        drop->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        GameObject* passenger = GameObject::Create("Passenger");
        passenger->transform()->SetParent(stop->transform(), false);
        passenger->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
        // This is the only Rigidbody that Build adds; together with the sphere trigger it lets the
        // passenger meet the door and the drop-off box.
        passenger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        passenger->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        passenger->AddComponent<game::PeopleController>();
        // Added last, when the children and their tags exist. Nothing here assigns control or
        // target, so the stop has to find them itself.
        return stop->AddComponent<game::BusStop>();
    }

    void Build() {
        GameObject* level = GameObject::Create("Level");
        route = level->AddComponent<game::LevelController>();
        // The list's size before each insertion gives the place, so the stops stand at x 0, 20 and
        // 40.
        for (const char* name : {"A", "B", "C"})
            route->busStopList.emplace_back(Stop(*level, name, 20.0f * static_cast<float>(route->busStopList.size())));
        door = GameObject::Create("Door");
        door->tag = "door";
        // In front of the first stop's passenger, who starts at z 4 and so has 8 units to walk.
        door->transform()->SetPosition({0.0f, 0.0f, 12.0f});
        door->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    }

    // Has to come first in each test: route, door and the stops do not exist before the scene is
    // loaded.
    void Load() {
        ASSERT_TRUE(runtime.LoadScene(kScene));
        runtime.Step();
    }

    game::BusStop* StopAt(int k) const { return route->busStopList[static_cast<std::size_t>(k)].get(); }
    GameObject* PassengerOf(int k) const { return StopAt(k)->control->gameObject(); }

    engine::Ref<game::LevelController> route;
    GameObject* door = nullptr;
};

TEST_F(BusStopTest, OnlyTheFirstStopShowsAtStartWithItsPassenger) {
    Load();
    const bool shown[] = {true, false, false};
    // Stops alternate by their place in the list: even ones pick up, odd ones drop off.
    const bool pickUp[] = {true, false, true};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(StopAt(k)->gameObject()->activeSelf(), shown[k]);
        EXPECT_EQ(StopAt(k)->isUpBusStop, pickUp[k]);
        EXPECT_EQ(StopAt(k)->control->isUp, pickUp[k]);
        EXPECT_TRUE(StopAt(k)->vailed);
    }
    // activeInHierarchy also takes in the stop above the passenger, so this means it is really
    // visible.
    EXPECT_TRUE(PassengerOf(0)->activeInHierarchy());
    route->OpenNext();
    EXPECT_TRUE(StopAt(1)->gameObject()->activeSelf());
    EXPECT_FALSE(PassengerOf(1)->activeSelf());  // a drop-off stop shows no passenger
    route->OpenNext();
    route->OpenNext();  // the last one stays
    EXPECT_EQ(route->index, 2);
    EXPECT_TRUE(PassengerOf(2)->activeSelf());
}

TEST_F(BusStopTest, TheRouteIsFinishedOnceEveryStopBeforeTheFirstGapIsServed) {
    Load();
    EXPECT_FALSE(route->IsFinished());
    StopAt(0)->vailed = false;
    StopAt(1)->vailed = false;
    EXPECT_FALSE(route->IsFinished());
    // An empty entry ends the list for this check, so the third stop no longer counts and the two
    // served ones are enough. An empty list counts as finished too.
    route->busStopList[2] = nullptr;
    EXPECT_TRUE(route->IsFinished());
    route->busStopList.clear();
    EXPECT_TRUE(route->IsFinished());
}

TEST_F(BusStopTest, ABoardingPassengerWalksToTheDoorAndTheStopRunsItsActionOnce) {
    Load();
    int finished = 0;
    game::PeopleController* passenger = StopAt(0)->control.get();
    passenger->transform()->SetParent(nullptr);
    EXPECT_EQ(StopAt(0)->PeopleUp(
                  door->transform(), [&] { ++finished; }, *passenger),
              passenger);
    EXPECT_TRUE(passenger->isUp);
    runtime.StepSeconds(5.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(passenger->gameObject()->activeSelf());
    EXPECT_EQ(passenger->transform()->parent(), door->transform());
    EXPECT_FALSE(passenger->target);
    // The action is used up by the first finish; a second one must not run it again, or the car
    // would be released twice.
    StopAt(0)->OnFinished(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(BusStopTest, AnAlightingPassengerEndsItsWalkInTheStopsDropOffTrigger) {
    Load();
    // The second stop is hidden at the start, and its drop-off trigger can only be met once the
    // stop is active.
    route->OpenNext();
    int finished = 0;
    game::PeopleController* passenger = StopAt(0)->control.get();
    passenger->transform()->SetParent(nullptr);
    // The passenger of the first stop gets off 12 units from the second stop and must end up as a
    // child of that stop, not of its own.
    passenger->transform()->SetPosition({20.0f, 0.0f, 12.0f});
    StopAt(1)->PeoPleDown(
        StopAt(1)->target.get(), [&] { ++finished; }, *passenger);
    EXPECT_FALSE(passenger->isUp);
    EXPECT_TRUE(passenger->gameObject()->activeSelf());
    runtime.StepSeconds(6.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(passenger->transform()->parent(), StopAt(1)->transform());
}

// Facing exactly away from its walk, the passenger would turn toward it forever and the car would wait for good.
TEST_F(BusStopTest, APassengerFacingExactlyAwayStillTurnsAndArrives) {
    Load();
    int finished = 0;
    game::PeopleController* passenger = StopAt(0)->control.get();
    passenger->transform()->SetParent(nullptr);
    // Beyond the door and still facing +z, while the door lies toward −z: a turn of exactly 180
    // degrees, with neither side shorter.
    passenger->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    passenger->Move(door->transform(), [&](int) { ++finished; });
    runtime.StepSeconds(6.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(BusStopTest, APassengerFacingAwayTurnsBeforeItWalks) {
    Load();
    game::PeopleController* passenger = StopAt(0)->control.get();
    passenger->transform()->SetParent(nullptr);
    passenger->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 150.0f, 0.0f));
    const Vector3 start = passenger->transform()->position();
    passenger->Move(door->transform(), {});
    // Five frames are a tenth of a second, too short to finish the turn, so the passenger must
    // still be on the spot.
    runtime.Step(5);
    EXPECT_EQ(passenger->transform()->position(), start);
    EXPECT_LT(Vector3::Dot(passenger->transform()->forward(), passenger->dir), 0.9f);
    // Runs to the first frame with any movement, at most 200 frames or 4 seconds. By then the
    // passenger must face within about 26 degrees of its way, which is a dot product of 0.9.
    ASSERT_TRUE(runtime.StepUntil([&] { return passenger->transform()->position() != start; }, 200));
    EXPECT_GT(Vector3::Dot(passenger->transform()->forward(), passenger->dir), 0.9f);
}

// The walk's end is its target's trigger; with the target gone the walk would never end and the car would
// stand for good.
TEST_F(BusStopTest, AWalkWhoseTargetIsGoneEndsAtOnceAndRunsTheAction) {
    Load();
    int result = 0;
    game::PeopleController* passenger = StopAt(0)->control.get();
    passenger->Move(door->transform(), [&](int r) { result = r; });
    // The passenger is already walking when the door goes. Being a boarding one, it ends as if it
    // had boarded: result kBoarded, and hidden.
    engine::Object::Destroy(door);
    runtime.Step(2);
    EXPECT_EQ(result, game::PeopleController::kBoarded);
    EXPECT_FALSE(passenger->gameObject()->activeSelf());
    EXPECT_TRUE(runtime.logs().Contains("lost its walk target", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace game_test
