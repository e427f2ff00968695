#pragma once
#include <string>
#include <vector>

#include "content/FrontEndB.h"
#include "content/frontb/FrontBLevels.h"
#include "content/frontb/FrontBPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/CheckpointLogic.h"
#include "game/level/GameSelectScene.h"
#include "game/level/HUDController.h"
#include "game/persistence/SaveController.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/KitCarDriver.h"
#include "tests/support/PlatformStandIns.h"
#include "tests/support/UiPointer.h"

namespace frontb_test {

using content::frontb::BLevel;
using game::HUDController;
using game::SaveController;

// Front-end B's scenes on a headless engine at the physics step, with a level and vehicle chosen as the level
// selection and garage choose them.
class FrontBSceneFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kTapScreenSeconds = 2.2f;
    // The slowest truck; the time limits are measured in it.
    static constexpr int kSlowestTruck = 0;

    FrontBSceneFixture() {
        ResetProcessState();
        engine_test::PlatformStandIns::Install(game);
        game.AddSetup([] { content::RegisterFrontEndB(); });
        game.dt = kFixedStep;
    }
    ~FrontBSceneFixture() override {
        ResetProcessState();
        engine::Time::SetTimeScale(1.0f);
    }

    static void ResetProcessState() {
        SaveController::game_type = 0;
        SaveController::car_hp = 0;
        SaveController::change_car_state = SaveController::NORMAL_STATE;
        HUDController::IsBackFormHUD = false;
        HUDController::IsReseting = false;
    }

    static const BLevel& Level(int index) { return content::frontb::Levels()[static_cast<std::size_t>(index)]; }
    static HUDController* Hud() { return HUDController::_instanceHUD.get(); }
    static engine::GameObject* Car() { return engine::GameObject::FindWithTag("Player"); }
    static bool GameFinished() { return Hud() && Hud()->GameFinishedScreen && Hud()->GameFinishedScreen->activeSelf(); }

    // Loads "GameScene" for the level in level mode and taps to start once the tap screen shows.
    bool StartLevel(int level, int vehicle) {
        SaveController::SetLevelMode();
        SaveController::SaveSelectedLevel(level);
        SaveController::SetSelectedVehicle(vehicle);
        if (!game.LoadScene(content::frontb_paths::kGameScene)) return false;
        return TapToStart();
    }

    bool TapToStart() {
        game.StepSeconds(kTapScreenSeconds);
        return engine_test::ClickPath(content::frontb_paths::kTapToStartButton, game.dt) && Hud() && Hud()->isRunning;
    }

    // The road's corners, then a point past the finish so the driver keeps going through it.
    static std::vector<engine::Vector3> Route(const BLevel& level) {
        std::vector<engine::Vector3> points = level.road.Waypoints();
        points.erase(points.begin());
        points.push_back(level.road.PointAt(level.length()) +
                         (level.road.PointAt(level.length()) - level.road.PointAt(level.length() - 1.0f)) * 30.0f);
        return points;
    }

    static std::vector<engine::Vector3> Stops(const BLevel& level) {
        std::vector<engine::Vector3> stops;
        for (float at : level.busStops) stops.push_back(level.road.PointAt(at * level.length()));
        return stops;
    }

    static engine_test::TruckDriver::Settings DriverSettings() {
        engine_test::TruckDriver::Settings settings;
        settings.cruiseSpeed = 12.0f;
        settings.cornerSpeed = 6.0f;
        return settings;
    }

    // Drives until a result screen shows or `maxSeconds` pass; the game time driven.
    float Drive(engine_test::KitCarDriver& driver, float maxSeconds) {
        const float start = static_cast<float>(engine::Time::time());
        const int frames = static_cast<int>(maxSeconds / game.dt);
        for (int i = 0; i < frames && Hud() && !Hud()->isShowCrash && !GameFinished(); ++i) {
            driver.Step();
            game.Step();
        }
        driver.Release();
        return static_cast<float>(engine::Time::time()) - start;
    }
};

}  // namespace frontb_test
