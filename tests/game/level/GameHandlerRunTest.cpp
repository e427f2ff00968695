/*
 * Plays runs of the small test track without a window and checks what the handler does from waking
 * to game over: placement, countdown, fuel, pick-ups, pausing and reviving. A test first picks a
 * level record and loads the scene, then steps frames until the state turns to PLAYING, and from
 * there acts through handler methods, key taps, HUD clicks or triggers dropped on the truck. Game
 * state, the pause flag and the time scale are static, so a test reads them without the handler,
 * and the fixture has to put them back between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/menus/audio/AudioManager.h"
#include "game/services/KroVideoManager.h"
#include "tests/game/level/LevelSceneFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {
namespace {

using GameHandlerRunTest = LevelSceneFixture;

TEST_F(GameHandlerRunTest, WakingPlacesTheChosenLevelAndItsTruck) {
    Globals::selectedCar = 2;
    // Record 2 holds start 0 but finish level 1, so the finish level and the finish point below
    // must be picked by different fields: level 1 is active while point 0 is. The shown number is
    // the index plus one, 2 + 1 = 3.
    Load(2);  // start 0 with the finish level of start 1
    EXPECT_EQ(TextOf(handler->levelNoText), "Level 3");
    EXPECT_EQ(Globals::selectedSpwanLevel, 1);
    EXPECT_TRUE(runtime.logs().Contains("Globals.levelToggleTriggers[Globals.selectedLevelIndex].spawnLevel ====== 1"));
    EXPECT_TRUE(handler->finishLevels[1]->gameObject()->activeSelf());
    EXPECT_FALSE(handler->finishLevels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(handler->finishPoints[0]->gameObject()->activeSelf());
    EXPECT_FALSE(handler->finishPoints[1]->gameObject()->activeSelf());

    ASSERT_NE(truck(), nullptr);
    EXPECT_EQ(truck()->name, "car2");
    EXPECT_EQ(truck()->transform()->position(), StartPosition(0));
    EXPECT_EQ(GameObject::FindWithTag("MainCamera")->GetComponent<game::SmoothFollow>()->target, truck()->transform());
    for (const char* hidden : {"Controls", "FinishMenu", "PauseMenu", "ContinuePanel", "LowFuelIndicator"})
        EXPECT_EQ(Named(hidden), nullptr) << hidden;
    EXPECT_FALSE(handler->countDownText->gameObject()->activeSelf());
    EXPECT_EQ(handler->plusCoinsTexts[3]->transform()->localPosition(), Vector3(5000.0f, 92.0f, 0.0f));
}

TEST_F(GameHandlerRunTest, ASpawnPointOutsideTheTrackIsLoggedAndSpawnsNothing) {
    // Changed before Load, which copies the spawn point out of the record; with two starts the
    // usable indices are 0 and 1.
    Globals::levelToggleTriggers[0].spawnPoint = 7;
    Load(0);
    EXPECT_TRUE(runtime.logs().Contains("the track has no spawn point 7", engine::LogLevel::Error));
    EXPECT_EQ(handler->ourCar, nullptr);
    EXPECT_TRUE(runtime.StepUntil(Playing, 400));
}

TEST_F(GameHandlerRunTest, ATrackStartedWithoutLevelRecordsKeepsTheChosenFinishLevel) {
    // Load indexes the record list and cannot be used once it is empty, so the globals are set by
    // hand and the scene is loaded directly.
    Globals::levelToggleTriggers.clear();
    Globals::selectedLevelIndex = 3;
    Globals::selectedSpwanLevel = 1;
    ASSERT_TRUE(runtime.LoadScene(kScene));
    EXPECT_TRUE(runtime.logs().Contains("no level record at index 3", engine::LogLevel::Error));
    EXPECT_TRUE(handler->finishLevels[1]->gameObject()->activeSelf());
    EXPECT_FALSE(handler->finishLevels[0]->gameObject()->activeSelf());
    EXPECT_NE(handler->ourCar, nullptr);
}

TEST_F(GameHandlerRunTest, FuelDrainsOneUnitPerIntervalFromGo) {
    StartRun();
    // The run starts in the first frame; each of the countdown's four waits may end up to a frame late.
    const float sinceRunStart = handler->startTime - kStep;
    // With a frame of 0.02 s this puts GO! between 2.75 and 2.83 s.
    EXPECT_GE(sinceRunStart, kGoAt);
    EXPECT_LE(sinceRunStart, kGoAt + 4 * kStep);
    // Each wait begins in the frame the last one ended, so a step takes the interval rounded up to whole frames.
    const float unit = 36 * kStep;
    // 35 frames, 0.70 s, must leave the tank at 100; the 36th frame, at 0.72 s, takes the first
    // unit.
    runtime.StepSeconds(unit - kStep);
    EXPECT_EQ(handler->fuelLeft, 100);
    runtime.Step();
    EXPECT_EQ(handler->fuelLeft, 99);
    EXPECT_EQ(TextOf(handler->fuelText), "99");
    EXPECT_FLOAT_EQ(handler->fuelSlider->value(), 99.0f);
    // Nine more units of 0.72 s bring 99 down to 90, so no lateness builds up beyond the rounding
    // to whole frames.
    runtime.StepSeconds(9 * unit);
    EXPECT_EQ(handler->fuelLeft, 90);
    EXPECT_EQ(TextOf(handler->timerText), engine::Format::ToString(handler->guiTime, "F1"));
}

TEST_F(GameHandlerRunTest, CoinsPayByTheMultiplierAndTakeTheFourLabelsInTurn) {
    // A coin is worth 25, so the multiplier of 2 makes it 50 and five coins give 250.
    Globals::coinMultiplier = 2;
    StartRun();
    for (int coin = 1; coin <= 5; ++coin) {
        GameObject* picked = TaggedOnTruck("coin");
        EXPECT_FALSE(picked->activeSelf()) << coin;
        EXPECT_EQ(handler->coinsCollected, 50 * coin);
    }
    EXPECT_EQ(TextOf(handler->currentCollectedCoinsText), "250");
    // The fifth coin took the first label again.
    EXPECT_EQ(handler->wowCounter, 1);
    EXPECT_EQ(TextOf(handler->plusCoinsTexts[0]), "+50");
    EXPECT_NEAR(handler->plusCoinsTexts[0]->transform()->localPosition().x, -50.0f, 1e-4f);
    runtime.StepSeconds(2.0f);
    // Once its animation is over a label is parked at x 5000 and made opaque again, or its next
    // use would start faded.
    EXPECT_EQ(handler->plusCoinsTexts[0]->transform()->localPosition(), Vector3(5000.0f, 92.0f, 0.0f));
    EXPECT_FLOAT_EQ(handler->plusCoinsTexts[0]->color.a, 1.0f);
}

TEST_F(GameHandlerRunTest, AFuelCanAddsItsAmountOrTheDefaultBonus) {
    StartRun();
    PickupOnTruck(content::kFuelCanTemplate);
    // The tank is not capped at 100: 100 + 18 = 118, then 118 + 30 = 148. The two pick-ups take
    // four frames, 0.08 s, well short of the 0.72 s after which a unit drains.
    EXPECT_EQ(handler->fuelLeft, 118);
    EXPECT_EQ(TextOf(handler->plusFuelText), "+18");
    PickupOnTruck(content::kBigFuelCanTemplate);
    EXPECT_EQ(handler->fuelLeft, 148);
    EXPECT_EQ(TextOf(handler->plusFuelText), "+30");
}

TEST_F(GameHandlerRunTest, ThreeCoinsOfAGroupCountOnceEach) {
    StartRun();
    GameObject* group = PickupOnTruck(content::kCoinGroupTemplate);
    runtime.Step(10);
    EXPECT_EQ(handler->coinsCollected, 75);
    for (int i = 0; i < group->transform()->childCount(); ++i)
        EXPECT_FALSE(group->transform()->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(GameHandlerRunTest, PickUpsOutsideThePlayCountNothing) {
    Load();
    runtime.Step(5);
    GameObject* early = TaggedOnTruck("coin");
    EXPECT_EQ(handler->coinsCollected, 0);
    EXPECT_TRUE(early->activeSelf());

    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    handler->DoGameOverThings();
    const int fuel = handler->fuelLeft;
    GameObject* late = TaggedOnTruck("fuel");
    EXPECT_TRUE(late->activeSelf());
    EXPECT_EQ(handler->fuelLeft, fuel);
}

TEST_F(GameHandlerRunTest, LowFuelTicksAndBlinksUntilACanLiftsTheTank) {
    StartRun();
    auto* tick = game::AudioManager::Instance()->clockTickSource.get();
    handler->fuelLeft = 9;
    runtime.Step();
    EXPECT_TRUE(handler->lowFuelWarningShowing);
    EXPECT_TRUE(tick->isPlaying());
    bool lit = false, darkAgain = false;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.Step();
        const bool on = handler->lowFuelIndicator->activeSelf();
        darkAgain |= lit && !on;
        lit |= on;
    }
    EXPECT_TRUE(lit);
    EXPECT_TRUE(darkAgain);

    PickupOnTruck(content::kFuelCanTemplate);
    // 63 frames have passed since GO!, enough for one drain of 36 frames but not for two, so 9 - 1
    // + 18 = 26 is the least the tank can hold.
    EXPECT_GE(handler->fuelLeft, 26);
    EXPECT_FALSE(handler->lowFuelWarningShowing);
    EXPECT_FALSE(handler->lowFuelIndicator->activeSelf());
    EXPECT_FALSE(tick->isPlaying());
}

TEST_F(GameHandlerRunTest, PausingStopsGameTimeAndTheTruckUntilResumed) {
    StartRun();
    // Pausing also asks the ad network for an ad, so the count is taken first and checked for
    // growth, whatever loading the scene has requested.
    const int loadsBefore = engine_test::PlatformStandIns::adNetwork().loadRequests();
    handler->pausePressed();
    EXPECT_TRUE(GameHandler::isPaused);
    EXPECT_NE(Named("PauseMenu"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.000001f);
    EXPECT_GT(engine_test::PlatformStandIns::adNetwork().loadRequests(), loadsBefore);
    EXPECT_FALSE(game::AudioManager::Instance()->engineSource->isPlaying());
    const float timer = handler->guiTime;
    const int fuel = handler->fuelLeft;
    // The scale is tiny but not zero: 5 s of frames advance game time by 5 * 0.000001 = 0.000005
    // s, which is why the timer is compared with a tolerance and the fuel exactly.
    runtime.StepSeconds(5.0f);
    EXPECT_NEAR(handler->guiTime, timer, 1e-3f);
    EXPECT_EQ(handler->fuelLeft, fuel);

    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_FALSE(GameHandler::isPaused);
    EXPECT_EQ(Named("PauseMenu"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(game::AudioManager::Instance()->engineSource->isPlaying());
}

// P pauses without a menu, but only while the run is played: outside it nothing would undo it.
TEST_F(GameHandlerRunTest, ThePauseKeysActOnlyWhileTheRunIsPlayed) {
    Load();
    runtime.Step(3);
    runtime.Tap(engine::KeyCode::P);
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_FALSE(GameHandler::isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));

    runtime.Tap(engine::KeyCode::P);
    EXPECT_TRUE(GameHandler::isPaused);
    EXPECT_EQ(Named("PauseMenu"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.000001f);
    runtime.Tap(engine::KeyCode::P);
    EXPECT_FALSE(GameHandler::isPaused);

    handler->DoGameOverThings();
    runtime.Tap(engine::KeyCode::P);
    EXPECT_FALSE(GameHandler::isPaused);
}

TEST_F(GameHandlerRunTest, ResumingByKeyFromThePauseMenuClosesIt) {
    StartRun();
    handler->pausePressed();
    ASSERT_NE(Named("PauseMenu"), nullptr);
    // P opens no menu itself, yet it must close the one the pause button opened, or the menu would
    // stay over a running game.
    runtime.Tap(engine::KeyCode::P);
    EXPECT_FALSE(GameHandler::isPaused);
    EXPECT_EQ(Named("PauseMenu"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Each pause control sets the state it names, so the keys, the HUD button and the menu never fall out of step.
TEST_F(GameHandlerRunTest, PAndThenThePauseButtonAndResumeLeaveTheRunPausedThenRunning) {
    StartRun();
    runtime.Tap(engine::KeyCode::P);
    ASSERT_TRUE(GameHandler::isPaused);

    ASSERT_TRUE(engine_test::ClickPath("Canvas/Mobile_OSD/PauseButton", kStep));
    EXPECT_TRUE(GameHandler::isPaused) << "the button pauses; it does not toggle";
    EXPECT_NE(Named("PauseMenu"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.000001f);

    ASSERT_TRUE(engine_test::ClickPath("Canvas/PauseMenu/Box/ResumeButton", kStep));
    EXPECT_FALSE(GameHandler::isPaused);
    EXPECT_EQ(Named("PauseMenu"), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(game::AudioManager::Instance()->engineSource->isPlaying());

    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(GameHandler::isPaused) << "Escape on a running game pauses it";
    EXPECT_NE(Named("PauseMenu"), nullptr);
    handler->resumePressed();
    handler->resumePressed();
    EXPECT_FALSE(GameHandler::isPaused);
}

TEST_F(GameHandlerRunTest, OnceTheRunHasAskedForAnotherSceneNoPauseControlActs) {
    StartRun();
    // The handler is still used in the frames after this call, and in that gap a late press could
    // leave the time scale near zero for the next scene.
    handler->homePressed();
    const std::pair<const char*, std::function<void()>> controls[] = {
        {"the pause button", [this] { handler->pausePressed(); }},
        {"P", [this] { runtime.Tap(engine::KeyCode::P); }},
        {"Escape", [this] { runtime.Tap(engine::KeyCode::Escape); }},
    };
    for (const auto& [what, press] : controls) {
        press();
        EXPECT_FALSE(GameHandler::isPaused) << what;
        EXPECT_EQ(Named("PauseMenu"), nullptr) << what;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << what;
    }
}

TEST_F(GameHandlerRunTest, AVideoRevivesOnlyAnOpenContinueOffer) {
    StartRun();
    // An open offer is set up by hand: the CONTINUE state and a tank at -1. The revive sets the
    // tank to 50 and does not add 50, which would give 49.
    GameHandler::gameState = State::CONTINUE;
    handler->fuelLeft = -1;
    game::KroVideoManager::videoCompleted().Raise();
    EXPECT_EQ(GameHandler::gameState, State::PLAYING);
    EXPECT_EQ(handler->fuelLeft, 50);
    EXPECT_FALSE(handler->canContinue);
    EXPECT_NE(Named("Mobile_OSD"), nullptr);

    // canContinue is spent by now, so the run ends here, and a second completed video may change
    // neither the state nor the fuel.
    handler->DoGameOverThings();
    const int fuel = handler->fuelLeft;
    game::KroVideoManager::videoCompleted().Raise();
    EXPECT_EQ(GameHandler::gameState, State::GAME_OVER);
    EXPECT_EQ(handler->fuelLeft, fuel);
    EXPECT_NE(Named("FinishMenu"), nullptr);
}

TEST_F(GameHandlerRunTest, RefusingTheContinueEndsTheRun) {
    StartRun();
    GameHandler::gameState = State::CONTINUE;
    handler->fuelLeft = -1;
    // Puts time at a near standstill, so the refusal has to end the run within the call itself; no
    // frame is stepped before the checks. The fixture restores the scale afterwards.
    engine::Time::SetTimeScale(0.00000001f);
    handler->continueNoPressed();
    EXPECT_EQ(GameHandler::gameState, State::GAME_OVER);
    EXPECT_EQ(Named("ContinuePanel"), nullptr);
    EXPECT_EQ(TextOf(handler->currentTimeText), "Time: ----");
}

}  // namespace
}  // namespace game_test
