/*
 * Takes a run from the tap screen to its result by means of a few flags. Start slows time and
 * mutes audio behind the start screens, TappedToStart sets isRunning and restores normal speed,
 * and Update then counts showtime down in level mode or up in free mode until a pause or result
 * flag stops it. Finished and failed levels share ShowCrashScreen, where level_finished picks the
 * screen and isShowCrash lets only the first call through. The next level is handed over through
 * the saved selection, which is read again when a scene starts.
 */
#include "game/level/HUDController.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CarriedLoad.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/ViewSwitchingControl.h"
#include "game/level/GameSelectScene.h"
#include "game/level/LevelController.h"
#include "game/level/hud/PlusText.h"
#include "game/persistence/SaveController.h"
#include "game/persistence/VersionController.h"
#include "game/services/TovraSdk.h"
#include "game/vehicle/kit/VarnMobileController.h"

namespace game {
namespace {

using engine::Format;

constexpr const char* kPlayerTag = "Player";
constexpr const char* kPlayerBoxTag = "PlayerBox";
// Invoke refers to the delayed calls by these names, so they must match the ones the constructor
// registers.
constexpr const char* kLevelFishanniu = "LevelFishanniu";
constexpr const char* kCrashhanniu = "Crashhanniu";
constexpr const char* kShowPasslevel = "ShowPasslevel";
constexpr int kSecondsPerMinute = 60;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// Keeps the index inside the time limit tables: with 30 entries, 29 is used as it is, while 30 or
// -1 falls back to 0.
int LevelIndexIn(int level, int count) {
    if (level >= 0 && level < count) return level;
    engine::Log::Warning("HUDController: stored selected_level " + std::to_string(level) +
                         " has no time limit; using level 0's");
    return 0;
}

}  // namespace

HUDController::HUDController() {
    RegisterInvoke(kLevelFishanniu, [this] { LevelFishanniu(); });
    RegisterInvoke(kCrashhanniu, [this] { Crashhanniu(); });
    RegisterInvoke(kShowPasslevel, [this] { ShowPasslevel(); });
}

// ---- start ----

void HUDController::Awake() {
    gss = GameSelectScene::_instanced;
    // The scene object may not have run its own Awake yet, in which case the static reference is
    // still empty and a search finds it.
    if (!gss) gss = engine::GameObject::FindObjectOfType<GameSelectScene>();
}

void HUDController::Start() {
    _instanceHUD = this;
    IsBackFormHUD = false;
    // Counts as the time of the last lift, so ResetTruck is also refused for the first 1.5 seconds
    // of the scene.
    StartTime = static_cast<float>(engine::Time::time());
    engine::AudioListener::SetPause(false);
    engine::Time::SetTimeScale(1.0f);

    // GameSelectScene creates the vehicle in its Awake, so the search is made here and not in this
    // class's Awake.
    CurTruck = engine::GameObject::FindWithTag(kPlayerTag);
    if (CurTruck) {
        viewCtrl = CurTruck->GetComponent<ViewSwitchingControl>();
        if (viewCtrl) viewCtrl->SetViewPoint(false);
        SwitchSteeringWheel(true);
    }

    // Nearly stopped, not zero. Update runs the clock only at a scale of exactly 1, so no time is
    // lost while the player waits.
    engine::Time::SetTimeScale(kWaitingTimeScale);
    engine::AudioListener::SetPause(true);
    SetActive(taptostartLoadingScreen, true);
    StartRoutine(fireTaptostartScreen(kTapScreenSeconds));

    miaoxianshi = "00.0";
    fen = static_cast<int>(showtime) / kSecondsPerMinute;

    if (SaveController::IsLevelMode() && hp) hp->gameObject()->SetActive(false);
    SetActive(LevelFishAnniu, false);
    SetActive(CrashAnniu, false);

    tongguanshijian();
}

// Loads the level's time limit into showtime, from the bus table for the Version_Coral edition and
// from the truck table otherwise, also when there is no edition holder.
void HUDController::tongguanshijian() {
    const bool bus = VersionController::instance &&
                     VersionController::instance->IsVersion(VersionController::VersionType::Version_Coral);
    const auto& limits = bus ? tongGuanShiJian_Bus : tongGuanShiJian_Truck;
    showtime = limits[static_cast<std::size_t>(LevelIndexIn(SaveController::GetSelectedLevel(), kLevelCount))];
}

engine::Routine HUDController::fireTaptostartScreen(float seconds) {
    // Measured in real time because the time scale is 0.01 here: two seconds of scaled time would
    // last 200 real seconds.
    const double end = engine::Time::realtimeSinceStartup() + seconds;
    while (engine::Time::realtimeSinceStartup() < end) co_await engine::Wait::NextFrame();
    closeStartScreens();
}

void HUDController::closeStartScreens() {
    SetActive(taptostartLoadingScreen, false);
    SetActive(taptostartScreen, true);
}

// Opens the run: isRunning lets the clock in Update count and LevelFinishTrigger accept the
// finish, and curTime becomes the zero point of the driving time.
void HUDController::TappedToStart() {
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetPause(false);
    SetActive(taptostartScreen, false);
    isRunning = true;
    curTime = engine::Time::realtimeSinceStartup();
}

// ---- every frame ----

void HUDController::Update() {
    // Checked ahead of the returns below, so the pause screen can also be opened at the tap
    // screen, before the clock runs.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ShowPauseScreen();
    if (viewCtrl && viewCtrl->IsFirstPerson && viewCtrl->SteeringWheel && SteeringWheelInside) {
        // The vehicle's own wheel copies the on-screen one with the sign of z turned round,
        // keeping its x and y tilt: an image at 30 degrees sets the wheel to -30.
        const engine::Vector3 own = viewCtrl->SteeringWheel->localEulerAngles();
        const float z = SteeringWheelInside->transform()->localEulerAngles().z;
        viewCtrl->SteeringWheel->SetLocalEulerAngles({own.x, own.y, -z});
    }
    // The clock stands still before the tap, during a pause and from the moment a result or the
    // pre-crash screen is up.
    if (paused || level_finished || showing || isShowCrash || !isRunning) return;
    if (engine::Time::timeScale() != 1.0f) return;
    const float dt = engine::Time::deltaTime();
    if (SaveController::game_type == SaveController::LEVEL_MODE) {
        CountDown(dt);
    } else if (SaveController::game_type == SaveController::FREE_MODE) {
        CountUp(dt);
    }
}

// Splits the remaining time into whole minutes and seconds rounded to a tenth: 65.34 gives fen 1
// and miao 5.3, shown as "01:05.3". Both parts are kept in fields because the result screens print
// them later.
void HUDController::CountDown(float dt) {
    showtime -= dt;
    fen = static_cast<int>(showtime) / kSecondsPerMinute;
    miao = std::nearbyint((showtime - static_cast<float>(kSecondsPerMinute * fen)) * 10.0f) / 10.0f;
    SetText(ShowTimeObj, ClockText(fen, miao));
    miaoxianshi = SecondsText(miao);
    // Running out of time is a failure. ShowCrashScreen sets isShowCrash, which stops Update from
    // coming back here.
    if (showtime < 0.0f) {
        showtime = 0.0f;
        SetText(ShowTimeObj, "");
        ShowCrashScreen();
    }
    ShowDrivingTime();
}

// Keeps fen and miao up to date from showtime, but the label shows the driving time measured since
// the tap.
void HUDController::CountUp(float dt) {
    showtime += dt;
    fen = static_cast<int>(showtime) / kSecondsPerMinute;
    miao = std::fmod(showtime - static_cast<float>(kSecondsPerMinute * fen), static_cast<float>(kSecondsPerMinute));
    miaoxianshi = SecondsText(miao);
    SetText(ShowTimeObj, DrivingTimeText());
    ShowDrivingTime();
}

// Pads each part below ten with a zero: 1 and 5.3 are joined from "0", "1", ":0" and "5.3".
std::string HUDController::ClockText(int minutes, float seconds) {
    // Appended piece by piece: GCC 12 at -O3 misreads a short literal prefix as an overlapping copy.
    std::string text = minutes <= 9 ? "0" : "";
    text += Format::ToString(minutes);
    text += seconds < 10.0f ? ":0" : ":";
    text += Format::ToString(seconds);
    return text;
}

std::string HUDController::SecondsText(float seconds) {
    return Format::ToString(seconds) + (seconds == std::floor(seconds) ? ".0" : "");
}

// Reads "00:00" until the tap. Fractions are cut off, not rounded: 125.9 seconds become 125, shown
// as "02:05".
std::string HUDController::DrivingTimeText() const {
    const double elapsed = isRunning ? engine::Time::realtimeSinceStartup() - curTime : 0.0;
    const int whole = static_cast<int>(std::max(0.0, elapsed));
    return Format::Compose("{0:D2}:{1:D2}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void HUDController::ShowDrivingTime() {
    const std::string driving = DrivingTimeText();
    SetText(GameTimeObj, driving);
    SetText(GameTimeObj_failed, driving);
}

// ---- pause, views, reset ----

void HUDController::ShowInterstitial() const {
    if (TovraSdk* sdk = TovraSdk::Instance()) sdk->ShowInterstitial();
}

void HUDController::ShowPauseScreen() {
    ShowInterstitial();
    // A second pause would store the frozen time scale as the state to return to, and ResumeClick
    // would then leave the game stopped.
    if (paused) return;
    paused = true;
    beforePause_ = {engine::Time::timeScale(), engine::AudioListener::pause()};
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetPause(true);
    SetActive(PauseScreen, true);
}

void HUDController::ResumeClick() {
    if (!paused) return;
    paused = false;
    SetActive(PauseScreen, false);
    // Back to the state before the pause: resumed at the tap screen, the run still waits for the tap.
    engine::AudioListener::SetPause(beforePause_.audioPaused);
    engine::Time::SetTimeScale(beforePause_.timeScale);
}

// Searches by tag again once the stored vehicle is gone, and renews viewCtrl with it so that the
// two belong to the same vehicle. Returns null when no vehicle is found.
engine::GameObject* HUDController::CurrentTruck() {
    if (!CurTruck) {
        CurTruck = engine::GameObject::FindWithTag(kPlayerTag);
        viewCtrl = CurTruck ? CurTruck->GetComponent<ViewSwitchingControl>() : nullptr;
    }
    return CurTruck.get();
}

void HUDController::ResetTruck() {
    const float now = static_cast<float>(engine::Time::time());
    // Lifts must be more than 1.5 seconds apart, so repeated presses cannot carry the truck upward
    // in steps of 5.
    if (now - StartTime <= kResetInterval) return;
    engine::GameObject* truck = CurrentTruck();
    if (!truck) return;
    StartTime = now;
    // The load goes up with the truck: left behind, it would leave the load bed and fail the run.
    const engine::CarriedLoad load(truck->GetComponent<engine::Rigidbody>());
    truck->transform()->SetLocalPosition(truck->transform()->localPosition() + engine::Vector3(0.0f, kResetLift, 0.0f));
    load.Follow();
    IsReseting = true;
}

// Both calls are given the view being left: from first person the outside wheel is shown and first
// person is switched off, and the other way round.
void HUDController::CameraSwitch() {
    CurrentTruck();
    if (!viewCtrl) return;
    SwitchSteeringWheel(viewCtrl->IsFirstPerson);
    viewCtrl->SetViewPoint(!viewCtrl->IsFirstPerson);
}

// Shows one of the two on-screen wheels and tells the touch controller which one steers.
void HUDController::SwitchSteeringWheel(bool outside) {
    SetActive(SteeringWheelOutside, outside);
    if (SteeringWheelInside) SteeringWheelInside->gameObject()->SetActive(!outside);
    if (varn_mobile_controller) varn_mobile_controller->outsideSteer = outside;
    // With no wheel in the vehicle for Update to turn, the inside image is set to opaque white so
    // that the player has one to see.
    if (!outside && !(viewCtrl && viewCtrl->SteeringWheel) && SteeringWheelInside)
        SteeringWheelInside->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void HUDController::HideMenuBtns() {
    for (const engine::Ref<engine::GameObject>& button : hud_buttons) SetActive(button, false);
}

// ---- results ----

void HUDController::ShowCrashScreen() {
    // The first result stands: later calls from the clock or from other objects change nothing.
    if (isShowCrash) return;
    isShowCrash = true;
    SetActive(hudObj, false);
    // The tagged box turns from a trigger into a solid collider, so it no longer reports what
    // enters or leaves it.
    if (engine::GameObject* box = engine::GameObject::FindWithTag(kPlayerBoxTag))
        if (auto* collider = box->GetComponent<engine::BoxCollider>()) collider->SetIsTrigger(false);
    // LevelFinished and ShowLevelFinishedScreen set this flag before calling, which is what
    // separates a finish from a failure here.
    if (level_finished) {
        ShowInterstitial();
        SetActive(LevelFinishedScreen, true);
        Invoke(kLevelFishanniu, kButtonsDelay);
        return;
    }
    SetActive(PreCrashScreen, false);
    SetActive(CrashScreen, true);
    ShowInterstitial();
    SetText(ShowTimeObj, Format::ToString(fen) + ":" + miaoxianshi);
    ShowDrivingTime();
    Invoke(kCrashhanniu, kButtonsDelay);
}

// Runs half a second after the finished screen appears and reveals its buttons; Crashhanniu does
// the same for the fail screen.
void HUDController::LevelFishanniu() {
    if (SaveController::game_type == SaveController::FREE_MODE ||
        SaveController::game_type == SaveController::LEVEL_MODE)
        SetActive(LevelFishAnniu, true);
    Invoke(kShowPasslevel, kButtonsDelay);
}

void HUDController::Crashhanniu() {
    if (SaveController::game_type == SaveController::FREE_MODE ||
        SaveController::game_type == SaveController::LEVEL_MODE)
        SetActive(CrashAnniu, true);
    Invoke(kShowPasslevel, kButtonsDelay);
}

void HUDController::LevelFinished() {
    const LevelController* route = gss ? gss->GetCurControll() : nullptr;
    // On a route with stops still open, the countdown label is set to the time left, for example
    // "1:5.3".
    if (route && !route->IsFinished()) SetText(ShowTimeObj, Format::ToString(fen) + ":" + miaoxianshi);
    ShowDrivingTime();
    const int level = SaveController::GetSelectedLevel();
    if (level == kLastLevel) {
        ShowGameFinishedScreen();
        return;
    }
    // A second entry of the finish, or a second call, must not pay again.
    if (!paid_) {
        paid_ = true;
        // Progress only grows: finishing level 4 stores 5, while replaying level 2 afterwards
        // leaves the 5 in place.
        if (SaveController::GetLevels() < level + 1) SaveController::SaveLevel(level + 1);
        // Level 0 pays 100 and level 4 pays 40 * 4 + 100 = 260.
        const int reward = RewardFor(level);
        SaveController::SavePoints(reward);
        SetText(ShowRewardCoin, PlusText(reward));
    }
    // The flags must be set before the call, since ShowCrashScreen reads level_finished to choose
    // its screen.
    if (!showing) {
        level_finished = true;
        showing = true;
        ShowCrashScreen();
    }
}

// Shows the finished screen without storing progress or paying, unlike LevelFinished.
void HUDController::ShowLevelFinishedScreen() {
    if (showing) return;
    level_finished = true;
    showing = true;
    ShowCrashScreen();
}

// Setting showing stops the clock in Update, and while it is set ShowLevelFinishedScreen does
// nothing.
void HUDController::ShowPreCrashScreen3() {
    if (showing) return;
    showing = true;
    SetActive(PreCrashScreen, true);
}

void HUDController::ShowGameFinishedScreen() {
    SetActive(GameFinishedScreen, true);
    SetActive(hudObj, false);
    // The run is over: no clock, detector or time-out may bring up a fail screen over it.
    isShowCrash = true;
}

// ---- scene changes ----

void HUDController::NextLevelClick() {
    const int level = SaveController::GetSelectedLevel();
    if (level == kLastLevel) {
        ShowGameFinishedScreen();
        return;
    }
    // Saved before the scene loads, because GameSelectScene picks its level from the stored
    // selection in Awake and the time limit is looked up from it in Start.
    SaveController::SaveSelectedLevel(level + 1);
    VersionController::LoadVersionScene();
}

void HUDController::MainMenuClick() {
    // Static, so it outlives this scene; the next HUD to start clears it.
    IsBackFormHUD = true;
    engine::SceneManager::LoadScene(kSelectLevelScene);
}

void HUDController::RestartLevelClick() {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    const int index = engine::SceneManager::GetBuildIndex(scene);
    // A negative index means the lookup gave no usable number, and the scene is then loaded by
    // name.
    if (index >= 0) {
        engine::SceneManager::LoadScene(index);
    } else {
        engine::SceneManager::LoadScene(scene);
    }
}

}  // namespace game
