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
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"
#include "tests/support/game/FrontBRoutes.h"
#include "tests/support/game/KitCarDriver.h"

namespace game_test {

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
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] { content::RegisterFrontEndB(); });
        runtime.dt = kFixedStep;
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
        if (!runtime.LoadScene(content::frontb_paths::kGameScene)) return false;
        return TapToStart();
    }

    bool TapToStart() {
        runtime.StepSeconds(kTapScreenSeconds);
        return engine_test::ClickPath(content::frontb_paths::kTapToStartButton, runtime.dt) && Hud() &&
               Hud()->isRunning;
    }

    static std::vector<engine::Vector3> Route(const BLevel& level) { return FrontBRoute(level); }
    static std::vector<engine::Vector3> Stops(const BLevel& level) { return FrontBStops(level); }
    static TruckDriver::Settings DriverSettings() { return FrontBDriverSettings(); }

    // Loads "GameScene" in free or level mode with the level and vehicle stored as selected.
    void LoadGameScene(bool freeMode, int level, int vehicle) {
        if (freeMode) {
            SaveController::SetFreeMode();
        } else {
            SaveController::SetLevelMode();
        }
        SaveController::SaveSelectedLevel(level);
        SaveController::SetSelectedVehicle(vehicle);
        ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
        runtime.Step();
    }

    // Drives until a result screen shows or `maxSeconds` pass; the game time driven.
    float Drive(KitCarDriver& driver, float maxSeconds) {
        const float start = static_cast<float>(engine::Time::time());
        const int frames = static_cast<int>(maxSeconds / runtime.dt);
        for (int i = 0; i < frames && Hud() && !Hud()->isShowCrash && !GameFinished(); ++i) {
            driver.Step();
            runtime.Step();
        }
        driver.Release();
        return static_cast<float>(engine::Time::time()) - start;
    }
};

}  // namespace game_test
