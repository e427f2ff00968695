#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FixedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/vehicle/truck/TruckAudio.h"

namespace game {

// Runs one level of front-end A in a track scene, from the countdown through fuel, pick-ups and pause to the
// end of the run and the finish menu. It sits on the scene's "Canvas" and finds the HUD and menus by name.
class GameHandler : public engine::Behaviour {
public:
    enum class GameState { WAITING = 0, PLAYING = 1, CONTINUE = 2, GAME_OVER = 3 };

    static constexpr int kStarCount = 3;
    static constexpr const char* kCoins5000Achievement = "achievement_collect_5000_coins";
    static constexpr const char* kCoins10000Achievement = "achievement_collect_10000_coins";
    static constexpr const char* kCoins25000Achievement = "achievement_collect_25000_coins";
    static constexpr const char* kLevel5Achievement = "achievement_complete_level_5";
    static constexpr const char* kLevel10Achievement = "achievement_complete_level_10";
    static constexpr const char* kLevel20Achievement = "achievement_complete_level_20";
    static constexpr const char* kThreeStarAchievement = "achievement_three_stars";
    static constexpr int kCoinLabelCount = 4;

    static inline GameState gameState = GameState::WAITING;
    static inline bool isPaused = false;
    static inline int FUEL_BONUS_ADD = 18;

    // Set in the scene.
    std::array<engine::Ref<engine::GameObject>, kStarCount> stars;
    std::array<engine::Ref<engine::GameObject>, kStarCount> noStars;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    std::vector<engine::Ref<engine::Transform>> finishPoints;
    std::vector<engine::Ref<engine::Transform>> finishLevels;

    int fuelLeft = 100;
    float fuelInterval = 0.715f;
    bool canContinue = true;
    int coinsCollected = 0;
    int wowCounter = 0;
    bool lowFuelWarningShowing = false;
    float blinkTimer = 0;
    float startTime = 0;
    float guiTime = 0;
    int totalCoinsAtStart = 0;
    int starsWon = 0;
    int starBonus = 0;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> ourCar;
    engine::Ref<TruckAudio> truckAudio;
    std::array<engine::Ref<engine::Text>, kCoinLabelCount> plusCoinsTexts;
    std::array<engine::Ref<engine::Image>, kCoinLabelCount> plusCoins;

    // The named objects of the scene, found on wake.
    engine::Ref<engine::Text> levelNoText;
    engine::Ref<engine::Text> finishTypeText;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::GameObject> labelTutorial;
    engine::Ref<engine::Text> fuelText;
    engine::Ref<engine::Slider> fuelSlider;
    engine::Ref<engine::Text> currentCollectedCoinsText;
    engine::Ref<engine::Text> totalCoinsTextValue;
    engine::Ref<engine::Text> coinsCollectedTextValue;
    engine::Ref<engine::GameObject> controls;
    engine::Ref<engine::Text> fuelBonusTextValue;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> bestTimeText;
    engine::Ref<engine::Text> currentTimeText;
    engine::Ref<engine::Image> fadeBackground;
    engine::Ref<engine::GameObject> lowFuelIndicator;
    engine::Ref<engine::Image> plusFuelImage;
    engine::Ref<engine::Text> plusFuelText;
    engine::Ref<engine::GameObject> mobileOSD;
    engine::Ref<engine::GameObject> finishMenu;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> continuePanel;

    GameHandler();

    // Buttons of the scene.
    void pausePressed();
    void resumePressed();
    void continueYesPressed();
    void continueNoPressed();
    void animateDownLabel();
    void homePressed();
    void restartPressed();
    void nextPressed();

    // Reported by the truck's collector.
    void CoinCollected(engine::GameObject* coin);
    void FuelCollected(engine::GameObject* fuelCan);
    void GemCollected(engine::GameObject* gem);

    // The end of the run, whatever ended it; only the first call of a run counts.
    void DoGameOverThings();
    void CountStarBonus();
    void DidCompleteRewardedVideoEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // "TimerText" in one decimal, formatted only when that changes.
    engine::FixedText shownTime{1};
    // The log line of the run's start, formatted again only when the start changes.
    std::string startTimeLine;
    std::uint32_t startTimeLineBits = 0;
    // The per-frame time line, built in place so that its storage is kept from frame to frame.
    std::string guiTimeLine;

    void FindSceneObjects();
    void PlaceLevel();
    void SpawnTruck();
    engine::Routine CountDown();
    engine::Routine FuelRoutine();
    void TankRanDry();
    void TimerStep();
    void LowFuelStep();
    void StopLowFuelWarning();
    void TogglePauseKey();
    void ShowFloatingLabel(engine::Text* label, engine::Image* image, const std::string& text);
    engine::Routine RiseLabel(engine::Ref<engine::Text> label, engine::Ref<engine::Image> image);
    engine::Routine TutorialLabelUp();

    bool LevelIndexValid() const;
    void KeepBestTime();
    void JudgeStars(bool store);
    void StoreStars();
    void ShowStars();
    void ReportToGameServices();
    engine::Routine StopGame();
    engine::Routine CountUp(int from, int to, int step, engine::Ref<engine::Text> text, bool withSound,
                            std::string method);
    void Leave(const std::string& sceneToLoad);

    // Another scene has been asked for; pause keys and buttons no longer act.
    bool leaving = false;
};

}  // namespace game
