#include <gtest/gtest.h>

#include "content/frontb/TimeLimits.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/LevelFinishTrigger.h"
#include "game/persistence/VersionController.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Front-end B runs from the tap to their result: a finish whose results outlive a restart, and the two ways
// of failing a level that the driver meets on the road: the cargo off the load bed and the clock run out.

namespace game_test {
namespace {

using engine::GameObject;

class FrontBRunTest : public FrontBSceneFixture {};

// The scene list starts at "Menu", whose holder survives into the level and whose back key asks to quit.
TEST_F(FrontBRunTest, TheMenuComesFirstAndItsEditionHolderLivesOnIntoTheLevel) {
    const std::vector<std::string> scenes = content::RegisterFrontEndB();
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front(), content::frontb_paths::kMenuScene);
    ASSERT_TRUE(runtime.LoadScene(scenes.front()));
    runtime.Step();
    game::VersionController* holder = game::VersionController::instance.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(GameObject::Find("Canvas/Cover/Title")->activeSelf());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(GameObject::Find(content::frontb_paths::kMenuExitDialog)->activeSelf());
    ASSERT_TRUE(engine_test::ClickPath(content::frontb_paths::kMenuExitCancel, runtime.dt));
    EXPECT_EQ(GameObject::Find(content::frontb_paths::kMenuExitDialog), nullptr);

    SaveController::SetLevelMode();
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
    runtime.Step();
    EXPECT_EQ(game::VersionController::instance.get(), holder);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<game::VersionController>().size(), 1u);
    EXPECT_NE(Car(), nullptr);
}

// Started straight into "GameScene", with no mode chosen in the garage, the stored level plays as if the
// level selection had led there: with its time limit counting down.
TEST_F(FrontBRunTest, TheGameSceneOnItsOwnPlaysTheStoredLevelInLevelMode) {
    constexpr int kStoredLevel = 7;
    SaveController::SaveSelectedLevel(kStoredLevel);
    ASSERT_EQ(SaveController::game_type, 0);
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
    ASSERT_TRUE(TapToStart());
    EXPECT_TRUE(SaveController::IsLevelMode());
    EXPECT_TRUE(game::GameSelectScene::_instanced->levels[kStoredLevel]->activeSelf());
    EXPECT_FALSE(Hud()->hp->gameObject()->activeSelf());
    runtime.StepSeconds(1.0f);
    const float limit = content::frontb::TruckTimeLimits()[kStoredLevel];
    EXPECT_NEAR(Hud()->showtime, limit - 1.0f, 0.05f);
    EXPECT_FALSE(Hud()->ShowTimeObj->text.empty());
}

TEST_F(FrontBRunTest, AFinishedLevelsUnlockAndPointsAreStoredAfterARestart) {
    engine::Prefs::SetInt("levels", 4);
    ASSERT_TRUE(StartLevel(4, kSlowestTruck));
    KitCarDriver driver(Route(Level(4)), DriverSettings(), Stops(Level(4)));
    Drive(driver, 120.0f);
    ASSERT_TRUE(Hud()->level_finished);
    EXPECT_EQ(Hud()->ShowRewardCoin->text, "+260");
    EXPECT_TRUE(GameObject::FindObjectOfType<game::LevelFinishTrigger>()->Entered);
    // Driving on through the finish pays nothing more.
    runtime.StepSeconds(3.0f);
    EXPECT_EQ(SaveController::GetPoints(), 260);

    runtime.Restart(false);
    EXPECT_EQ(SaveController::GetLevels(), 5);
    EXPECT_EQ(SaveController::GetPoints(), 260);
    EXPECT_EQ(SaveController::GetSelectedLevel(), 4);
    // The next level plays from the stored selection.
    SaveController::SaveSelectedLevel(5);
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
    runtime.Step();
    EXPECT_TRUE(game::GameSelectScene::_instanced->levels[5]->activeSelf());
}

// The last level's finish shows the game-finished screen and ends the run: neither the clock running out nor a
// roll-over afterwards brings up the fail screen over it.
TEST_F(FrontBRunTest, TheFinishedGameStaysFinished) {
    ASSERT_TRUE(StartLevel(HUDController::kLastLevel, kSlowestTruck));
    KitCarDriver driver(Route(Level(HUDController::kLastLevel)), DriverSettings());
    Drive(driver, 120.0f);
    ASSERT_TRUE(GameFinished());
    EXPECT_TRUE(GameObject::FindObjectOfType<game::LevelFinishTrigger>()->Entered);
    runtime.StepSeconds(Hud()->showtime + 5.0f);
    Car()->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    runtime.StepSeconds(1.0f);
    EXPECT_TRUE(GameFinished());
    EXPECT_FALSE(Hud()->CrashScreen->activeSelf());
    EXPECT_FALSE(Hud()->level_finished);
    EXPECT_EQ(SaveController::GetPoints(), 0);
}

// Before the tap the run has not started: a truck that reaches the finish then (creeping at the waiting time
// scale, or put there) is paid nothing.
TEST_F(FrontBRunTest, AFinishReachedBeforeTheTapPaysNothing) {
    LoadGameScene(false, 0, kSlowestTruck);
    runtime.StepSeconds(kTapScreenSeconds);
    auto* finish = GameObject::FindObjectOfType<game::LevelFinishTrigger>();
    ASSERT_NE(finish, nullptr);
    auto* body = Car()->GetComponent<engine::Rigidbody>();
    body->SetPosition(finish->transform()->position() + engine::Vector3::up);
    runtime.StepSeconds(5.0f);
    EXPECT_FALSE(finish->Entered);
    EXPECT_FALSE(Hud()->isShowCrash);
    EXPECT_EQ(SaveController::GetPoints(), 0);
    EXPECT_EQ(SaveController::GetLevels(), 0);
}

TEST_F(FrontBRunTest, CargoThrownOffTheLoadBedFailsTheRun) {
    ASSERT_GT(Level(1).cargo, 0);
    ASSERT_TRUE(StartLevel(1, kSlowestTruck));
    KitCarDriver driver(Route(Level(1)), DriverSettings());
    Drive(driver, 4.0f);
    GameObject* cargo = GameObject::FindWithTag("cargo");
    ASSERT_NE(cargo, nullptr);
    EXPECT_FALSE(Hud()->isShowCrash);
    // A hard knock sideways throws it over the wall.
    auto* body = cargo->GetComponent<engine::Rigidbody>();
    body->SetVelocity(body->velocity() + Car()->transform()->right() * 8.0f + engine::Vector3::up * 4.0f);
    Drive(driver, 5.0f);
    EXPECT_TRUE(Hud()->isShowCrash);
    EXPECT_FALSE(Hud()->level_finished);
    EXPECT_TRUE(GameObject::Find(content::frontb_paths::kCrashScreen)->activeSelf());
    EXPECT_EQ(SaveController::GetPoints(), 0);
    EXPECT_EQ(SaveController::GetLevels(), 0);
}

// The lift raises the truck with its load: the cargo keeps its place on the bed and the run goes on, at rest and
// on the move.
TEST_F(FrontBRunTest, TheLiftRaisesTheCargoWithTheTruckAndTheRunGoesOn) {
    ASSERT_GT(Level(1).cargo, 0);
    ASSERT_TRUE(StartLevel(1, kSlowestTruck));
    runtime.StepSeconds(2.0f);
    GameObject* cargo = GameObject::FindWithTag("cargo");
    ASSERT_NE(cargo, nullptr);
    const auto onTheBed = [&] { return Car()->transform()->InverseTransformPoint(cargo->transform()->position()); };
    KitCarDriver driver(Route(Level(1)), DriverSettings());
    for (const float driven : {0.0f, 3.0f}) {
        Drive(driver, driven);
        const engine::Vector3 before = onTheBed();
        const float height = Car()->transform()->position().y;
        ASSERT_TRUE(engine_test::ClickPath(content::frontb_paths::kResetButton, runtime.dt)) << driven;
        EXPECT_GT(Car()->transform()->position().y, height + 4.0f) << driven;
        EXPECT_LT((onTheBed() - before).magnitude(), 0.05f) << driven;
        runtime.StepSeconds(4.0f);
        EXPECT_FALSE(Hud()->isShowCrash) << driven;
        EXPECT_LT((onTheBed() - before).magnitude(), 0.5f) << driven << ": the cargo rode down on the bed";
    }
}

TEST_F(FrontBRunTest, TheClockRunningOutFailsTheRunOnTheRoad) {
    ASSERT_TRUE(StartLevel(0, kSlowestTruck));
    Hud()->showtime = 8.0f;
    KitCarDriver driver(Route(Level(0)), DriverSettings());
    const float driven = Drive(driver, 60.0f);
    EXPECT_NEAR(driven, 8.0f, 0.1f);
    EXPECT_TRUE(Hud()->isShowCrash);
    EXPECT_FALSE(Hud()->level_finished);
    EXPECT_EQ(Hud()->ShowTimeObj->text, "0:0.0");
    EXPECT_EQ(SaveController::GetPoints(), 0);
    // The finish reached after the fail pays nothing either.
    for (int i = 0; i < 2000 && !driver.finished(); ++i) {
        driver.Step();
        runtime.Step();
    }
    EXPECT_TRUE(driver.finished());
    EXPECT_FALSE(GameObject::FindObjectOfType<game::LevelFinishTrigger>()->Entered);
    EXPECT_EQ(SaveController::GetPoints(), 0);
}

}  // namespace
}  // namespace game_test
