/*
 * Checks how the game scene arranges itself from the saved mode, level and vehicle: which level
 * object is active, which sky and route show, and which truck stands at the start. The helpers
 * read the loaded scene through the static instances of GameSelectScene and SetPathPoint, so a
 * scene must be loaded before they are called. Two tests start a scene in poorer surroundings,
 * without a ready edition holder or with its objects missing, and expect it to keep running.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSettings.h"
#include "game/level/LevelController.h"
#include "game/level/SetPathPoint.h"
#include "game/persistence/VersionController.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/VarnMobileController.h"
#include "tests/support/game/FrontBSceneFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using game::GameSelectScene;
using game::SetPathPoint;

class LevelSetUpTest : public FrontBSceneFixture {
protected:
    void Load(bool freeMode, int level, int vehicle) { LoadGameScene(freeMode, level, vehicle); }
    static GameSelectScene& Placer() { return *GameSelectScene::_instanced; }
    static std::string SkyName() { return engine::RenderSettings::Current().skybox->name; }
    static std::vector<int> ShownRoutes() {
        std::vector<int> shown;
        const auto& routes = SetPathPoint::instance->curPathPoint;
        for (std::size_t i = 0; i < routes.size(); ++i)
            if (routes[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    static std::vector<int> ActiveLevels() {
        std::vector<int> active;
        // Collects the whole set and not the first hit, so a second level left active fails the
        // comparison too.
        for (std::size_t i = 0; i < Placer().levels.size(); ++i)
            if (Placer().levels[i]->activeSelf()) active.push_back(static_cast<int>(i));
        return active;
    }
};

// One row: what is saved before the load, then what the loaded scene must show. activeLevel
// differs from selectedLevel in two rows, free mode (12 gives 3) and an index beyond the list (40
// gives 0).
struct SetUpCase {
    const char* name;
    bool freeMode;
    int selectedLevel;
    int selectedVehicle;
    int activeLevel;
    const char* sky;
    std::vector<int> routes;
    int placedVehicle;
};

TEST_F(LevelSetUpTest, TheSelectedLevelVehicleSkyAndRouteArePlaced) {
    const SetUpCase cases[] = {
        {"level 0: desert, no route changed", false, 0, 0, 0, "Desert sky", {}, 0},
        {"level 5 with vehicle 2: snow", false, 5, 2, 5, "Snow sky", {}, 2},
        {"level 8 shows route 1", false, 8, 1, 8, "Snow sky", {1}, 1},
        {"level 12: ordinary", false, 12, 4, 12, "Ordinary sky", {}, 4},
        {"level 28 shows route 8", false, 28, 0, 28, "Desert sky", {8}, 0},
        {"free mode plays level 3 on route 9", true, 12, 3, 3, "Snow sky", {9}, 3},
        {"a stored level outside the list plays level 0", false, 40, 0, 0, "Desert sky", {}, 0},
        {"a stored vehicle outside the list drives vehicle 0", false, 6, 9, 6, "Desert sky", {2}, 0},
    };
    // The rows share one runtime, so a row also proves that the load replaced what the row before
    // had placed. The log gathers over the loop, which lets the two warnings be looked up after
    // it.
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.freeMode, c.selectedLevel, c.selectedVehicle);
        EXPECT_EQ(ActiveLevels(), std::vector<int>{c.activeLevel});
        EXPECT_EQ(SkyName(), c.sky);
        EXPECT_EQ(ShownRoutes(), c.routes);
        GameObject* car = Placer().obj.get();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->name, "KitTruck" + std::to_string(c.placedVehicle));
        EXPECT_EQ(car->transform()->parent()->gameObject()->name, GameSelectScene::kStartPointName);
        EXPECT_EQ(car->transform()->parent()->parent(),
                  Placer().levels[static_cast<std::size_t>(c.activeLevel)]->transform());
        EXPECT_EQ(Placer().varnMobileCtrl->car_control.get(), car->GetComponent<game::CarControl>());
        EXPECT_EQ(Placer().GetCurControll(),
                  Placer().levels[static_cast<std::size_t>(c.activeLevel)]->GetComponent<game::LevelController>());
    }
    EXPECT_TRUE(runtime.logs().Contains("selected_level 40 names no level", engine::LogLevel::Warning));
    EXPECT_TRUE(runtime.logs().Contains("no running car 9", engine::LogLevel::Warning));
}

TEST_F(LevelSetUpTest, FreeModeHidesRouteNinesFinishPlatform) {
    Load(true, 0, 0);
    const engine::Transform* platform =
        SetPathPoint::instance->curPathPoint[SetPathPoint::kFreeModeRoute]->transform()->Find(
            SetPathPoint::kFinishPlatformName);
    // The lookup has to find the platform although it is inactive, so null means a wrong name or a
    // missing object.
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(platform->gameObject()->activeSelf());
    // Loading level 0 afterwards shows that the hiding does not carry over. The platform's own
    // flag is read, since its route is not shown for level 0.
    Load(false, 0, 0);
    EXPECT_TRUE(SetPathPoint::instance->curPathPoint[SetPathPoint::kFreeModeRoute]
                    ->transform()
                    ->Find(SetPathPoint::kFinishPlatformName)
                    ->gameObject()
                    ->activeSelf());
}

TEST_F(LevelSetUpTest, TheRouteTableNamesTheRouteOfEachListedLevel) {
    // Levels may share a route, as 3 and 8 share route 1. Route 0 is a real one, given to level 1,
    // so a level without a route gives -1.
    const std::pair<int, int> table[] = {{1, 0},  {3, 1},  {8, 1},  {6, 2},  {11, 3}, {16, 3}, {13, 4},
                                         {18, 5}, {23, 5}, {37, 5}, {21, 6}, {26, 7}, {41, 7}, {28, 8},
                                         {31, 8}, {45, 8}, {49, 8}, {53, 9}, {57, 9}, {0, -1}, {29, -1}};
    for (const auto& [level, route] : table) EXPECT_EQ(SetPathPoint::RouteOfLevel(level), route) << level;
}

// Started on its own, the scene makes its edition holder from the template and runs.
TEST_F(LevelSetUpTest, TheGameSceneStartedOnItsOwnMakesItsEditionHolder) {
    Load(false, 3, 0);
    ASSERT_TRUE(game::VersionController::instance);
    EXPECT_EQ(game::VersionController::instance->RunningCars.size(), 5u);
    runtime.StepSeconds(3.0f);
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u);
}

// Without the edition holder, the route objects or the HUD the scene logs what is missing and keeps running.
TEST_F(LevelSetUpTest, ASceneWithoutItsObjectsLogsAnErrorAndRuns) {
    runtime.RegisterScene("Bare", [] {
        auto* setUp = GameObject::Create("GameSelectScene")->AddComponent<GameSelectScene>();
        // The list has one empty slot. Level 8 lies outside it and falls back to index 0, which is
        // null, hence "no level object 0"; the route still follows the saved 8, which maps to
        // route 1, hence "no route object 1".
        setUp->levels.emplace_back(nullptr);
        GameObject::Create("Routes")->AddComponent<SetPathPoint>();
        // A vehicle whose detectors find no HUD.
        engine::Object::Instantiate(engine::Resources::Load(content::frontb_paths::Car(0)));
    });
    SaveController::SetLevelMode();
    SaveController::SaveSelectedLevel(8);
    ASSERT_TRUE(runtime.LoadScene("Bare"));
    runtime.Step(10);
    EXPECT_TRUE(runtime.logs().Contains("no level object 0", engine::LogLevel::Error));
    EXPECT_TRUE(runtime.logs().Contains("no route object 1", engine::LogLevel::Error));
    EXPECT_EQ(GameSelectScene::_instanced->GetCurControll(), nullptr);
    int hudErrors = 0;
    for (const engine::LogEntry& entry : runtime.logs().entries())
        hudErrors += entry.message.find("no HUDController") != std::string::npos ? 1 : 0;
    // Ten frames and more than one detector must add up to a single message, or the log would
    // flood.
    EXPECT_EQ(hudErrors, 1);
}

}  // namespace
}  // namespace game_test
