/*
 * Runs front-end B's HUD from the loading screen to the result screens and checks its clock,
 * pause, rewards, lift, view button and counting number. Most tests load the game scene,
 * optionally set a time limit, tap to start and then step the runtime while reading texts and
 * active objects. The order matters: the limit is written into the HUD of the loaded scene, so it
 * comes after Load and before the clock runs. The run state is mirrored in the global time scale,
 * which tells waiting, paused and running apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "game/cameras/ViewSwitchingControl.h"
#include "game/level/hud/NumberBeat.h"
#include "game/vehicle/kit/VarnMobileController.h"
#include "tests/support/game/FrontBSceneFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
namespace paths = content::frontb_paths;

class FrontBHudTest : public FrontBSceneFixture {
protected:
    // The screen size is global and one test changes it. Restoring it in the destructor also works
    // when an ASSERT has left that test early.
    ~FrontBHudTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    void Load(bool freeMode, int level) { LoadGameScene(freeMode, level, 0); }
    static std::string Clock() { return Hud()->ShowTimeObj->text; }
    // A path that finds no object counts as inactive, and an object under an inactive parent does
    // too.
    static bool Active(const char* path) {
        GameObject* object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    // The limit of the level now, as the HUD took it at start.
    void SetLimit(float seconds) {
        // The limits are indexed by the selected level, so a scene with that level must be loaded
        // first. Changing the table is not enough: the call after it makes the HUD take the limit
        // over into showtime.
        Hud()->tongGuanShiJian_Truck[static_cast<std::size_t>(SaveController::GetSelectedLevel())] = seconds;
        Hud()->tongguanshijian();
    }
};

TEST_F(FrontBHudTest, TheTapScreenFollowsTwoRealSecondsOfLoadingAndTheTapStartsTheRun) {
    Load(false, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), HUDController::kWaitingTimeScale);
    EXPECT_TRUE(Active(paths::kTapLoading));
    EXPECT_FALSE(Active(paths::kTapToStart));
    EXPECT_FALSE(Active(paths::kHpSlider));  // level mode
    // 1.9 seconds are too short and 2.1 are enough, which brackets the two seconds. They pass in
    // real time, although the time scale is at its waiting value.
    runtime.StepSeconds(1.9f);
    EXPECT_FALSE(Active(paths::kTapToStart));
    runtime.StepSeconds(0.2f);
    EXPECT_FALSE(Active(paths::kTapLoading));
    ASSERT_TRUE(engine_test::ClickPath(paths::kTapToStartButton, runtime.dt));
    EXPECT_TRUE(Hud()->isRunning);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Active(paths::kTapToStart));
}

TEST_F(FrontBHudTest, TheLimitCountsDownAndTheFailScreenFollowsWhenItIsUsedUp) {
    Load(false, 0);
    SetLimit(90.0f);
    ASSERT_TRUE(TapToStart());
    // One frame lets the HUD write the clock after the start; 90 seconds read as 01:30.
    runtime.Step();
    EXPECT_EQ(Clock(), "01:30");
    runtime.StepSeconds(25.0f);
    EXPECT_EQ(Clock(), "01:05");
    // 90 - 25.3 leaves 64.7 seconds. Tenths are shown when there are some, so 65 whole seconds
    // read 01:05 and this reads 01:04.7.
    runtime.StepSeconds(0.3f);
    EXPECT_EQ(Clock(), "01:04.7");
    // Skips the remaining minute by leaving 0.05 seconds on the clock, which the next three frames
    // use up.
    Hud()->showtime = 0.05f;
    runtime.Step(3);
    EXPECT_TRUE(Hud()->isShowCrash);
    EXPECT_FALSE(Hud()->level_finished);
    EXPECT_TRUE(Active(paths::kCrashScreen));
    EXPECT_FALSE(Active(paths::kDrivingHud));
    // A fixed text for a used-up limit; the usual formatting of zero would be 00:00.
    EXPECT_EQ(Clock(), "0:0.0");
    // The time driven is counted apart from the limit: it shows the 25 seconds stepped, where 90
    // minus the remaining time would give 01:30 after the jump above.
    EXPECT_EQ(Hud()->GameTimeObj_failed->text, "00:25");
    // The buttons are held back at first and are there about half a second after the screen.
    EXPECT_FALSE(Active(paths::kCrashButtons));
    runtime.StepSeconds(0.52f);
    EXPECT_TRUE(Active(paths::kCrashButtons));
}

// One time in both formats: `clock` is the full text with minutes, `secondsText` the seconds
// alone.
struct ClockCase {
    int minutes;
    float seconds;
    const char* clock;
    const char* secondsText;
};

TEST_F(FrontBHudTest, ClockTextsPadMinutesAndSeconds) {
    // The two formats differ in padding and tenths. 5.3 seconds become 05.3 in the clock but 5.3
    // alone, and 45.0 loses its tenths in the clock but keeps them alone.
    const ClockCase cases[] = {
        {1, 5.3f, "01:05.3", "5.3"},
        {12, 34.5f, "12:34.5", "34.5"},
        {0, 45.0f, "00:45", "45.0"},
        {0, 0.0f, "00:00", "0.0"},
    };
    for (const ClockCase& c : cases) {
        EXPECT_EQ(HUDController::ClockText(c.minutes, c.seconds), c.clock);
        EXPECT_EQ(HUDController::SecondsText(c.seconds), c.secondsText);
    }
}

TEST_F(FrontBHudTest, FreeModeCountsUpFromTheLimit) {
    Load(true, 0);
    EXPECT_TRUE(Active(paths::kHpSlider));
    // Read from the HUD and not assumed, so the check holds for whatever value the level starts
    // with.
    const float from = Hud()->showtime;
    ASSERT_TRUE(TapToStart());
    runtime.StepSeconds(61.0f);
    EXPECT_NEAR(Hud()->showtime, from + 61.0f, 0.1f);
    EXPECT_EQ(Clock(), "01:01");
    EXPECT_FALSE(Hud()->isShowCrash);
}

// A resume goes back to the state before the pause: at the tap screen the run still waits for the tap, so the
// truck cannot be driven to the finish with the clock stopped.
TEST_F(FrontBHudTest, AResumeAtTheTapScreenStillWaitsForTheTap) {
    // Starts from zero points so that the check further down can show that no finish was rewarded.
    engine::Prefs::SetInt("points", 0);
    Load(false, 0);
    SetLimit(90.0f);
    runtime.StepSeconds(kTapScreenSeconds);
    ASSERT_TRUE(Active(paths::kTapToStart));
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Active(paths::kPauseScreen));
    Hud()->ShowPauseScreen();  // a second back key keeps it paused
    ASSERT_TRUE(engine_test::ClickPath(paths::kResume, runtime.dt));
    EXPECT_FALSE(Active(paths::kPauseScreen));
    EXPECT_TRUE(Active(paths::kTapToStart));
    // Resuming must bring back the waiting scale, not 1, or the truck could move before the tap.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), HUDController::kWaitingTimeScale);

    const engine::Vector3 placed = Car()->transform()->position();
    runtime.Press(engine::KeyCode::W);
    runtime.StepSeconds(10.0f);
    runtime.Release(engine::KeyCode::W);
    const engine::Vector3 moved = Car()->transform()->position() - placed;
    // Just the distance along the ground counts, because the truck may still settle vertically.
    // Ten seconds of throttle must stay within 0.3.
    EXPECT_LT(engine::Vector2(moved.x, moved.z).magnitude(), 0.3f);
    EXPECT_FALSE(Hud()->isRunning);
    EXPECT_FLOAT_EQ(Hud()->showtime, 90.0f);
    EXPECT_EQ(SaveController::GetPoints(), 0);

    // Once running, a pause stops the clock and a resume runs it again at full speed.
    ASSERT_TRUE(TapToStart());
    runtime.StepSeconds(1.0f);
    EXPECT_NEAR(Hud()->showtime, 89.0f, 0.05f);
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(Hud()->paused);
    const float paused = Hud()->showtime;
    // Stepping goes on while paused, so an unchanged clock shows that it follows the stopped time
    // scale.
    runtime.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Hud()->showtime, paused);
    ASSERT_TRUE(engine_test::ClickPath(paths::kResume, runtime.dt));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    runtime.StepSeconds(1.0f);
    EXPECT_NEAR(Hud()->showtime, paused - 1.0f, 0.05f);
}

// The pause screen covers the whole screen: a tap on its outermost pixels must not reach the tap-to-start
// button beneath it and start the run behind it.
TEST_F(FrontBHudTest, ATapOnTheScreensEdgePixelStaysOnThePauseScreen) {
    struct Case {
        int width;
        int height;
        engine::Vector2 tap;
    };
    // Each tap lies on an edge or a corner for its resolution. A y equal to the height is
    // included, as in {2339, 1080} on a screen 1080 high.
    const Case cases[] = {
        {2340, 1080, {2339.0f, 1080.0f}}, {1080, 2340, {0.0f, 2106.0f}}, {360, 640, {36.0f, 0.0f}},
        {1280, 720, {0.0f, 0.0f}},        {1024, 768, {512.0f, 768.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Set before the scene loads, so that the HUD is built for this size.
        engine::Screen::SetResolution(c.width, c.height);
        Load(false, 0);
        runtime.StepSeconds(kTapScreenSeconds);
        runtime.Tap(engine::KeyCode::Escape);
        ASSERT_TRUE(Active(paths::kPauseScreen));
        // The same point is tried twice, first as a click and then as a finger that goes down and
        // up, because either could reach the button beneath.
        engine_test::ClickAt(c.tap, runtime.dt);
        engine_test::UiTouches finger;
        finger.Begin(0, c.tap);
        finger.Step(runtime.dt);
        finger.End(0);
        finger.Step(runtime.dt);
        finger.Step(runtime.dt);  // no finger left on the screen
        EXPECT_FALSE(Hud()->isRunning);
        EXPECT_TRUE(Active(paths::kPauseScreen));
        // The tap-to-start button's screen stays active under the pause screen, so it is really
        // there to be hit.
        EXPECT_TRUE(Active(paths::kTapToStart));
    }
}

// `storedLevels` is the progress saved before the run and `levelsAfter` the progress expected once
// the level is finished.
struct FinishCase {
    const char* name;
    int level;
    int storedLevels;
    int levelsAfter;
    int points;
    bool gameFinished;
};

TEST_F(FrontBHudTest, AFinishedLevelUnlocksTheNextAndPaysOnce) {
    const FinishCase cases[] = {
        {"level 4 unlocks level 5", 4, 4, 5, 260, false},
        {"a level behind the furthest unlocks nothing more", 4, 9, 9, 260, false},
        {"level 0 pays 100", 0, 0, 1, 100, false},
        {"the last level shows the game finished and pays nothing", 29, 29, 29, 0, true},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress and points are stored before the scene loads, so each case starts from its own
        // values and not from those the previous case left.
        engine::Prefs::SetInt("levels", c.storedLevels);
        engine::Prefs::SetInt("points", 0);
        Load(false, c.level);
        ASSERT_TRUE(TapToStart());
        Hud()->LevelFinished();
        // The second call must change nothing: level 4 pays 260 once, not 520, and unlocks one
        // level, not two.
        Hud()->LevelFinished();
        EXPECT_EQ(SaveController::GetLevels(), c.levelsAfter);
        EXPECT_EQ(SaveController::GetPoints(), c.points);
        EXPECT_EQ(Active(paths::kGameFinished), c.gameFinished);
        EXPECT_EQ(Active(paths::kFinishedScreen), !c.gameFinished);
        // The last level opens the game-finished screen instead, so there is no reward text to
        // compare.
        if (!c.gameFinished) {
            EXPECT_EQ(Hud()->ShowRewardCoin->text, "+" + std::to_string(c.points));
        }
        runtime.StepSeconds(0.6f);
        EXPECT_EQ(Active(paths::kFinishedButtons), !c.gameFinished);
    }
}

TEST_F(FrontBHudTest, TheResultButtonsLoadTheNextLevelRestartOrGoBack) {
    Load(false, 3);
    ASSERT_TRUE(TapToStart());
    // From level 3 this selects level 4. The frames after it let the scene load again with that
    // level active.
    Hud()->NextLevelClick();
    runtime.Step(2);
    EXPECT_EQ(SaveController::GetSelectedLevel(), 4);
    EXPECT_TRUE(game::GameSelectScene::_instanced->levels[4]->activeSelf());

    // Level 29 is the last one, so Next keeps the selection and shows that the game is finished.
    SaveController::SaveSelectedLevel(29);
    Hud()->NextLevelClick();
    runtime.Step();
    EXPECT_EQ(SaveController::GetSelectedLevel(), 29);
    EXPECT_TRUE(Active(paths::kGameFinished));

    // Kept for comparing addresses only, since the restart replaces the HUD with a new one.
    HUDController* before = Hud();
    Hud()->RestartLevelClick();
    runtime.Step(2);
    EXPECT_NE(Hud(), before);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), paths::kGameScene);

    Hud()->MainMenuClick();
    EXPECT_TRUE(HUDController::IsBackFormHUD);
}

TEST_F(FrontBHudTest, TheLiftRaisesTheVehicleOnceInAnyOneAndAHalfSeconds) {
    Load(false, 0);
    ASSERT_TRUE(TapToStart());
    runtime.StepSeconds(2.0f);
    engine::Transform* car = Car()->transform();
    const float y = car->localPosition().y;
    ASSERT_TRUE(engine_test::ClickPath(paths::kResetButton, runtime.dt));
    EXPECT_TRUE(HUDController::IsReseting);
    // Read right after the click, so the second request below falls well inside the one and a half
    // seconds.
    const float lifted = car->localPosition().y;
    EXPECT_GT(lifted, y + 4.0f);
    Hud()->ResetTruck();
    // Another lift would add more than 4, far outside this tolerance.
    EXPECT_NEAR(car->localPosition().y, lifted, 0.1f);
}

TEST_F(FrontBHudTest, TheViewButtonSwitchesCabinAndOutsideWithTheirSteeringWheels) {
    Load(false, 0);
    ASSERT_TRUE(TapToStart());
    auto* views = Car()->GetComponent<game::ViewSwitchingControl>();
    auto* touch = Hud()->varn_mobile_controller.get();
    EXPECT_FALSE(views->IsFirstPerson);
    EXPECT_TRUE(Active(paths::kWheelOutside));
    EXPECT_FALSE(Active(paths::kWheelInside));
    ASSERT_TRUE(engine_test::ClickPath(paths::kCameraButton, runtime.dt));
    EXPECT_TRUE(views->IsFirstPerson);
    // The touch controls have to follow the view, so that the steering wheel on screen is the one
    // being used.
    EXPECT_FALSE(touch->outsideSteer);
    EXPECT_TRUE(Active(paths::kWheelInside));
    EXPECT_FALSE(Active(paths::kWheelOutside));
    EXPECT_TRUE(views->InnerCamera->activeSelf());
    EXPECT_EQ(Hud()->SteeringWheelInside->color, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    ASSERT_TRUE(engine_test::ClickPath(paths::kCameraButton, runtime.dt));
    EXPECT_FALSE(views->IsFirstPerson);
    EXPECT_TRUE(touch->outsideSteer);
    EXPECT_TRUE(views->OuterCamera->activeSelf());
}

TEST_F(FrontBHudTest, ANumberBeatCountsUpToItsNumberInHalfASecond) {
    // A small scene of its own with two labels: one holds a number to count to, the other a text
    // that is not a number.
    runtime.RegisterScene("Beat", [] {
        GameObject* label = GameObject::Create("Label");
        label->AddComponent<engine::Text>()->text = "200";
        label->AddComponent<game::NumberBeat>();
        GameObject* bad = GameObject::Create("Bad");
        bad->AddComponent<engine::Text>()->text = "+abc";
        bad->AddComponent<game::NumberBeat>();
    });
    ASSERT_TRUE(runtime.LoadScene("Beat"));
    runtime.Step();
    const engine::Text* text = GameObject::Find("Label")->GetComponent<engine::Text>();
    // Counting starts near zero and reaches 200 in half a second: about 100 after 0.25 seconds,
    // and exactly 200 once 0.55 have passed.
    EXPECT_LT(std::stof(text->text), 20.0f);
    runtime.StepSeconds(0.25f);
    EXPECT_NEAR(std::stof(text->text), 100.0f, 15.0f);
    runtime.StepSeconds(0.3f);
    EXPECT_EQ(text->text, "200");
    // Text that cannot be read as a number is left as it was.
    EXPECT_EQ(GameObject::Find("Bad")->GetComponent<engine::Text>()->text, "+abc");
}

}  // namespace
}  // namespace game_test
