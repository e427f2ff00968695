/*
 * Runs the main menu, with the rewarded-video button as its main moving part. While
 * VideoTimer::canShowVideo is false, Update shows a countdown; once it turns true, the badge
 * returns and a poll brings up the button as soon as a video is available. The completion event of
 * KroVideoManager, subscribed while this object is enabled, pays the reward. The other handlers
 * pass presses on to the panels, audio, game services or scene loading, and share state with other
 * scenes through Globals.
 */
#include "game/menus/MenuManager.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/GameServicesClient.h"
#include "engine/platform/Platform.h"
#include "game/menus/audio/AudioManager.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/services/KroAdmobManager.h"
#include "game/services/KroVideoManager.h"
#include "game/services/PopupAdManager.h"
#include "game/services/TovraSdk.h"
#include "game/services/VideoTimer.h"
#include "game/shared/SceneNames.h"

namespace game {

namespace {

constexpr float kSecondsPerMinute = 60.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void ShowText(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

void MenuManager::Awake() {
    // The button stays hidden until the poll finds a video.
    ShowButton(videoButton, false);
    if (VideoTimer::canShowVideo) {
        ShowVideoBadge();
        StartVideoPoll();
    }
}

void MenuManager::Start() {
    Show(gameDataCloudPanelForIOS, false);
    bool popupRequested = false;
    if (SaveManager::LoadGDPRAccepted()) {
        if (panelManager) panelManager->SetEnabled(true);
        // Read before it is raised further down, so the current visit does not count itself.
        if (Globals::openedMainMenu) {
            PopupAdManager::ShowPopupAd();
            popupRequested = true;
        }
    }
    AudioManager* audio = AudioManager::Instance();
    // A visit that requests a popup does not start the music here.
    if (!popupRequested) audio->PlayMenuMusic();
    Globals::openedMainMenu = true;
    UpdateTotalCoinsText();
    // Both controls take their values from AudioManager, so a change event they fire writes the
    // same setting back.
    if (musicToggle) musicToggle->SetIsOn(!audio->isMuted);
    if (soundSlider) soundSlider->SetValue(audio->SfxVolume());
    audio->UpperMenuMusic();
    KroAdmobManager::ShowTopBanner();
}

void MenuManager::Update() {
    if (!VideoTimer::canShowVideo) {
        // Switches the display once per countdown rather than in each frame.
        if (!displayingVideoTimer) ShowVideoClock();
        // With 125.7 seconds left this gives 2 minutes and, from the remainder 5.7, 5 seconds:
        // "02:05".
        minutes = std::floor(VideoTimer::timeLeft / kSecondsPerMinute);
        seconds = std::floor(std::fmod(VideoTimer::timeLeft, kSecondsPerMinute));
        // Composed only when a shown digit changes, not every frame.
        if (videoTimerText && (minutes != shownMinutes || seconds != shownSeconds || !clockShown)) {
            videoTimerText->text = engine::Format::Compose("{0:00}:{1:00}", minutes, seconds);
            shownMinutes = minutes;
            shownSeconds = seconds;
            clockShown = true;
        }
        return;
    }
    // Holds in the first frame after the countdown and is cleared by ShowVideoBadge, so the poll
    // and the request start once.
    if (displayingVideoTimer) {
        ShowVideoBadge();
        StartVideoPoll();
        if (!KroVideoManager::IsVideoAvailable()) KroVideoManager::RequestVideo();
    }
    // Not reached during the countdown, which returns above, so the wobble timer stands still
    // then.
    buttonRotateTimer += engine::Time::deltaTime();
    if (buttonRotateTimer > kWobbleSeconds) {
        if (videoButtonRotator) videoButtonRotator->Shake();
        buttonRotateTimer = 0;
    }
}

void MenuManager::ShowVideoClock() {
    displayingVideoTimer = true;
    ShowText(videoTimerText, true);
    Show(videoTimerGold, false);
}

void MenuManager::ShowVideoBadge() {
    displayingVideoTimer = false;
    ShowText(videoTimerText, false);
    Show(videoTimerGold, true);
}

void MenuManager::StartVideoPoll() {
    // A poll that is still waiting is stopped first, so two never run side by side.
    StopRoutine(videoPoll);
    videoPoll = StartRoutine(VideoAvailability());
}

engine::Routine MenuManager::VideoAvailability() {
    while (true) {
        if (KroVideoManager::IsVideoAvailable()) {
            ShowButton(videoButton, true);
            if (videoButton) videoButton->SetInteractable(true);
            // The poll ends at the first hit; a later check needs a new StartVideoPoll.
            co_return;
        }
        ShowButton(videoButton, false);
        co_await engine::Wait::Seconds(kVideoPollSeconds);
    }
}

void MenuManager::OnEnable() {
    // Each subscription has its counterpart in OnDisable; without it the event would go on calling
    // a disabled menu.
    KroVideoManager::videoCompleted().Subscribe(this, &MenuManager::DidCompleteRewardedVideoEvent);
    KroVideoManager::videoClosed().Subscribe(this, &MenuManager::DidCloseRewardedVideoEvent);
}

void MenuManager::OnDisable() {
    KroVideoManager::videoCompleted().Unsubscribe(this, &MenuManager::DidCompleteRewardedVideoEvent);
    KroVideoManager::videoClosed().Unsubscribe(this, &MenuManager::DidCloseRewardedVideoEvent);
}

// Settings changed in the panel are kept even when the player quits without leaving it.
void MenuManager::OnApplicationQuit() { SaveManager::SaveSettings(); }

void MenuManager::PlayPressed() {
    // Set before the loader scene opens, since Loader reads it there.
    Globals::sceneToLoad = scene_names::Track(Globals::selectedLevel);
    engine::SceneManager::LoadScene(scene_names::kLoader);
}

void MenuManager::ScoresPressed() {
    engine::GameServicesClient& services = engine::Platform::gameServices();
    if (services.IsAuthenticated()) {
        services.ShowLeaderboardUI(Globals::leaderBoardID_Android);
    } else {
        // This press just starts the sign-in; the leaderboard takes another press once the player
        // is signed in.
        services.Authenticate();
    }
}

void MenuManager::AchievementsPressed() {
    engine::GameServicesClient& services = engine::Platform::gameServices();
    if (services.IsAuthenticated()) {
        services.ShowAchievementsUI();
    } else {
        services.Authenticate();
    }
}

void MenuManager::SoundSliderChanged(float value) { AudioManager::Instance()->SetSfxVolume(value); }

void MenuManager::MusicToggle() {
    // The toggle stands for music on, so muting takes its opposite.
    if (musicToggle) AudioManager::Instance()->MuteMenuMusic(!musicToggle->isOn());
}

void MenuManager::LevelSelectionPressed() { Show(garage3d, false); }

void MenuManager::LevelSelectionBackPressed() { Show(garage3d, true); }

void MenuManager::SettingsPressed() {
    if (TovraSdk* sdk = TovraSdk::Instance()) sdk->ShowInterstitial();
    if (rtscam) rtscam->SetEnabled(false);
}

void MenuManager::SettingsClosePressed() {
    if (rtscam) rtscam->SetEnabled(true);
}

void MenuManager::ExitYesPressed() { engine::Application::Quit(); }

void MenuManager::WatchVideoPressed() {
    KroVideoManager::DisplayAd();
    VideoTimer::TimeUp();
    // The poll makes the button clickable again when it next finds a video.
    if (videoButton) videoButton->SetInteractable(false);
}

void MenuManager::CloseLastOpenedPanel() {
    if (panelManager) panelManager->ExitOrCloseLastOpenedPanel();
}

void MenuManager::OpenQuestion(const engine::Ref<UiPanel>& panel, bool closeBuyTrack) {
    if (!panelManager) return;
    // The buy-track panel is handed over when closeBuyTrack is set; otherwise the last argument is
    // null.
    panelManager->OpenPanel(panel.get(), false, closeBuyTrack,
                            closeBuyTrack ? doYouWantToBuyTrackPanel.get() : nullptr);
}

void MenuManager::OpenYouDontHaveEnoughCoinsPanel() { OpenQuestion(youDontHaveEnoughCoinsPanel, false); }

void MenuManager::OpenYouDontHaveEnoughCoinsPanelFromTrack() { OpenQuestion(youDontHaveEnoughCoinsPanel, true); }

void MenuManager::ShowDoYouWantToBuyTrack() { OpenQuestion(doYouWantToBuyTrackPanel, false); }

void MenuManager::UpdateTotalCoinsText() {
    if (totalCoins) totalCoins->text = std::to_string(Globals::totalCoins);
}

void MenuManager::DidCompleteRewardedVideoEvent() {
    if (panelManager) panelManager->JustOpenPanel(videoRewardedCongratsPanel.get());
    SaveManager::AddCoins(kVideoReward);
    // The label reads Globals::totalCoins, so it is refreshed after the coins are added.
    UpdateTotalCoinsText();
}

}  // namespace game
