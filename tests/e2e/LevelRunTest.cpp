#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LoaderScene.h"
#include "content/StartupScene.h"
#include "content/menu/MenuScene.h"
#include "engine/core/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"
#include "game/persistence/SaveManager.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/truck/OffroadCarController.h"
#include "tests/e2e/LevelRunFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {
namespace {

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<missing>"; }

// The game started from its boot scene, as the app starts it: the platform stand-ins present Android, so the
// track's driving controls are the on-screen buttons.
class LevelRunTest : public LevelRunFixture {
protected:
    static constexpr float kCountdownDt = 0.005f;
    static constexpr int kLevel = 0;
    static constexpr int kMultiplier = 2;

    LevelRunTest() { engine_test::PlatformStandIns::Install(runtime); }

    void BootToMenu() {
        ASSERT_TRUE(runtime.LoadScene(game::scene_names::kStartup));
        ASSERT_TRUE(runtime.StepUntil([] { return ActiveScene() == game::scene_names::kMenu; }, 2000));
        // The menu's garage and level selection set up their choices in its first frames.
        runtime.Step(5);
    }
    // A level chosen as the level selection chooses it (and a truck earning twice), then Play: through the
    // loader to the level's track.
    void PlayFromMenu(int index) {
        SelectLevel(index);
        Globals::coinMultiplier = kMultiplier;
        Globals::sceneToLoad = game::scene_names::Track(Globals::selectedLevel);
        engine::SceneManager::LoadScene(game::scene_names::kLoader);
        ASSERT_TRUE(runtime.StepUntil([] { return ActiveScene() == Globals::sceneToLoad; }, 2000));
    }
    void FinishRunWithoutDriving() {
        ASSERT_TRUE(runtime.StepUntil(Playing, 2000));
        Handler()->DoGameOverThings();
    }
};

struct Change {
    std::string value;
    float at;
};

// The countdown text as the player sees it.
std::string CountdownShown(const GameHandler& handler) {
    const engine::Text* text = handler.countDownText.get();
    if (!text->gameObject()->activeInHierarchy()) return "<hidden>";
    return text->enabled() ? text->text : "<gone>";
}

// One unit each 0.715 s from GO!, each up to a frame late.
void ExpectFuelTicksFrom(float go, const std::vector<float>& ticks, float frame) {
    ASSERT_EQ(ticks.size(), 4u);
    float previous = go;
    for (float tick : ticks) {
        EXPECT_GE(tick - previous, 0.715f - 1e-4f);
        EXPECT_LE(tick - previous, 0.715f + frame + 1e-4f);
        previous = tick;
    }
}

TEST_F(LevelRunTest, ALevelFromCountdownToStoredResults) {
    runtime.dt = kCountdownDt;
    BootToMenu();
    PlayFromMenu(kLevel);
    GameHandler* handler = Handler();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->ourCar, nullptr);
    EXPECT_EQ(TextOf(handler->levelNoText), "Level 1");

    // The run starts in the track's first frame.
    runtime.Step();
    const double runStart = engine::Time::time();
    const auto sinceStart = [&] { return static_cast<float>(engine::Time::time() - runStart); };
    std::vector<Change> countdown;
    std::vector<float> fuelTicks;
    TruckDriver driver(Level(kLevel).Waypoints(), TruckDriver::Settings::OnScreenButtons());
    int coins = 0, fuel = 100;
    std::vector<int> coinGains;
    std::vector<int> fuelGains;
    std::vector<std::string> fuelLabels;
    std::string firstCoinLabel;
    while (!Over() && sinceStart() < 120.0f) {
        if (sinceStart() > 6.0f) runtime.dt = kFixedStep;
        driver.Step();
        runtime.Step();
        const std::string shown = CountdownShown(*handler);
        if (countdown.empty() ? shown != "<hidden>" : shown != countdown.back().value)
            countdown.push_back({shown, sinceStart()});
        if (handler->fuelLeft < fuel && fuelTicks.size() < 4) fuelTicks.push_back(sinceStart());
        if (handler->fuelLeft > fuel) {
            fuelGains.push_back(handler->fuelLeft - fuel);
            fuelLabels.push_back(TextOf(handler->plusFuelText));
        }
        fuel = handler->fuelLeft;
        if (handler->coinsCollected > coins) {
            if (coinGains.empty()) firstCoinLabel = TextOf(handler->plusCoinsTexts[0]);
            coinGains.push_back(handler->coinsCollected - coins);
            coins = handler->coinsCollected;
        }
    }
    driver.Release();
    ASSERT_TRUE(Over());

    // "3", "2", "1" and "GO!" at 0.2, 1.05, 1.9 and 2.75 s, and GO! gone a second later; each wait may end a
    // frame late, so the n-th change may come n frames late. The finish hides the whole HUD.
    const std::vector<Change> expected = {{"3", 0.2f}, {"2", 1.05f}, {"1", 1.9f}, {"GO!", 2.75f}, {"<gone>", 3.75f}};
    ASSERT_EQ(countdown.size(), expected.size() + 1);
    EXPECT_EQ(countdown.back().value, "<hidden>");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(countdown[i].value, expected[i].value);
        EXPECT_GE(countdown[i].at, expected[i].at - 1e-4f) << expected[i].value;
        EXPECT_LE(countdown[i].at, expected[i].at + static_cast<float>(i + 1) * kCountdownDt + 1e-4f)
            << expected[i].value;
    }
    EXPECT_NEAR(handler->startTime - static_cast<float>(runStart), countdown[3].at, 1e-4f);

    ExpectFuelTicksFrom(countdown[3].at, fuelTicks, kCountdownDt);

    // Coins pay 25 × the multiplier with their label; the two cans add 18 (the default) and 30.
    ASSERT_FALSE(coinGains.empty());
    EXPECT_EQ(coinGains.front(), 25 * kMultiplier);
    EXPECT_EQ(firstCoinLabel, "+50");
    EXPECT_EQ(fuelGains, (std::vector<int>{18, 30}));
    EXPECT_EQ(fuelLabels, (std::vector<std::string>{"+18", "+30"}));

    // The finish: judged by the level's star times, strictly.
    const float time = handler->guiTime;
    const game::LevelRecord& record = Globals::levelToggleTriggers[kLevel];
    const int stars = time < record.timeTo3Stars   ? 3
                      : time < record.timeTo2Stars ? 2
                      : time < record.timeTo1Stars ? 1
                                                   : 0;
    ASSERT_GE(stars, 1);
    EXPECT_EQ(handler->starsWon, stars);
    EXPECT_EQ(TextOf(handler->finishTypeText), "Completed!");
    EXPECT_EQ(TextOf(handler->currentTimeText), "Time: " + engine::Format::ToString(time, "F2"));
    EXPECT_NE(engine::GameObject::Find("FinishMenu"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Mobile_OSD"), nullptr);

    // The count-ups end on the run's coins, the bonus and their sum.
    runtime.StepSeconds(8.0f);
    EXPECT_EQ(TextOf(handler->coinsCollectedTextValue), std::to_string(coins));
    EXPECT_EQ(TextOf(handler->fuelBonusTextValue), std::to_string(100 * stars));
    EXPECT_EQ(TextOf(handler->totalCoinsTextValue), std::to_string(coins + 100 * stars));

    // Everything was stored: a new process reads it back at boot.
    runtime.Restart();
    ResetProcessState();
    BootToMenu();
    EXPECT_EQ(Globals::totalCoins, coins + 100 * stars);
    EXPECT_EQ(Globals::levelStars[0], stars);
    EXPECT_EQ(Globals::levelStars[1], 0);
    EXPECT_EQ(Globals::levelStars[2], -1);
    EXPECT_FLOAT_EQ(Globals::levelBestTimes[0], time);
    EXPECT_EQ(game::SaveManager::LoadCoinsCollected(), coins);
}

TEST_F(LevelRunTest, AnEmptyTankFailsTheRunButKeepsItsCoins) {
    BootToMenu();
    PlayFromMenu(kLevel);
    GameHandler* handler = Handler();
    ASSERT_TRUE(runtime.StepUntil(Playing, 2000));
    {
        TruckDriver driver(Level(kLevel).Waypoints(), TruckDriver::Settings::OnScreenButtons());
        Drive(driver, 6.0f);
    }
    const int coins = handler->coinsCollected;
    ASSERT_GT(coins, 0);
    ASSERT_TRUE(runtime.StepUntil(Over, 6000));

    // The 101st unit empties the tank, each unit up to a frame late.
    EXPECT_GE(handler->guiTime, 101 * 0.715f - 1e-3f);
    EXPECT_LE(handler->guiTime, 101 * (0.715f + kFixedStep) + kFixedStep);
    EXPECT_EQ(handler->fuelLeft, -1);
    EXPECT_EQ(TextOf(handler->currentTimeText), "Time: ----");
    EXPECT_EQ(TextOf(handler->bestTimeText), "Best: ----");
    EXPECT_EQ(TextOf(handler->finishTypeText), "Failed!");
    EXPECT_EQ(handler->starsWon, 0);
    EXPECT_EQ(Globals::totalCoins, coins);

    runtime.Restart();
    ResetProcessState();
    BootToMenu();
    EXPECT_EQ(Globals::totalCoins, coins);
    EXPECT_FLOAT_EQ(Globals::levelBestTimes[0], 9999.0f);
    EXPECT_EQ(Globals::levelStars[0], 0);
    EXPECT_EQ(Globals::levelStars[1], -1);
}

// A player who finishes and restarts drives the same road again: the second run's truck starts, drives and
// finishes as the first one did.
TEST_F(LevelRunTest, ARestartedLevelDrivesLikeTheFirstRun) {
    constexpr float kRunLimit = 200.0f;
    BootToMenu();
    PlayFromMenu(kLevel);
    std::vector<float> finishTimes;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(runtime.StepUntil(Playing, 2000));
        TruckDriver driver(Level(kLevel).Waypoints(), TruckDriver::Settings::OnScreenButtons());
        Drive(driver, kRunLimit);
        ASSERT_TRUE(Over());
        EXPECT_GT(Handler()->fuelLeft, 0) << "the run ended with an empty tank";
        finishTimes.push_back(Handler()->guiTime);
        runtime.StepSeconds(1.0f);
        ASSERT_TRUE(engine_test::ClickPath("Canvas/FinishMenu/Box/RestartButton", kFixedStep));
        ASSERT_TRUE(runtime.StepUntil([] { return ActiveScene() == Globals::sceneToLoad; }, 200));
    }
    EXPECT_FLOAT_EQ(finishTimes[1], finishTimes[0]);
}

// The app presents Android, so a track's controls are its on-screen buttons; the arrow keys hold them.
TEST_F(LevelRunTest, TheArrowKeysDriveThroughTheOnScreenButtons) {
    BootToMenu();
    PlayFromMenu(kLevel);
    ASSERT_TRUE(runtime.StepUntil(Playing, 2000));
    const engine::Transform& truck = *engine::GameObject::FindObjectOfType<game::OffroadCarController>()->transform();
    const auto forwardSpeed = [&truck] {
        return engine::Vector3::Dot(truck.gameObject()->GetComponent<engine::Rigidbody>()->velocity(), truck.forward());
    };
    const engine::Vector3 start = truck.position();
    runtime.Press(engine::KeyCode::UpArrow);
    runtime.StepSeconds(3.0f);
    runtime.Release(engine::KeyCode::UpArrow);
    EXPECT_GT((truck.position() - start).magnitude(), 5.0f);
    EXPECT_GT(forwardSpeed(), 2.0f);
    runtime.Press(engine::KeyCode::DownArrow);
    runtime.StepSeconds(3.0f);
    EXPECT_LT(forwardSpeed(), 0.0f) << "the brake pedal slows the truck, then reverses it";
    runtime.Release(engine::KeyCode::DownArrow);
}

struct LeaveCase {
    const char* button;
    const char* sceneToLoad;
    int levelIndexAfter;
};

TEST_F(LevelRunTest, TheFinishMenuLeavesThroughTheLoader) {
    const LeaveCase cases[] = {
        {"HomeButton", "menu", kLevel},
        {"RestartButton", "track1", kLevel},
        {"NextButton", "track1", kLevel + 1},
    };
    BootToMenu();
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.button);
        PlayFromMenu(kLevel);
        FinishRunWithoutDriving();
        runtime.StepSeconds(1.0f);
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0000001f);
        EXPECT_TRUE(engine_test::ClickPath(std::string("Canvas/FinishMenu/Box/") + c.button, kFixedStep));
        EXPECT_EQ(ActiveScene(), game::scene_names::kLoader);
        EXPECT_EQ(Globals::sceneToLoad, c.sceneToLoad);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Globals::selectedLevelIndex, c.levelIndexAfter);
        EXPECT_TRUE(runtime.StepUntil([&] { return ActiveScene() == c.sceneToLoad; }, 200));
    }
    // Next took the whole record of the second level.
    const game::LevelRecord& next = Globals::levelToggleTriggers[kLevel + 1];
    EXPECT_EQ(Globals::selectedLevel, next.trackNo);
    EXPECT_EQ(Globals::selectedSpawnPoint, next.spawnPoint);
    EXPECT_EQ(Globals::selectedSpwanLevel, next.spawnLevel);
    EXPECT_FLOAT_EQ(Globals::timeTo3Stars, next.timeTo3Stars);
    EXPECT_EQ(Handler()->spawnPoint, Handler()->spawnPoints[static_cast<std::size_t>(next.spawnPoint)]);
}

}  // namespace
}  // namespace game_test
