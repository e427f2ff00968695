/*
 * Declares a behaviour that holds references to the menu's widgets and panels and offers public
 * handlers for their events. The engine drives it through the lifecycle overrides, and the private
 * helpers divide the video button's work between a poll routine, a clock view and a badge view.
 * The public time fields carry the clock's value, while private copies beside the poll handle
 * record what is on screen. Several handlers have empty bodies, so calling them changes nothing.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tools/DragOrbitCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/PanelRotator.h"
#include "game/menus/ui/PanelManager.h"
#include "game/menus/ui/UiPanel.h"

namespace game {

// Front-end A's main menu on the "menu" scene's Canvas: balance, settings, the rewarded-video button with its
// cool-down clock, the game-services buttons, the menu's question panels, and Play.
class MenuManager : public engine::Behaviour {
public:
    static constexpr int kVideoReward = 500;
    static constexpr float kVideoPollSeconds = 3.0f;
    static constexpr float kWobbleSeconds = 5.0f;

    // These references start empty and test false until they are set, so code that uses one has to
    // check it first.
    engine::Ref<engine::GameObject> garage3d;
    engine::Ref<PanelRotator> videoButtonRotator;
    engine::Ref<engine::GameObject> videoTimerGold;
    engine::Ref<engine::Text> videoTimerText;
    engine::Ref<engine::Button> videoButton;
    engine::Ref<UiPanel> videoRewardedCongratsPanel;
    engine::Ref<UiPanel> youDontHaveEnoughCoinsPanel;
    engine::Ref<UiPanel> doYouWantToBuyTrackPanel;
    engine::Ref<PanelManager> panelManager;
    engine::Ref<engine::Text> totalCoins;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::GameObject> gameDataCloudPanelForIOS;
    engine::Ref<engine::DragOrbitCamera> rtscam;

    float buttonRotateTimer = 0;
    bool displayingVideoTimer = false;
    float minutes = 0;
    float seconds = 0;

    void PlayPressed();
    void ScoresPressed();
    void AchievementsPressed();
    void SoundSliderChanged(float value);
    void MusicToggle();
    void LevelSelectionPressed();
    void LevelSelectionBackPressed();
    void SettingsPressed();
    void SettingsClosePressed();
    void ExitYesPressed();
    void WatchVideoPressed();
    void CloseLastOpenedPanel();
    void OpenYouDontHaveEnoughCoinsPanel();
    void OpenYouDontHaveEnoughCoinsPanelFromTrack();
    void ShowDoYouWantToBuyTrack();
    void UpdateTotalCoinsText();
    // The handlers from here to the cloud ones take their call and do nothing, SelectCar ignoring
    // its argument as well.
    void DownloadLeftGamePressed() {}
    void DownloadRightGamePressed() {}
    void ExitNoPressed() {}
    void SelectCar(int) {}
    void PrivacyPolicyPressed() {}
    void TermsOfServicePressed() {}
    void ShowCloudSaveSuccess() {}
    void ShowCloudLoadSuccess() {}
    void ShowCloudLoadFail() {}
    void CloseCloudSaveSuccess() {}
    void CloseCloudLoadSuccess() {}
    void CloseCloudLoadFail() {}
    void SaveToCloudPressed() {}
    void LoadFromCloudPressed() {}

    void DidCompleteRewardedVideoEvent();
    void DidCloseRewardedVideoEvent() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    // Restarts the availability poll, so only one runs.
    void StartVideoPoll();
    engine::Routine VideoAvailability();
    void ShowVideoClock();
    void ShowVideoBadge();
    void OpenQuestion(const engine::Ref<UiPanel>& panel, bool closeBuyTrack);

    // The routine's handle has to outlive the call that starts it, because a later restart needs
    // it to end the earlier run.
    engine::RoutineHandle videoPoll;
    // What the video clock shows now.
    float shownMinutes = 0;
    float shownSeconds = 0;
    // The flag is needed beside the two numbers: they start at 0, so a first clock reading of 0:00
    // would match them and pass for already drawn if only the numbers were compared.
    bool clockShown = false;
};

}  // namespace game
