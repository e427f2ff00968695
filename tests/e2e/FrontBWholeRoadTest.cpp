/*
 * Plays one long session in a single test, where each stage depends on what the earlier ones left
 * in the scene and the save store. Clicks go through a helper that also runs a frame, and the
 * active scene's name is checked after the clicks that change scene. ASSERT guards the steps the
 * rest needs, while EXPECT records results that later steps can do without. The points balance is
 * carried along as a running expectation, and the closing restart compares the store with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/menus/GarageController.h"
#include "game/menus/LevelSelector.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Front-end B's whole road through clicks only: the title cover, the garage, the level selection, a level
// driven to its finish, the next level, back to the selection, a purchase paid up with rewarded videos, free
// driving from the garage, and everything stored as left after a restart.

namespace game_test {
namespace {

using engine::GameObject;
namespace paths = content::frontb_paths;

class FrontBWholeRoadTest : public FrontBSceneFixture {
protected:
    static constexpr int kTruck = 3;
    static constexpr int kTruckPrice = 8000;
    static constexpr int kVideoPoints = 500;
    static constexpr int kFirstLevelReward = 100;

    // The extra frame runs even when the click misses, so callers check the state one frame after
    // the click.
    bool Click(const std::string& path) {
        const bool clicked = engine_test::ClickPath(path, runtime.dt);
        runtime.Step();
        return clicked;
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    // Needs the level selection to be the active scene, since the button is looked up by its path
    // there.
    static bool Locked(int button) {
        GameObject* level = GameObject::Find("Canvas/Levels/Level" + std::to_string(button));
        return level->transform()->GetChild(game::LevelSelector::kLockChild)->gameObject()->activeSelf();
    }
};

TEST_F(FrontBWholeRoadTest, APlayerClicksFromTheCoverThroughTwoLevelsToABoughtTruckInFreeMode) {
    ASSERT_TRUE(runtime.LoadScene(paths::kMenuScene));
    runtime.Step();
    ASSERT_TRUE(Click(paths::kMenuPlay));
    ASSERT_EQ(Active(), paths::kGarageScene);
    EXPECT_EQ(SaveController::IsVehicleUnlocked(0), 1);

    ASSERT_TRUE(Click("Canvas/XuanChe/Cheku/Choose"));
    ASSERT_TRUE(Click("Canvas/XuanChe/ModeSelect/Box/Levels"));
    ASSERT_EQ(Active(), paths::kSelectLevelScene);
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    ASSERT_TRUE(Click("Canvas/Levels/Level0"));
    ASSERT_EQ(Active(), paths::kGameScene);
    EXPECT_TRUE(SaveController::IsLevelMode());
    // The run must be started by the tap first; a finish reached before it pays nothing.
    ASSERT_TRUE(TapToStart());

    KitCarDriver driver(Route(Level(0)), DriverSettings(), Stops(Level(0)));
    Drive(driver, 120.0f);
    ASSERT_TRUE(Hud()->level_finished);
    EXPECT_EQ(SaveController::GetLevels(), 1);
    runtime.StepSeconds(1.0f);
    ASSERT_TRUE(Click(paths::kNext));
    ASSERT_EQ(Active(), paths::kGameScene);
    EXPECT_EQ(SaveController::GetSelectedLevel(), 1);
    ASSERT_TRUE(TapToStart());
    ASSERT_TRUE(Click(paths::kPauseButton));
    ASSERT_TRUE(Click(paths::kPauseMenu));
    ASSERT_EQ(Active(), paths::kSelectLevelScene);
    // Finishing level 0 raised the stored level count to 1, which opens button 1 and leaves button
    // 2 locked.
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Locked(2));

    runtime.Tap(engine::KeyCode::Escape);
    ASSERT_EQ(Active(), paths::kGarageScene);
    // The first level's reward, topped up with rewarded videos until the truck is paid for.
    int expected = kFirstLevelReward;
    EXPECT_EQ(SaveController::GetPoints(), expected);
    // Starting from 100, sixteen videos of 500 bring the balance to 8100, the first total that
    // covers 8000. The exact check in each round stops the test at the first video that pays a
    // wrong amount.
    while (expected < kTruckPrice) {
        ASSERT_TRUE(Click("Canvas/XuanChe/Cheku/WatchAd"));
        runtime.StepSeconds(1.0f);
        expected += kVideoPoints;
        ASSERT_EQ(SaveController::GetPoints(), expected);
    }
    for (int i = 0; i < kTruck; ++i) ASSERT_TRUE(Click("Canvas/XuanChe/Cheku/Next"));
    ASSERT_TRUE(Click("Canvas/XuanChe/Cheku/Buy"));
    // 8100 - 8000 leaves 100 points.
    const int change = expected - kTruckPrice;
    EXPECT_EQ(SaveController::GetPoints(), change);
    EXPECT_EQ(GameObject::Find("Canvas/TopBar/Points/Value")->GetComponent<engine::Text>()->text,
              std::to_string(change));
    ASSERT_TRUE(Click("Canvas/XuanChe/Cheku/Choose"));
    ASSERT_TRUE(Click("Canvas/XuanChe/ModeSelect/Box/FreeMode"));
    ASSERT_EQ(Active(), paths::kGameScene);
    runtime.Step();
    EXPECT_TRUE(SaveController::IsFreeMode());
    EXPECT_EQ(SaveController::car_hp, 100);
    ASSERT_NE(Car(), nullptr);

    runtime.Restart();
    EXPECT_EQ(engine::Prefs::GetInt("firstrun"), 1);
    EXPECT_EQ(SaveController::GetLevels(), 1);
    // Level 1 was started but left through the pause menu, so it stays selected while the level
    // count remains 1.
    EXPECT_EQ(SaveController::GetSelectedLevel(), 1);
    EXPECT_EQ(SaveController::GetPoints(), change);
    EXPECT_EQ(SaveController::GetSelectedVehicle(), kTruck);
    // Only truck 0, open since the first garage visit, and the bought truck 3 may read 1.
    for (int vehicle = 0; vehicle < 5; ++vehicle)
        EXPECT_EQ(SaveController::IsVehicleUnlocked(vehicle), vehicle == 0 || vehicle == kTruck ? 1 : 0) << vehicle;
}

}  // namespace
}  // namespace game_test
