/*
 * Sends a scripted driver over generated hills in a headless physics world and checks that the
 * tested trucks reach the end of a route in time. Drive loads the scene, places the truck, then
 * alternates driver and engine steps and returns a Run, which ExpectFinished turns into test
 * results. Ground is the common source of height: the terrain is built from it and On puts the
 * waypoints on it. The scene takes inputType as it is built, so a test must set it before calling
 * Drive.
 */
#include "tests/support/game/TruckDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/trucks/TruckTemplates.h"
#include "content/trucks/TruckTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/truck/InputSystem.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine_test::HeadlessFixture;
using engine_test::PhysicsScene;

// Rolling hills with rough ground on them, 600 m square around the origin.
float Ground(float x, float z) {
    const float hills = 6.0f * std::sin(x / 40.0f) * std::cos(z / 55.0f) + 3.0f * std::sin((x + z) / 70.0f);
    const float rough = 0.25f * std::sin(x * 0.9f) * std::sin(z * 1.1f) + 0.15f * std::sin(x * 2.3f + z * 1.7f);
    return hills + rough;
}

Vector3 On(float x, float z) { return {x, Ground(x, z), z}; }

class TruckDriverTest : public HeadlessFixture {
protected:
    static constexpr float kSide = 600.0f, kBase = -20.0f, kHeight = 40.0f;

    TruckDriverTest() {
        runtime.AddSetup([] { content::RegisterTrucks(); });
        runtime.RegisterScene("hills", [this] {
            PhysicsScene::Terrain({-kSide / 2, kBase, -kSide / 2}, {kSide, kHeight, kSide}, 257, [](float u, float v) {
                // Heights are handed over as a 0 to 1 share of kHeight above kBase. Ground stays
                // within 9.4 m of zero, the sum of its amplitudes, so the shares lie between 0.265
                // and 0.735; much higher hills would need a lower kBase and a larger kHeight.
                return (Ground((u - 0.5f) * kSide, (v - 0.5f) * kSide) - kBase) / kHeight;
            });
            GameObject::Create("Input")->AddComponent<game::InputSystem>()->controllType = inputType;
        });
    }

    struct Run {
        bool finished = false;
        bool flipped = false;
        int waypoint = 0;
        int recoveries = 0;
        float seconds = 0.0f;
    };

    // Drives the route from its first point, facing the second, for at most `maxSeconds`.
    Run Drive(int truckIndex, const std::vector<Vector3>& route, TruckDriver::Settings settings, float maxSeconds) {
        runtime.LoadScene("hills");
        const Vector3 start = route.front() + Vector3(0, 0.3f, 0);
        // The route needs at least two points. Height is dropped from the direction, so the truck
        // spawns level even where the first leg climbs.
        const Vector3 toFirst = route[1] - route[0];
        engine::Object::Instantiate(engine::Resources::Load(game::scene_names::TruckPath(truckIndex)), start,
                                    engine::Quaternion::LookRotation({toFirst.x, 0, toFirst.z}));
        TruckDriver driver(route, settings);
        Run run;
        // A run that ends on the time limit has neither flag set; its waypoint then tells how far
        // it got.
        while (!driver.finished() && !driver.flipped() && run.seconds < maxSeconds) {
            // The driver acts first, so that the engine step after it runs with the new inputs.
            driver.Step();
            runtime.Step();
            run.seconds += runtime.dt;
        }
        run.finished = driver.finished();
        run.flipped = driver.flipped();
        run.waypoint = driver.nextWaypoint();
        run.recoveries = driver.recoveries();
        return run;
    }

    static void ExpectFinished(const Run& run, int truckIndex, float withinSeconds) {
        EXPECT_TRUE(run.finished) << "truck " << truckIndex << " stopped before waypoint " << run.waypoint
                                  << (run.flipped ? " on its roof" : "") << " after " << run.seconds << " s";
        EXPECT_LT(run.seconds, withinSeconds) << "truck " << truckIndex;
    }

    game::InputSystem::InputType inputType = game::InputSystem::InputType::Keyboard;
};

const std::vector<Vector3> kHillRoute = {
    On(0, 0), On(0, 80), On(60, 140), On(140, 140), On(180, 60), On(120, -20), On(40, -40), On(-60, -20), On(-120, 60),
};

// About 730 m over the hills: a driver who keeps moving needs a minute or so.
TEST_F(TruckDriverTest, EveryTruckDrivesARouteOverRoughHillsOnTheAxes) {
    for (int i = 0; i < content::kTruckCount; ++i) {
        const Run run = Drive(i, kHillRoute, {}, 200.0f);
        // 730 m in 90 s asks for about 8 m/s on average. The 200 s given to Drive let a slower
        // truck still finish and report its time.
        ExpectFinished(run, i, 90.0f);
        EXPECT_EQ(run.recoveries, 0) << "truck " << i;
    }
}

TEST_F(TruckDriverTest, TheOnScreenButtonsDriveTheRouteToo) {
    inputType = game::InputSystem::InputType::Mobile;
    TruckDriver::Settings settings;
    settings.controls = TruckDriver::Controls::Buttons;
    for (int i : {0, content::kTruckCount - 1}) ExpectFinished(Drive(i, kHillRoute, settings, 200.0f), i, 120.0f);
}

TEST_F(TruckDriverTest, AHairpinBehindTheTruckIsReachedByBackingRound) {
    // The third point lies 7 m to the side of the second and 9 m back, a turn of about 142° with
    // 11.4 m to make it in.
    const std::vector<Vector3> hairpin = {On(0, 0), On(0, 40), On(-7, 31), On(-7, 0)};
    for (int i : {0, content::kTruckCount - 1}) {
        const Run run = Drive(i, hairpin, {}, 60.0f);
        ExpectFinished(run, i, 30.0f);
        // Arriving is not enough here: a truck that swept round without a recovery would fail.
        EXPECT_GE(run.recoveries, 1) << "truck " << i;
    }
}

}  // namespace
}  // namespace game_test
