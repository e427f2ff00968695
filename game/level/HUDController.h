#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class GameSelectScene;
class VarnMobileController;
class ViewSwitchingControl;

// Runs a front-end B drive from the tap-to-start screen to its result: the clock, pause, views, lifting a
// stuck vehicle, the fail and finished screens, and the unlock and pay of a finished level.
class HUDController : public engine::Behaviour {
public:
    static constexpr int kLevelCount = 30;
    static constexpr int kLastLevel = kLevelCount - 1;
    static constexpr const char* kObjectName = "HUDController";
    static constexpr const char* kSelectLevelScene = "SelectLevel";
    static constexpr float kTapScreenSeconds = 2.0f;
    static constexpr float kWaitingTimeScale = 0.01f;
    static constexpr float kResetLift = 5.0f;
    static constexpr float kResetInterval = 1.5f;
    static constexpr float kButtonsDelay = 0.5f;
    static constexpr int kRewardBase = 100;
    static constexpr int kRewardPerLevel = 40;

    // Screens.
    engine::Ref<engine::GameObject> taptostartLoadingScreen;
    engine::Ref<engine::GameObject> taptostartScreen;
    engine::Ref<engine::GameObject> PauseScreen;
    engine::Ref<engine::GameObject> PreCrashScreen;
    engine::Ref<engine::GameObject> CrashScreen;
    engine::Ref<engine::GameObject> LevelFinishedScreen;
    engine::Ref<engine::GameObject> GameFinishedScreen;
    engine::Ref<engine::GameObject> hudObj;
    engine::Ref<engine::GameObject> LevelFishAnniu;
    engine::Ref<engine::GameObject> CrashAnniu;
    std::vector<engine::Ref<engine::GameObject>> hud_buttons;
    // Controls.
    engine::Ref<VarnMobileController> varn_mobile_controller;
    engine::Ref<engine::GameObject> SteeringWheelOutside;
    engine::Ref<engine::Image> SteeringWheelInside;
    // Texts.
    engine::Ref<engine::Text> ShowTimeObj;
    engine::Ref<engine::Text> GameTimeObj;
    engine::Ref<engine::Text> GameTimeObj_failed;
    engine::Ref<engine::Text> ShowRewardCoin;
    engine::Ref<engine::Slider> hp;
    std::array<float, kLevelCount> tongGuanShiJian_Truck{};
    std::array<float, kLevelCount> tongGuanShiJian_Bus{};

    // Run state.
    bool isRunning = false;
    bool paused = false;
    bool showing = false;
    bool level_finished = false;
    bool isShowCrash = false;
    float showtime = 0.0f;
    int fen = 0;
    float miao = 0.0f;
    std::string miaoxianshi = "00.0";
    // Real time of the tap, seconds since start-up; the driving time is measured from it.
    double curTime = 0.0;
    float StartTime = 0.0f;
    engine::Ref<engine::GameObject> CurTruck;
    engine::Ref<ViewSwitchingControl> viewCtrl;
    engine::Ref<GameSelectScene> gss;

    static inline engine::Ref<HUDController> _instanceHUD;
    static inline bool IsBackFormHUD = false;
    static inline bool IsReseting = false;

    HUDController();

    void TappedToStart();
    void ShowPauseScreen();
    void ResumeClick();
    void RestartLevelClick();
    void NextLevelClick();
    void MainMenuClick();
    void CameraSwitch();
    void ResetTruck();
    void LevelFinished();
    void ShowCrashScreen();
    void ShowLevelFinishedScreen();
    void ShowPreCrashScreen3();
    void ShowGameFinishedScreen();
    void HideMenuBtns();
    void SwitchSteeringWheel(bool outside);
    void LevelFishanniu();
    void Crashhanniu();
    void ShowPasslevel() {}
    void tongguanshijian();

    // The driving time since the tap, as "{0:D2}:{1:D2}" minutes and seconds.
    std::string DrivingTimeText() const;
    // "01:05.3", "12:34.5", "00:45".
    static std::string ClockText(int minutes, float seconds);
    // "45.0", "5.3".
    static std::string SecondsText(float seconds);
    // The finished level's reward.
    static int RewardFor(int level) { return kRewardPerLevel * level + kRewardBase; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine fireTaptostartScreen(float seconds);
    void closeStartScreens();
    void CountDown(float dt);
    void CountUp(float dt);
    void ShowDrivingTime();
    void ShowInterstitial() const;
    // The player's vehicle now: the one found at start, or the one that replaced it in free mode.
    engine::GameObject* CurrentTruck();

    struct PausedState {
        float timeScale = 1.0f;
        bool audioPaused = false;
    };

    bool paid_ = false;
    PausedState beforePause_;
};

}  // namespace game
