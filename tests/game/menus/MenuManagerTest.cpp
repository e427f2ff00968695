/*
 * Drives the real menu scene through clicks, the back key, raised events and direct calls, then
 * checks the widgets along with the coins, settings and scene names behind them. The tests prepare
 * saved or global state first and call LoadMenu afterwards, since the scene picks that state up
 * and the fixture's pointers are filled there. Tests that loop over cases load the menu again for
 * each one; static state and saved values carry over between those passes, and some cases depend
 * on that.
 */
#include "game/menus/MenuManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Slider.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"
#include "game/persistence/SaveManager.h"
#include "game/services/KroVideoManager.h"
#include "tests/game/menus/MenuSceneFixture.h"

namespace game_test {
namespace {

using game::AudioManager;
using game::Globals;
using game::KroVideoManager;
using game::PanelRotator;
using game::PopupAdManager;
using game::SaveConstants;
using game::SaveHelper;
using game::SaveManager;
using game::VideoTimer;

class MenuManagerTest : public MenuSceneFixture {
protected:
    // The default of -1 means nothing is stored; no volume set in these tests is negative, so the
    // two cannot be confused.
    static float StoredEffects() { return SaveHelper::LoadFloat(SaveConstants::sfxVolume, -1.0f); }
};

TEST_F(MenuManagerTest, TheVideoClockShowsTheCoolDownInMinutesAndSeconds) {
    LoadMenu();
    EXPECT_FALSE(Shown(std::string(paths::kVideoButton)));
    struct Case {
        float left;
        const char* shown;
    };
    // Fractions are dropped, not rounded: 75.4 s counts as 75 s and shows 01:15, and 30.9 s shows
    // 00:30. At 0.4 s the clock reads 00:00 but is still on show, because the cool-down has not
    // ended.
    for (const Case c : {Case{75.4f, "01:15"}, Case{0.4f, "00:00"}, Case{30.9f, "00:30"}, Case{600.0f, "10:00"}}) {
        VideoTimer::timeLeft = c.left;
        VideoTimer::canShowVideo = false;
        // A frame of zero length refreshes the text without counting timeLeft down, so the
        // expected strings are exact.
        engine::Runtime::Current().Frame(0.0f);
        EXPECT_EQ(menu->videoTimerText->text, c.shown) << c.left;
        EXPECT_TRUE(menu->videoTimerText->gameObject()->activeSelf());
        EXPECT_FALSE(menu->videoTimerGold->activeSelf());
    }
    // canShowVideo is still false from the loop; a time below zero ends the cool-down. Two frames
    // are run so that the result does not depend on whether the timer or the menu updates first.
    VideoTimer::timeLeft = -1.0f;
    runtime.Step(2);
    EXPECT_FALSE(menu->videoTimerText->gameObject()->activeSelf());
    EXPECT_TRUE(menu->videoTimerGold->activeSelf());
}

TEST_F(MenuManagerTest, TheVideoButtonWobblesEveryFiveSecondsOnlyWhileVideosMayBeWatched) {
    LoadMenu();
    PanelRotator* rotator = menu->videoButtonRotator.get();
    // A wobble counts as started when the intensity stands at exactly kShakeIntensity. The test
    // sets it back to zero by hand, so that the next start can be told from the last one.
    auto shaken = [rotator] { return rotator->shakeIntensity == PanelRotator::kShakeIntensity; };
    ASSERT_TRUE(runtime.StepUntil(shaken, 600));
    const float first = engine::Time::time();
    rotator->shakeIntensity = 0.0f;
    ASSERT_TRUE(runtime.StepUntil(shaken, 600));
    // The start is only noticed on a frame, hence the tolerance around five seconds.
    EXPECT_NEAR(engine::Time::time() - first, 5.0f, 0.05f);

    VideoTimer::TimeUp();
    rotator->shakeIntensity = 0.0f;
    // Eight seconds span more than one five-second period, so a further wobble would have come due
    // within the wait.
    runtime.StepSeconds(8.0f);
    EXPECT_FALSE(shaken());
}

TEST_F(MenuManagerTest, ACompletedRewardedVideoPaysFiveHundredCoinsOncePerCompletion) {
    // The coins are saved and loaded before the menu opens, so the payment starts from a known 40:
    // 40 + 500 = 540, and a second completion gives 1040.
    SaveHelper::SaveInt(SaveConstants::totalCoins, 40);
    SaveManager::LoadCoins();
    LoadMenu();
    KroVideoManager::videoCompleted().Raise();
    runtime.StepSeconds(kSettle);
    EXPECT_EQ(Globals::totalCoins, 540);
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::totalCoins, -1), 540);
    EXPECT_EQ(TextAt(paths::kCoinsText), "540");
    EXPECT_TRUE(IsOpen(paths::kVideoReward));
    KroVideoManager::videoCompleted().Raise();
    EXPECT_EQ(Globals::totalCoins, 1040);

    // The event is static and outlives the menu scene. Raising it after the menu is gone must pay
    // nothing, so the total stays at 1040; a handler left behind would make it 1540.
    engine::SceneManager::Register("elsewhere", [] { engine::GameObject::Create("Road"); });
    ASSERT_TRUE(runtime.LoadScene("elsewhere"));
    KroVideoManager::videoCompleted().Raise();
    EXPECT_EQ(Globals::totalCoins, 1040);
}

TEST_F(MenuManagerTest, PlayLoadsTheLoaderWithTheTrackOfTheSelectedLevel) {
    LoadMenu();
    // Level 7 gives the scene name "track7". That name is only handed over in Globals; the scene
    // that becomes active is the loader.
    Globals::selectedLevel = 7;
    menu->PlayPressed();
    runtime.Step();
    EXPECT_EQ(Globals::sceneToLoad, "track7");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "loader");
}

TEST_F(MenuManagerTest, WithConsentALaterVisitAsksForAPopUpAdInsteadOfStartingTheMusic) {
    SaveManager::SaveGDPRAccepted(true);
    struct Visit {
        bool music;
        int popupRequests;
    };
    // The order of the visits matters. The first finds openedMainMenu unset, starts the music and
    // leaves the flag set; the second finds it set, so it counts one pop-up request and starts no
    // music.
    for (const Visit visit : {Visit{true, 0}, Visit{false, 1}}) {
        LoadMenu();
        AudioManager* audio = AudioManager::Instance();
        EXPECT_EQ(audio->menuMusicSource->isPlaying(), visit.music);
        EXPECT_EQ(PopupAdManager::adCounter, visit.popupRequests);
        EXPECT_TRUE(Globals::openedMainMenu);
        // The audio owner survives scene loads, so music still playing from the first visit would
        // be taken for music started by the second.
        audio->menuMusicSource->Stop();
    }
}

TEST_F(MenuManagerTest, TheSettingsWidgetsDriveTheMenuAudio) {
    LoadMenu();
    Click(paths::kSettings);
    ASSERT_TRUE(IsOpen(paths::kSettingsPanel));
    AudioManager* audio = AudioManager::Instance();
    // Nothing has been stored yet, so these are the starting values: music on and effects at 0.85.
    EXPECT_TRUE(At<engine::Toggle>(paths::kMusicToggle)->isOn());
    EXPECT_FLOAT_EQ(At<engine::Slider>(paths::kEffectsSlider)->value(), 0.85f);
    Click(paths::kMusicToggle);
    EXPECT_TRUE(audio->isMuted);
    EXPECT_TRUE(audio->menuMusicSource->mute);
    At<engine::Slider>(paths::kEffectsSlider)->SetValue(0.5f);
    EXPECT_FLOAT_EQ(audio->SfxVolume(), 0.5f);
    // The effects volume scales the source's own level: 0.5 of 0.93 is 0.465.
    EXPECT_NEAR(audio->engineSource->volume(), 0.465f, 1e-5f);
}

TEST_F(MenuManagerTest, TheSettingsButtonShowsAnInterstitialAndStopsTheViewTurningUntilTheSettingsClose) {
    LoadMenu();
    ASSERT_TRUE(menu->rtscam->enabled());
    // Taken after the menu has loaded, so only the request caused by the click is counted.
    const int loads = engine_test::PlatformStandIns::adNetwork().loadRequests();
    Click(paths::kSettings);
    EXPECT_FALSE(menu->rtscam->enabled());
    EXPECT_EQ(engine_test::PlatformStandIns::adNetwork().loadRequests(), loads + 1);
    Back();
    EXPECT_FALSE(IsOpen(paths::kSettingsPanel));
    EXPECT_TRUE(menu->rtscam->enabled());
}

// The back action stores the settings; they must also be kept when the panel is left another way.
TEST_F(MenuManagerTest, ChangedSettingsAreStoredHoweverTheSettingsPanelIsLeft) {
    enum class Leave { Done, BackKey, ClosedByTheStack, Quit };
    struct Case {
        const char* how;
        Leave leave;
    };
    const Case cases[] = {{"Done", Leave::Done},
                          {"back key", Leave::BackKey},
                          {"closed through the panel stack", Leave::ClosedByTheStack},
                          {"quitting with the panel open", Leave::Quit}};
    // Rises by 0.1 per case, giving 0.3, 0.4, 0.5 and 0.6. Each case therefore needs a value that
    // the one before has not already stored.
    float volume = 0.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        LoadMenu();
        Click(paths::kSettings);
        volume += 0.1f;
        At<engine::Slider>(paths::kEffectsSlider)->SetValue(volume);
        // Shows that moving the slider alone stores nothing, so a match further down comes from
        // leaving the panel.
        ASSERT_NE(StoredEffects(), volume);
        switch (c.leave) {
            case Leave::Done: Click(paths::kSettingsClose); break;
            case Leave::BackKey: Back(); break;
            case Leave::ClosedByTheStack: panels->ClosePanel(PanelAt(paths::kSettingsPanel)); break;
            // Restarts the runtime while the panel is still open, so no close action runs first.
            case Leave::Quit: runtime.Restart(); break;
        }
        EXPECT_FLOAT_EQ(StoredEffects(), volume);
    }
}

TEST_F(MenuManagerTest, TheBackKeyWalksFromTheGarageToTheQuitQuestionAndBack) {
    LoadMenu();
    OpenGarage();
    ASSERT_TRUE(IsOpen(paths::kGaragePanel));
    Back();
    EXPECT_TRUE(IsOpen(paths::kMainMenu));
    EXPECT_FALSE(IsOpen(paths::kGaragePanel));
    // With only the main menu left, the back key asks whether to quit instead of closing
    // something.
    Back();
    EXPECT_TRUE(IsOpen(paths::kExitPanel));
    Click(paths::kExitNo);
    EXPECT_FALSE(IsOpen(paths::kExitPanel));
    EXPECT_TRUE(IsOpen(paths::kMainMenu));
    // The main menu is open and yet not on the stack, so an empty stack is the normal state here.
    EXPECT_TRUE(panels->panelStack.empty());
    Click(paths::kExit);
    Click(paths::kExitYes);
    // Yes only records the request, which lets the test process go on and read it.
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace game_test
