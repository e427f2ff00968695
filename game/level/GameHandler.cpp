/*
 * Drives a run as a state machine kept in the static gameState, which the fuel tick, the pick-ups
 * and the video callback test before they act. Awake finds the HUD, places the level and spawns
 * the truck; Start launches the countdown, which opens play and starts the fuel tick. An empty
 * tank either offers a video for more fuel or ends the run through DoGameOverThings, which banks
 * coins, judges stars and starts the routines that count the totals up. Pause, offer and results
 * slow the shared time scale, and Leave restores it before the next scene loads.
 */
#include "game/level/GameHandler.h"

#include <bit>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/GameServicesClient.h"
#include "engine/platform/Platform.h"
#include "engine/ui/WidgetTween.h"
#include "game/cameras/SmoothFollow.h"
#include "game/level/FuelRotator.h"
#include "game/level/hud/PlusText.h"
#include "game/menus/audio/AudioManager.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/services/KroAdmobManager.h"
#include "game/services/KroVideoManager.h"
#include "game/services/PopupAdManager.h"
#include "game/services/TovraSdk.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/truck/OffroadCarController.h"

namespace game {
namespace {

using engine::Format;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The slowed scales are not zero, but waits in scaled time practically stop: at the pause scale a
// fuel tick of 0.715 s would take 715,000 real seconds. Whatever must go on meanwhile has to wait
// in real time, as CountUp does.
constexpr float kRunningTimeScale = 1.0f;
constexpr float kPausedTimeScale = 0.000001f;
constexpr float kContinueOfferTimeScale = 0.00000001f;
constexpr float kAfterEndTimeScale = 0.0000001f;

constexpr const char* kCountStarBonus = "CountStarBonus";

const Vector3 kCameraStartOffset{0.0f, 10.0f, -150.0f};
const Vector3 kLabelParking{5000.0f, 92.0f, 0.0f};

constexpr const char* kCounts[] = {"3", "2", "1"};
constexpr float kFirstCountDelay = 0.2f;
constexpr float kCountStep = 0.85f;
constexpr float kGoShownFor = 1.0f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeDuration = 4.0f;

constexpr int kLowFuel = 9;
constexpr float kLightOnFor = 0.75f;
constexpr float kLightOffFor = 0.2f;
constexpr int kContinueFuel = 50;

constexpr int kCoinValue = 25;
constexpr float kLabelX = -50.0f;
constexpr float kLabelTopY = 80.0f;
constexpr float kLabelRowHeight = 10.0f;
constexpr float kLabelRise = 68.0f;
constexpr float kLabelSpeed = 110.0f;
constexpr float kLabelSlowDownWithin = 10.0f;
constexpr float kLabelSlowDown = 1.02f;
constexpr float kLabelDoneWithin = 3.0f;
constexpr float kLabelFadePerSecond = 1.5f;

const Vector3 kTutorialDown{0.0f, 190.0f, 0.0f};
const Vector3 kTutorialUp{0.0f, 720.0f, 0.0f};
constexpr float kTutorialDownDuration = 0.6f;
constexpr float kTutorialHold = 2.0f;
constexpr float kTutorialUpDuration = 0.5f;

constexpr float kStopDelay = 0.5f;
constexpr int kStarBonusPerStar = 100;
constexpr int kRunEndsPerPopupAd = 3;
constexpr int kCountUpSteps = 20;
constexpr float kCountUpStepSeconds = 0.05f;

struct CoinAchievement {
    int coins;
    const char* id;
};
// Highest tier first: only the highest one reached is sent.
constexpr CoinAchievement kCoinAchievements[] = {
    {25000, GameHandler::kCoins25000Achievement},
    {10000, GameHandler::kCoins10000Achievement},
    {5000, GameHandler::kCoins5000Achievement},
};
constexpr int kLevel10 = 10;
constexpr int kLevel5 = 5;

std::string Decimal(int value) { return Format::ToString(value); }

GameObject* FindNamedObject(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    if (!object) engine::Log::Error("GameHandler: the scene has no object named \"" + std::string(name) + "\"");
    return object;
}

// A missing object or component is logged and gives an empty reference. Callers test it or go
// through the setters below, which skip empty references.
template <class T>
Ref<T> FindNamed(std::string_view name) {
    GameObject* object = FindNamedObject(name);
    if (!object) return {};
    T* component = object->GetComponent<T>();
    if (!component) engine::Log::Error("GameHandler: \"" + std::string(name) + "\" lacks the expected widget");
    return component;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetObjectActive(const Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void SetText(const Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

// Does not stop at zero; RiseLabel puts the alpha back to 1 once the label is parked.
void LowerAlpha(engine::Graphic* graphic, float by) {
    if (graphic) graphic->color.a -= by;
}

void ShowInterstitial() {
    if (TovraSdk* sdk = TovraSdk::Instance()) sdk->ShowInterstitial();
}

void Unlock(const char* achievement) { engine::Platform::gameServices().UnlockAchievement(achievement); }

}  // namespace

GameHandler::GameHandler() {
    // CountUp gets its follow-up step as a name and passes it to Invoke, so the name has to be
    // registered before the results are shown.
    RegisterInvoke(kCountStarBonus, [this] { CountStarBonus(); });
}

// ---- set-up ----

void GameHandler::Awake() {
    canContinue = true;
    // The order matters: PlaceLevel parks the labels found here, and SpawnTruck needs the spawn
    // point that PlaceLevel picks. The truck must also exist before Start looks for its
    // controller.
    FindSceneObjects();
    PlaceLevel();
    SpawnTruck();
}

void GameHandler::FindSceneObjects() {
    levelNoText = FindNamed<engine::Text>("Level_no_text");
    // The index counts from 0 and the shown number from 1, so index 4 reads "Level 5".
    SetText(levelNoText, "Level " + Decimal(Globals::selectedLevelIndex + 1));
    finishTypeText = FindNamed<engine::Text>("Finish_type_text");
    nextButton = FindNamed<engine::Button>("NextButton");
    labelTutorial = FindNamedObject("Label_Tutorial");
    fuelText = FindNamed<engine::Text>("FuelText");
    fuelSlider = FindNamed<engine::Slider>("FuelSlider");
    currentCollectedCoinsText = FindNamed<engine::Text>("CurrentCollectedCoinsText");
    totalCoinsTextValue = FindNamed<engine::Text>("TotalCoinsTextValue");
    coinsCollectedTextValue = FindNamed<engine::Text>("CoinsCollectedTextValue");
    controls = FindNamedObject("Controls");
    fuelBonusTextValue = FindNamed<engine::Text>("FuelBonusTextValue");
    countDownText = FindNamed<engine::Text>("CountDownText");
    timerText = FindNamed<engine::Text>("TimerText");
    bestTimeText = FindNamed<engine::Text>("BestTimeText");
    currentTimeText = FindNamed<engine::Text>("CurrentTimeText");
    fadeBackground = FindNamed<engine::Image>("FadeBackground");
    lowFuelIndicator = FindNamedObject("LowFuelIndicator");
    for (int i = 0; i < kCoinLabelCount; ++i)
        plusCoinsTexts[i] = FindNamed<engine::Text>("PlusCoinsText" + Decimal(i + 1));
    plusFuelImage = FindNamed<engine::Image>("PlusFuelImage");
    for (int i = 0; i < kCoinLabelCount; ++i) plusCoins[i] = FindNamed<engine::Image>("PlusCoin" + Decimal(i + 1));
    plusFuelText = FindNamed<engine::Text>("PlusFuelText");
    mobileOSD = FindNamedObject("Mobile_OSD");
    finishMenu = FindNamedObject("FinishMenu");
    pauseMenu = FindNamedObject("PauseMenu");
    continuePanel = FindNamedObject("ContinuePanel");

    SetActive(controls, false);
    SetObjectActive(countDownText, false);
    SetActive(lowFuelIndicator, false);
    SetActive(finishMenu, false);
    SetActive(pauseMenu, false);
    SetActive(continuePanel, false);
}

// Two separate choices are made here: finishLevels keeps only the entry at selectedSpwanLevel
// active, while finishPoints keeps only the entry with the same index as the spawn point.
void GameHandler::PlaceLevel() {
    const int level = Globals::selectedLevelIndex;
    if (level >= 0 && level < static_cast<int>(Globals::levelToggleTriggers.size())) {
        Globals::selectedSpwanLevel = Globals::levelToggleTriggers[static_cast<std::size_t>(level)].spawnLevel;
        engine::Log::Info("Globals.levelToggleTriggers[Globals.selectedLevelIndex].spawnLevel ====== " +
                          Decimal(Globals::selectedSpwanLevel));
    } else {
        engine::Log::Error("GameHandler: no level record at index " + Decimal(level) + "; the finish level stays " +
                           Decimal(Globals::selectedSpwanLevel));
    }

    const int spawn = Globals::selectedSpawnPoint;
    // An index out of range or an empty slot leaves spawnPoint as it was. If that is unset, the
    // camera is not moved and SpawnTruck places nothing.
    if (spawn >= 0 && spawn < static_cast<int>(spawnPoints.size()) && spawnPoints[static_cast<std::size_t>(spawn)])
        spawnPoint = spawnPoints[static_cast<std::size_t>(spawn)];
    else
        engine::Log::Error("GameHandler: the track has no spawn point " + Decimal(spawn));

    for (std::size_t i = 0; i < finishLevels.size(); ++i) {
        if (static_cast<int>(i) == Globals::selectedSpwanLevel || !finishLevels[i]) continue;
        engine::Log::Info("finishLevels[i] ==========" + finishLevels[i]->name() + " (Transform)");
        finishLevels[i]->gameObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < finishPoints.size(); ++i)
        if (static_cast<int>(i) != spawn && finishPoints[i]) finishPoints[i]->gameObject()->SetActive(false);

    GameObject* camera = GameObject::FindWithTag("MainCamera");
    if (camera && spawnPoint) camera->transform()->SetPosition(spawnPoint->position() + kCameraStartOffset);

    for (const Ref<engine::Text>& label : plusCoinsTexts)
        if (label) label->transform()->SetLocalPosition(kLabelParking);
    if (plusFuelText) plusFuelText->transform()->SetLocalPosition(kLabelParking);
}

void GameHandler::SpawnTruck() {
    if (!spawnPoint) return;
    const engine::Template truck = engine::Resources::Load(scene_names::TruckPath(Globals::selectedCar));
    if (!truck) return;
    ourCar = Object::Instantiate(truck, spawnPoint->position(), spawnPoint->rotation());
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    SmoothFollow* follow = camera ? camera->GetComponent<SmoothFollow>() : nullptr;
    if (follow && ourCar)
        follow->target = ourCar->transform();
    else
        engine::Log::Warning("GameHandler: no main camera with a chase camera to follow the truck");
}

// The event is static and outlives this scene's handler, so OnDisable has to undo this
// subscription.
void GameHandler::OnEnable() {
    KroVideoManager::videoCompleted().Subscribe(this, &GameHandler::DidCompleteRewardedVideoEvent);
}

void GameHandler::OnDisable() {
    KroVideoManager::videoCompleted().Unsubscribe(this, &GameHandler::DidCompleteRewardedVideoEvent);
}

void GameHandler::Start() {
    KroAdmobManager::HideBanner();
    // Finds the truck that Awake has spawned. Without one truckAudio stays empty, which is why
    // each use of it is tested first.
    if (auto* controller = GameObject::FindObjectOfType<OffroadCarController>())
        truckAudio = controller->GetComponent<TruckAudio>();
    AudioManager::Instance()->LowerMenuMusic();
    // Both flags are static and keep their values from the previous run, so they are reset before
    // the countdown begins.
    gameState = GameState::WAITING;
    isPaused = false;

    totalCoinsAtStart = Globals::totalCoins;
    SetText(totalCoinsTextValue, Decimal(totalCoinsAtStart));
    SetText(fuelBonusTextValue, "0");
    SetText(coinsCollectedTextValue, "0");
    SetText(currentCollectedCoinsText, "0");
    if (fuelSlider) fuelSlider->SetValue(static_cast<float>(fuelLeft));

    if (fadeBackground) {
        // The target is the current colour with zero alpha, so the tween changes nothing but the
        // transparency.
        engine::Color clear = fadeBackground->color;
        clear.a = 0.0f;
        engine::WidgetTween::GraphicColor(fadeBackground.get(), clear, kFadeDuration).SetDelay(kFadeDelay);
    }
    StartRoutine(CountDown());
}

// ---- the run ----

engine::Routine GameHandler::CountDown() {
    // "GO!" appears after 2.75 s: 0.2 s of delay, then three counts of 0.85 s each.
    co_await engine::Wait::Seconds(kFirstCountDelay);
    SetObjectActive(countDownText, true);
    for (const char* count : kCounts) {
        SetText(countDownText, count);
        co_await engine::Wait::Seconds(kCountStep);
    }
    SetText(countDownText, "GO!");
    // The fade set up in Start would last until 4.5 s (0.5 s delay plus 4 s), so the background is
    // switched off here while still fading.
    SetObjectActive(fadeBackground, false);
    SetActive(controls, true);
    StartRoutine(FuelRoutine());
    // No wait stands between this and the next line, so Update cannot see PLAYING with a start
    // time that has not been taken yet.
    gameState = GameState::PLAYING;
    startTime = engine::Time::time();
    co_await engine::Wait::Seconds(kGoShownFor);
    if (countDownText) countDownText->SetEnabled(false);
    KroAdmobManager::HideBanner();
}

// Each pass waits first and then burns one unit, so a run starts with a full interval. Zero still
// counts as driving; the tank is dry at -1. With the default 100 units and no pick-ups that takes
// 101 ticks of 0.715 s, about 72 s.
engine::Routine GameHandler::FuelRoutine() {
    while (true) {
        co_await engine::Wait::Seconds(fuelInterval);
        fuelLeft -= 1;
        if (fuelSlider) {
            fuelSlider->SetValue(static_cast<float>(fuelLeft));
            // The text shows the slider's value rather than fuelLeft, so the two widgets agree.
            SetText(fuelText, Format::ToString(fuelSlider->value()));
        }
        if (fuelLeft < 0 && gameState != GameState::GAME_OVER) TankRanDry();
        // Tested after TankRanDry, which may just have ended the run. In CONTINUE the loop stays
        // alive, so an accepted offer needs no new routine. When the run ends some other way, one
        // more unit may be burnt, but the results have been judged by then.
        if (gameState == GameState::GAME_OVER) co_return;
    }
}

void GameHandler::TankRanDry() {
    // The offer needs both an unused chance and a video that is ready; otherwise the run ends at
    // once. DidCompleteRewardedVideoEvent clears canContinue, so a second dry tank in the same run
    // goes straight to the results.
    if (canContinue && KroVideoManager::IsVideoAvailable()) {
        gameState = GameState::CONTINUE;
        SetActive(continuePanel, true);
        SetActive(finishMenu, false);
        SetActive(mobileOSD, false);
        engine::Time::SetTimeScale(kContinueOfferTimeScale);
        return;
    }
    DoGameOverThings();
}

void GameHandler::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) TogglePauseKey();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && gameState == GameState::PLAYING && !leaving) {
        if (isPaused)
            resumePressed();
        else
            pausePressed();
    }
    if (gameState == GameState::PLAYING) {
        TimerStep();
        // The early return keeps the warning going. In the other cases, including the offer and
        // the results, control reaches StopLowFuelWarning, so the ticking sound cannot outlast the
        // low fuel or the run.
        if (fuelLeft <= kLowFuel) {
            LowFuelStep();
            return;
        }
    }
    StopLowFuelWarning();
}

void GameHandler::TogglePauseKey() {
    // Pausing outside the run would stop a countdown or a count-up that nothing resumes.
    if (gameState != GameState::PLAYING || leaving) return;
    // Resuming by key while the pause menu is open closes it too, so it never stays over a running game.
    if (isPaused && pauseMenu && pauseMenu->activeSelf()) {
        resumePressed();
        return;
    }
    // Unlike pausePressed, this path opens no menu and shows no interstitial.
    isPaused = !isPaused;
    if (isPaused) {
        if (truckAudio) truckAudio->StopAudio();
        engine::Time::SetTimeScale(kPausedTimeScale);
    } else {
        engine::Time::SetTimeScale(kRunningTimeScale);
        if (truckAudio) truckAudio->StartAudio();
    }
}

void GameHandler::TimerStep() {
    // Engine time hardly moves during a pause or the offer, so neither adds noticeably to the run.
    // Once play stops the value is no longer updated, and the last one is what the stars and the
    // best time are judged on.
    guiTime = engine::Time::time() - startTime;
    if (shownTime.Set(guiTime)) SetText(timerText, shownTime.text());
    const auto startBits = std::bit_cast<std::uint32_t>(startTime);
    // The test for an empty line is needed because startTimeLineBits begins at 0, which is also
    // the bit pattern of a start time of 0.0; the bits alone would then match with no line built.
    if (startTimeLine.empty() || startBits != startTimeLineBits) {
        startTimeLine = "startTime =====" + Format::ToString(startTime);
        startTimeLineBits = startBits;
    }
    engine::Log::Info(startTimeLine);
    guiTimeLine.assign("this.guiTime =====").append(Format::ToString(guiTime));
    engine::Log::Info(guiTimeLine);
}

void GameHandler::LowFuelStep() {
    // The flag makes the clock sound start once per warning instead of once per frame, and tells
    // StopLowFuelWarning that there is something to stop.
    if (!lowFuelWarningShowing) {
        lowFuelWarningShowing = true;
        AudioManager::Instance()->PlayClockTick();
    }
    if (lowFuelIndicator) {
        // The indicator's own active state is the blink phase: lit for 0.75 s, dark for 0.2 s. It
        // starts hidden, so the first flash comes a little over 0.2 s after the first warning
        // begins. The timer runs on scaled time and practically stands still in a pause.
        const bool lit = lowFuelIndicator->activeSelf();
        if (lit && blinkTimer > kLightOnFor) {
            lowFuelIndicator->SetActive(false);
            blinkTimer = 0.0f;
        } else if (!lit && blinkTimer > kLightOffFor) {
            lowFuelIndicator->SetActive(true);
            blinkTimer = 0.0f;
        }
    }
    blinkTimer += engine::Time::deltaTime();
}

void GameHandler::StopLowFuelWarning() {
    if (!lowFuelWarningShowing) return;
    lowFuelWarningShowing = false;
    SetActive(lowFuelIndicator, false);
    AudioManager::Instance()->StopClockTick();
}

// Both set the state they name: a toggle here would fall out of step after P had paused without the menu.
void GameHandler::pausePressed() {
    if (leaving) return;
    ShowInterstitial();
    if (truckAudio) truckAudio->StopAudio();
    SetActive(pauseMenu, true);
    engine::Time::SetTimeScale(kPausedTimeScale);
    isPaused = true;
}

void GameHandler::resumePressed() {
    if (leaving) return;
    if (truckAudio) truckAudio->StartAudio();
    SetActive(pauseMenu, false);
    engine::Time::SetTimeScale(kRunningTimeScale);
    isPaused = false;
}

void GameHandler::continueYesPressed() { KroVideoManager::DisplayAd(); }

void GameHandler::DidCompleteRewardedVideoEvent() {
    // A video that ends after the offer was refused, or in another run, pays nothing.
    if (gameState != GameState::CONTINUE) return;
    engine::Time::SetTimeScale(kRunningTimeScale);
    // Replaces the negative amount instead of adding to it. The fuel routine is still waiting on
    // its interval, so the HUD follows at its next tick, showing 49 if nothing was picked up.
    fuelLeft = kContinueFuel;
    gameState = GameState::PLAYING;
    SetActive(continuePanel, false);
    SetActive(finishMenu, false);
    SetActive(mobileOSD, true);
    canContinue = false;
}

void GameHandler::continueNoPressed() {
    // Must come before the results: StopGame waits 0.5 s in scaled time, which at the offer's
    // scale would take 50 million seconds.
    engine::Time::SetTimeScale(kRunningTimeScale);
    SetActive(continuePanel, false);
    // fuelLeft is still below zero here, so the run is judged as failed whatever its time.
    DoGameOverThings();
}

// ---- pick-ups ----

void GameHandler::CoinCollected(GameObject* coin) {
    if (gameState != GameState::PLAYING || !coin) return;
    coin->SetActive(false);
    AudioManager::Instance()->PlayCoinCollect();
    const int value = kCoinValue * Globals::coinMultiplier;
    coinsCollected += value;
    SetText(currentCollectedCoinsText, Decimal(coinsCollected));
    // Uses the current slot for both label and row, so the counter may move on only afterwards.
    // Slots run 0, 1, 2, 3 and back to 0, which lets coins taken in quick succession show separate
    // labels.
    ShowFloatingLabel(plusCoinsTexts[wowCounter].get(), plusCoins[wowCounter].get(), PlusText(value));
    wowCounter = (wowCounter + 1) % kCoinLabelCount;
}

void GameHandler::FuelCollected(GameObject* fuelCan) {
    if (gameState != GameState::PLAYING || !fuelCan) return;
    AudioManager::Instance()->PlayFuelCollect();
    const FuelRotator* rotator = fuelCan->GetComponent<FuelRotator>();
    if (!rotator) engine::Log::Warning("GameHandler: the fuel can \"" + fuelCan->name + "\" has no FuelRotator");
    // A can with its own positive amount gives that amount. Zero, a negative amount or a missing
    // FuelRotator falls back to FUEL_BONUS_ADD, 18 by default.
    const int own = rotator ? rotator->fuelAmount : 0;
    const int amount = own > 0 ? own : FUEL_BONUS_ADD;
    fuelLeft += amount;
    ShowFloatingLabel(plusFuelText.get(), plusFuelImage.get(), PlusText(amount));
    fuelCan->SetActive(false);
}

void GameHandler::GemCollected(GameObject* gem) {
    if (gameState != GameState::PLAYING || !gem) return;
    gem->SetActive(false);
}

// The row follows wowCounter: slots 0 to 3 start at heights 80, 70, 60 and 50. The fuel label
// shares this and appears in the row of the next coin.
void GameHandler::ShowFloatingLabel(engine::Text* label, engine::Image* image, const std::string& text) {
    if (!label) return;
    if (!text.empty()) label->text = text;
    label->transform()->SetLocalPosition(
        {kLabelX, kLabelTopY - kLabelRowHeight * static_cast<float>(wowCounter), 0.0f});
    StartRoutine(RiseLabel(label, image));
}

// Lifts the label 68 units while fading it and its image. From row 0 it goes from height 80
// towards 148, slows within 10 units and stops within 3. At a steady 60 frames per second that
// takes about 36 frames, or 0.6 s, and the alpha falls from 1 to about 0.1.
engine::Routine GameHandler::RiseLabel(Ref<engine::Text> label, Ref<engine::Image> image) {
    float speed = kLabelSpeed;
    const float targetHeight = label->transform()->localPosition().y + kLabelRise;
    float remaining = kLabelRise;
    while (label) {
        if (remaining < kLabelSlowDownWithin) speed /= kLabelSlowDown;
        if (remaining < kLabelDoneWithin) break;
        const float dt = engine::Time::deltaTime();
        Vector3 position = label->transform()->localPosition();
        position.y += speed * dt;
        label->transform()->SetLocalPosition(position);
        remaining = targetHeight - position.y;
        LowerAlpha(label.get(), kLabelFadePerSecond * dt);
        LowerAlpha(image.get(), kLabelFadePerSecond * dt);
        co_await engine::Wait::NextFrame();
    }
    // The label may have been destroyed during a wait, which also ends the loop; then there is
    // nothing left to park.
    if (!label) co_return;
    label->transform()->SetLocalPosition(kLabelParking);
    // The same widgets serve later pick-ups, so they must get back the opacity that the fade took.
    SetAlpha(label.get(), 1.0f);
    SetAlpha(image.get(), 1.0f);
}

void GameHandler::animateDownLabel() {
    if (!labelTutorial) return;
    // The tween can finish after this handler is gone, so the callback holds a reference it can
    // test instead of a bare this.
    const Ref<GameHandler> self = this;
    engine::Tween::LocalMove(labelTutorial->transform(), kTutorialDown, kTutorialDownDuration)
        .SetUpdate(true)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->StartRoutine(self->TutorialLabelUp());
        });
}

engine::Routine GameHandler::TutorialLabelUp() {
    co_await engine::Wait::Seconds(kTutorialHold);
    if (!labelTutorial) co_return;
    engine::Tween::LocalMove(labelTutorial->transform(), kTutorialUp, kTutorialUpDuration)
        .SetUpdate(true)
        .SetEase(engine::Ease::InQuad);
}

// ---- the end of the run ----

void GameHandler::DoGameOverThings() {
    // Coins, ad counter and star bonus below are all added up, so a second pass in the same run
    // would count them twice.
    if (gameState == GameState::GAME_OVER) return;
    ShowInterstitial();
    gameState = GameState::GAME_OVER;
    SetActive(finishMenu, true);
    SetActive(mobileOSD, false);

    // Coins are banked before the level index is checked, so a bad index loses the stored results
    // but not the coins.
    Globals::totalCoins = engine::Mathf::AddSaturated(Globals::totalCoins, coinsCollected);
    SaveManager::SaveCoins();
    SaveManager::AddAndSaveCoinsCollected(coinsCollected);
    Globals::inGameAdCounter += 1;
    // The counter lives in Globals and so runs on across levels: the popup comes at every third
    // run end.
    if (Globals::inGameAdCounter >= kRunEndsPerPopupAd) {
        PopupAdManager::ShowPopupAd();
        Globals::inGameAdCounter = 0;
    }

    const bool stored = LevelIndexValid();
    if (stored)
        KeepBestTime();
    else
        engine::Log::Error("GameHandler: level index " + Decimal(Globals::selectedLevelIndex) +
                           " is outside the level table; the results are not stored");
    // Runs even for a bad index, because the star bonus and the finish menu need starsWon. It must
    // come before the report, which reads the level unlocked by StoreStars.
    JudgeStars(stored);
    if (stored) ReportToGameServices();
    // With 325 coins collected and 2 stars, the balance grows by 325 above and by 200 here, 525 in
    // all.
    starBonus = starsWon * kStarBonusPerStar;
    Globals::totalCoins = engine::Mathf::AddSaturated(Globals::totalCoins, starBonus);
    SaveManager::SaveCoins();
    StartRoutine(StopGame());
}

bool GameHandler::LevelIndexValid() const {
    return Globals::selectedLevelIndex >= 0 && Globals::selectedLevelIndex < Globals::kLevelCount;
}

// Indexes the table without a check, so the caller must have tested LevelIndexValid. A run that
// ended on a dry tank shows the old best time and leaves it unchanged.
void GameHandler::KeepBestTime() {
    float& best = Globals::levelBestTimes[static_cast<std::size_t>(Globals::selectedLevelIndex)];
    if (fuelLeft < 0) {
        SetText(bestTimeText, "Best: " + Globals::BestTimeText(best));
        SetText(currentTimeText, "Time: ----");
        return;
    }
    if (guiTime < best) best = guiTime;
    SetText(bestTimeText, "Best: " + Globals::BestTimeText(best));
    SetText(currentTimeText, "Time: " + Format::ToString(guiTime, "F2"));
    SaveManager::SaveLevelStars();
}

void GameHandler::JudgeStars(bool store) {
    // The limits are tested from the best rating down, and each is exclusive. If they were 40, 50
    // and 60 s, a run of exactly 50 s would miss the second and get one star.
    if (guiTime < Globals::timeTo3Stars)
        starsWon = 3;
    else if (guiTime < Globals::timeTo2Stars)
        starsWon = 2;
    else if (guiTime < Globals::timeTo1Stars)
        starsWon = 1;
    else
        starsWon = 0;
    // A dry tank overrides the time; without this, running out early would look like a fast
    // finish.
    if (fuelLeft < 0) starsWon = 0;

    // Locked first, because StoreStars only ever switches the button on. With a bad index it
    // therefore stays locked.
    if (nextButton) nextButton->SetInteractable(false);
    if (store) StoreStars();
    SetText(finishTypeText, starsWon >= 1 ? "Completed!" : "Failed!");
    if (store) SaveManager::SaveLevelStars();
    ShowStars();
}

// A negative entry in levelStars marks a locked level, and 0 an open one without stars. The best
// rating never goes down, and one star is enough to open the next level.
void GameHandler::StoreStars() {
    const int level = Globals::selectedLevelIndex;
    int& best = Globals::levelStars[static_cast<std::size_t>(level)];
    if (best < starsWon) best = starsWon;
    const int next = level + 1;
    // The last level has no successor, so the button stays locked.
    if (next >= Globals::kLevelCount) return;
    int& nextStars = Globals::levelStars[static_cast<std::size_t>(next)];
    if (starsWon >= 1 && nextStars < 0) nextStars = 0;
    // Tests the stored entry and not this run's stars, so a failed replay still offers a next
    // level that was opened earlier.
    if (nextStars >= 0 && nextButton) nextButton->SetInteractable(true);
}

void GameHandler::ShowStars() {
    // With one star this shows stars[0], then noStars[1] and noStars[2], so each position gets
    // exactly one of the two pictures.
    for (int i = 0; i < starsWon; ++i) SetActive(stars[i], true);
    if (starsWon > 2) return;
    for (int i = starsWon; i < kStarCount; ++i) SetActive(noStars[i], true);
}

void GameHandler::ReportToGameServices() {
    engine::GameServicesClient& services = engine::Platform::gameServices();
    // Reads the stored count that DoGameOverThings has just increased, so this run's coins are
    // included.
    const int score = SaveManager::LoadCoinsCollected();
    services.ReportScore(score, Globals::leaderBoardID_Android);
    for (const CoinAchievement& tier : kCoinAchievements) {
        if (score < tier.coins) continue;
        Unlock(tier.id);
        break;
    }

    // This is both the level's number counted from 1 and the index of the next level. For index 4
    // it is 5, and levelStars[5] tells whether the sixth level is open.
    const int completed = Globals::selectedLevelIndex + 1;
    if (completed < Globals::kLevelCount && Globals::levelStars[static_cast<std::size_t>(completed)] >= 0) {
        if (completed >= kLevel10)
            Unlock(kLevel10Achievement);
        else if (completed >= kLevel5)
            Unlock(kLevel5Achievement);
    }
    // The last level has no next level to unlock; finishing it with a star is what the level-20 award is for.
    if (completed == Globals::kLevelCount && starsWon >= 1) Unlock(kLevel20Achievement);
    if (starsWon == kStarCount) Unlock(kThreeStarAchievement);
}

engine::Routine GameHandler::StopGame() {
    co_await engine::Wait::Seconds(kStopDelay);
    if (truckAudio) truckAudio->StopAudio();
    engine::Time::SetTimeScale(kAfterEndTimeScale);
    // Integer division: 325 coins give a step of 16, so the counter shows 0, 16 and so on up to
    // 320, and CountUp then sets the exact 325.
    const int increment = coinsCollected / kCountUpSteps;
    // Of the two parallel counters only this one has the sound and the follow-up, so the star
    // bonus starts once.
    StartRoutine(CountUp(0, coinsCollected, increment, coinsCollectedTextValue, true, kCountStarBonus));
    StartRoutine(CountUp(0, coinsCollected, increment, totalCoinsTextValue, false, ""));
}

void GameHandler::CountStarBonus() {
    StartRoutine(CountUp(0, starBonus, kStarBonusPerStar, fuelBonusTextValue, true, ""));
    // Goes on from where the total stopped: with 325 coins and 2 stars it shows 325, 425 and 525
    // while the bonus shows 0, 100 and 200.
    StartRoutine(
        CountUp(coinsCollected, coinsCollected + starBonus, kStarBonusPerStar, totalCoinsTextValue, false, ""));
}

engine::Routine GameHandler::CountUp(int from, int to, int step, Ref<engine::Text> text, bool withSound,
                                     std::string method) {
    // A step of 0 would never leave the loop below. The follow-up is still invoked, so a run
    // without coins gets its star bonus counted.
    if (to == 0 || step == 0) {
        if (!method.empty()) Invoke(method, 0.0f);
        co_return;
    }
    if (withSound) AudioManager::Instance()->PlayCoinCounter();
    for (int n = from; n <= to; n += step) {
        SetText(text, Decimal(n));
        // Real time is needed, since StopGame has already slowed the time scale.
        co_await engine::Wait::SecondsRealtime(kCountUpStepSeconds);
    }
    SetText(text, Decimal(to));
    if (withSound) AudioManager::Instance()->StopCoinCounter();
    if (!method.empty()) Invoke(method, 0.0f);
}

// ---- the finish menu's buttons ----

void GameHandler::homePressed() {
    ShowInterstitial();
    Leave(scene_names::kMenu);
}

void GameHandler::restartPressed() { Leave(scene_names::Track(Globals::selectedLevel)); }

void GameHandler::nextPressed() {
    const int next = Globals::selectedLevelIndex + 1;
    // The bound is the size of the record table and is checked before anything is selected, so a
    // refused press changes no globals.
    if (next < 0 || next >= static_cast<int>(Globals::levelToggleTriggers.size())) {
        engine::Log::Error("GameHandler: there is no level record after level index " +
                           Decimal(Globals::selectedLevelIndex));
        return;
    }
    const LevelRecord& record = Globals::levelToggleTriggers[static_cast<std::size_t>(next)];
    Globals::SelectLevel(next, record);
    Globals::selectedSpwanLevel = record.spawnLevel;
    Leave(scene_names::Track(Globals::selectedLevel));
}

void GameHandler::Leave(const std::string& sceneToLoad) {
    // From here on no pause may set the tiny time scale again: the loading scene would wait in it.
    leaving = true;
    // A results routine still running would set the tiny time scale again after the reset below.
    StopAllRoutines();
    engine::Time::SetTimeScale(kRunningTimeScale);
    // The loader scene is what gets loaded here; the wanted scene is left in Globals, so it has to
    // be written before the request.
    Globals::sceneToLoad = sceneToLoad;
    engine::SceneManager::LoadScene(scene_names::kLoader);
}

}  // namespace game
