/*
 * Plays front-end A from boot to a finished level and back to the menu, then restarts the runtime
 * and checks what was kept. Input goes through helpers that click, tap or drive and then let
 * frames run, while the checks read scene objects, saved values and the static fields of Globals
 * and GameHandler. Those statics outlive a runtime, so FreshProcess clears them around the test
 * and again after the restart. The test is one ordered story: the coins and stars from the drive
 * are the numbers that the second half compares with.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/FrontEndA.h"
#include "content/levels/LevelTable.h"
#include "content/menu/MenuPaths.h"
#include "content/tracks/TrackScenes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/level/GameHandler.h"
#include "game/menus/LevelManager.h"
#include "game/menus/ui/UiPanel.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"
#include "game/services/AdOrganizer.h"
#include "game/services/PopupAdManager.h"
#include "game/services/VideoTimer.h"
#include "game/shared/SceneNames.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"
#include "tests/support/game/TruckDriver.h"

namespace game_test {
namespace {

namespace paths = content::menu_paths;
using game::GameHandler;
using game::Globals;

constexpr const char* kFinishHome = "Canvas/FinishMenu/Box/HomeButton";
// Time here is counted in frames of 0.02 s: the 0.5 s settle is 25 frames, the 600-frame scene
// limit is 12 s, and the 150 s drive limit is 7500 frames.
constexpr float kFixedStep = 0.02f;
constexpr float kSettle = 0.5f;
constexpr int kSceneFrames = 600;
constexpr float kDriveSeconds = 150.0f;

// Front-end A from its boot scene, played only through what a player touches: widget clicks, the back key and
// the test driver's pedals and steering.
class WholeRoadTest : public engine_test::HeadlessFixture {
protected:
    // The statics are cleared before the setup is registered, so nothing left by an earlier test
    // in the same process reaches the first scene.
    WholeRoadTest() {
        FreshProcess();
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] { content::RegisterFrontEndA(); });
        runtime.dt = kFixedStep;
    }
    // Clears the statics again for whichever test runs next, and puts the time scale back to 1 in
    // case the run ended while the game had changed it.
    ~WholeRoadTest() override {
        FreshProcess();
        engine::Time::SetTimeScale(1.0f);
    }

    // What a new process starts with.
    static void FreshProcess() {
        // These are static fields, so neither a new fixture nor Restart() gives them fresh values
        // by itself. A static added to the game that should start afresh with the process belongs
        // in this list too.
        Globals::Reset();
        GameHandler::gameState = GameHandler::GameState::WAITING;
        GameHandler::isPaused = false;
        game::VideoTimer::timeLeft = 0;
        game::VideoTimer::canShowVideo = true;
        game::AdOrganizer::adTimer = 10;
        game::AdOrganizer::canShowAds = true;
        game::AdOrganizer::shouldCacheAd = true;
        game::PopupAdManager::adCounter = 0;
        game::PopupAdManager::nextAdType = 0;
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    // Waits up to 600 frames for the active scene's name to match, then settles. ASSERT_TRUE
    // leaves this helper alone, not the test that called it, so after a timeout the caller carries
    // on with its own checks.
    void WaitForScene(const std::string& scene) {
        ASSERT_TRUE(runtime.StepUntil([&] { return ActiveScene() == scene; }, kSceneFrames)) << scene;
        runtime.StepSeconds(kSettle);
    }
    // Loads the scene at index 0, as a launch would, and waits until the game has moved on to the
    // menu by itself.
    void Boot() {
        ASSERT_TRUE(runtime.LoadScene(engine::SceneManager::GetSceneNameByIndex(0)));
        WaitForScene(game::scene_names::kMenu);
    }

    // A failed click is recorded with its path but does not stop the test. The settle that follows
    // gives panels 25 frames to open or close before the next check.
    void Click(const std::string& path) {
        EXPECT_TRUE(engine_test::ClickPath(path)) << path;
        runtime.StepSeconds(kSettle);
    }
    void Back() {
        runtime.Tap(engine::KeyCode::Escape);
        runtime.StepSeconds(kSettle);
    }
    static bool Shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }
    // A missing object and an object without a UiPanel both count as closed.
    static bool IsOpen(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        const auto* panel = object ? object->GetComponent<game::UiPanel>() : nullptr;
        return panel && panel->isOpen();
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<engine::Text>()->text : "<none>";
    }
    static bool Clickable(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    // A tile is open when its toggle can be used and no Locked child is found under it; both signs
    // must agree.
    static bool TileOpen(int index) {
        engine::GameObject* tile = engine::GameObject::Find(paths::LevelTile(index));
        return tile && tile->GetComponent<engine::Toggle>()->interactable() &&
               !Shown(paths::LevelTile(index) + "/Locked");
    }
    // Reads the coins as the player sees them, from the label and not from Globals. Text that is
    // not a number makes std::stoi throw, which fails the test.
    static int Balance() { return std::stoi(TextAt(paths::kCoinsText)); }

    // Drives the first level's road to its end, as a player with the on-screen controls would.
    void DriveLevelOne() {
        // Driving begins once the level reports PLAYING, so the driver's frames are not spent on
        // the lead-in.
        ASSERT_TRUE(
            runtime.StepUntil([] { return GameHandler::gameState == GameHandler::GameState::PLAYING; }, kSceneFrames));
        TruckDriver::Settings settings;
        settings.controls =
            engine::Application::isMobilePlatform() ? TruckDriver::Controls::Buttons : TruckDriver::Controls::Axes;
        TruckDriver driver(content::Levels()[0].Waypoints(), settings);
        const int frames = static_cast<int>(kDriveSeconds / kFixedStep);
        // The driver sets its controls before the frame that uses them. The loop ends at game
        // over, when the truck flips, or after 7500 frames; the last two leave the state short of
        // GAME_OVER and fail the check below.
        for (int i = 0; i < frames && GameHandler::gameState != GameHandler::GameState::GAME_OVER && !driver.flipped();
             ++i) {
            driver.Step();
            runtime.Step();
        }
        driver.Release();
        ASSERT_EQ(GameHandler::gameState, GameHandler::GameState::GAME_OVER);
        // The finish, not an empty tank, ended it: the next level is open.
        ASSERT_GE(Globals::levelStars[1], 0);
    }
};

TEST_F(WholeRoadTest, AFreshPlayerEarnsCoinsOnTheFirstLevelAndKeepsThemAfterARestart) {
    Boot();
    EXPECT_TRUE(IsOpen(paths::kMainMenu));
    EXPECT_EQ(TextAt(paths::kCoinsText), "0");

    Click(paths::kPlay);
    ASSERT_TRUE(IsOpen(paths::kGaragePanel));
    // With no coins, truck 1 can be looked at but not taken further: Next is blocked and Buy opens
    // the warning. Going back to truck 0 frees Next again.
    Click(paths::TruckButton(1));
    EXPECT_FALSE(Clickable(paths::kGarageNext));
    Click(paths::kBuy);
    EXPECT_TRUE(IsOpen(paths::kNotEnoughCoins));
    Click(paths::kNotEnoughCoinsOk);
    EXPECT_FALSE(IsOpen(paths::kNotEnoughCoins));
    EXPECT_FALSE(Globals::availableCars[1]);
    EXPECT_TRUE(Shown(paths::TruckButton(1) + "/Lock"));
    Click(paths::TruckButton(0));
    ASSERT_TRUE(Clickable(paths::kGarageNext));

    Click(paths::kGarageNext);
    ASSERT_TRUE(IsOpen(paths::kLevelPanel));
    EXPECT_TRUE(TileOpen(0));
    // Indexes start at 0 while the names in the scene start at 1, so tile 0 belongs to "Level1".
    for (int i = 1; i < content::kLevelCount; ++i) EXPECT_FALSE(TileOpen(i)) << "level " << i + 1;
    EXPECT_EQ(TextAt(std::string(paths::kLevelContent) + "/Level1/Stats/Best"), "----");
    Click(paths::kLevelPlay);
    WaitForScene(game::scene_names::Track(content::Levels()[0].trackNo));
    EXPECT_EQ(Globals::selectedCar, 0);
    EXPECT_EQ(Globals::coinMultiplier, 1);

    DriveLevelOne();
    ASSERT_TRUE(runtime.StepUntil([] { return Shown(kFinishHome); }, kSceneFrames));
    runtime.StepSeconds(3.0f);
    // Read after the finish menu has had three more seconds, since this one number must match the
    // menu's label, the saved value and the balance after the restart.
    const int earned = Globals::totalCoins;
    EXPECT_GT(earned, 0);
    Click(kFinishHome);
    WaitForScene(game::scene_names::kMenu);
    EXPECT_EQ(Balance(), earned);
    // The default of -1 tells a missing key from a saved total of zero.
    EXPECT_EQ(game::SaveHelper::LoadInt(game::SaveConstants::totalCoins, -1), earned);
    const int stars = Globals::levelStars[0];
    EXPECT_GE(stars, 1);

    runtime.Restart();
    // With the statics cleared, coins and stars that show up again below must have come from the
    // save.
    FreshProcess();
    Boot();
    EXPECT_EQ(Balance(), earned);
    Click(paths::kPlay);
    EXPECT_FALSE(Globals::availableCars[1]);
    Click(paths::kGarageNext);
    EXPECT_TRUE(TileOpen(0));
    EXPECT_TRUE(TileOpen(1));
    EXPECT_FALSE(TileOpen(2));
    EXPECT_EQ(Globals::levelStars[0], stars);
    Click(paths::LevelTile(0));
    EXPECT_NE(TextAt(std::string(paths::kLevelContent) + "/Level1/Stats/Best"), "----");
    const auto* star =
        engine::GameObject::Find(paths::LevelTile(0) + "/Block/Stars/star1")->GetComponent<engine::Image>();
    EXPECT_EQ(star->color, game::LevelManager::kStarGold);

    // The first press leaves the level panel for the garage, the second leaves the garage for the
    // main menu.
    Back();
    Back();
    ASSERT_TRUE(IsOpen(paths::kMainMenu));
    Click(paths::kPlay);
    ASSERT_TRUE(IsOpen(paths::kGaragePanel));
    Back();
    EXPECT_TRUE(IsOpen(paths::kMainMenu));
    EXPECT_FALSE(IsOpen(paths::kGaragePanel));
    // On the main menu itself the back key asks about leaving; answering No closes the question
    // without a quit request.
    Back();
    EXPECT_TRUE(IsOpen(paths::kExitPanel));
    Click(paths::kExitNo);
    EXPECT_FALSE(IsOpen(paths::kExitPanel));
    EXPECT_TRUE(IsOpen(paths::kMainMenu));
    EXPECT_FALSE(engine::Application::quitRequested());
    for (const engine::LogEntry& entry : runtime.logs().entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace game_test
