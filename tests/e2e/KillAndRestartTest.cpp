#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "content/FrontEndA.h"
#include "content/FrontEndB.h"
#include "content/frontb/FrontBPaths.h"
#include "content/levels/LevelTable.h"
#include "content/menu/MenuPaths.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "game/level/GameHandler.h"
#include "game/level/HUDController.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveController.h"
#include "game/persistence/SaveHelper.h"
#include "game/shared/SceneNames.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/engine/UiPointer.h"
#include "tests/support/game/FrontBRoutes.h"
#include "tests/support/game/KitCarDriver.h"
#include "tests/support/game/TruckDriver.h"

extern char** environ;

// Progress made in a game that is then killed without warning, as by a crash or a power cut: a truck bought in
// the game executable (through its scripted clicks) and a level finished (by the test's driver, in a game
// process of its own), in each front-end, are on the disk when the game executable starts again.

namespace game_test {
namespace {

using game::GameHandler;
using game::Globals;
using game::SaveController;
using game::SaveHelper;
namespace fs = std::filesystem;
namespace paths = content::menu_paths;
namespace bpaths = content::frontb_paths;

constexpr float kFixedStep = 0.02f;
constexpr int kSceneFrames = 600;
constexpr float kDriveSeconds = 150.0f;
// The longest a change may wait for the disk; the game is killed this long after the progress was made.
constexpr auto kKillAfter = std::chrono::milliseconds(1000);
constexpr auto kChildTimeout = std::chrono::seconds(300);
constexpr auto kPurchaseTimeout = std::chrono::seconds(60);
constexpr int kBoughtTruckA = 1;
constexpr int kBoughtTruckB = 3;
constexpr int kRichPlayer = 100000;
// The status of a headless run whose saves failed (README).
constexpr int kUnsavedStatus = 3;

// A game session in a child process, played as a player would on the engine at the physics step (as fast as
// it runs). It reports over a pipe once its progress is made, and then plays on in real time until it is killed.
class KilledGame {
public:
    using Script = std::function<std::string(engine_test::TestRuntime&)>;

    KilledGame(const fs::path& dir, const std::function<void()>& registerScenes, const Script& play) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeFds[0]);
            RunChild(dir, registerScenes, play, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        pid_ = pid;
        from_ = pipeFds[0];
    }
    ~KilledGame() {
        Kill();
        if (from_ >= 0) ::close(from_);
    }

    // Waits for the child's report: empty once its progress is made, else what went wrong.
    std::string WaitForProgress() {
        pollfd wait{from_, POLLIN, 0};
        const int ms = static_cast<int>(std::chrono::milliseconds(kChildTimeout).count());
        if (::poll(&wait, 1, ms) != 1) return "the game did not report in time";
        std::string report;
        char c = 0;
        while (::read(from_, &c, 1) == 1 && c != '\n') report.push_back(c);
        return report == "ok" ? std::string() : "the game: " + (report.empty() ? "ended early" : report);
    }
    // True when the child was still playing and died of the kill.
    bool Kill() {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    [[noreturn]] static void RunChild(const fs::path& dir, const std::function<void()>& registerScenes,
                                      const Script& play, int to) {
        engine_test::TestRuntime runtime(dir);
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup(registerScenes);
        runtime.dt = kFixedStep;
        const std::string error = play(runtime);
        const std::string report = (error.empty() ? "ok" : error) + "\n";
        if (::write(to, report.data(), report.size()) < 0 || !error.empty()) ::_exit(1);
        // From here frames take the real time between them, as in the window, so the game's clock is the wall's.
        auto last = std::chrono::steady_clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::duration<float>(kFixedStep));
            const auto now = std::chrono::steady_clock::now();
            runtime.dt = std::chrono::duration<float>(now - last).count();
            last = now;
            runtime.Step();
        }
    }

    pid_t pid_ = -1;
    int from_ = -1;
};

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// The game executable, headless over the data directory, with its output dropped; -1 when it cannot start.
pid_t StartGameExecutable(const fs::path& dir, const std::string& frontEnd, const char* seconds,
                          const std::vector<std::string>& clicks = {}) {
    std::vector<std::string> args = {TRUCKS_GAME_EXECUTABLE, "--headless", "--seconds",   seconds,
                                     "--data-dir",           dir.string(), "--front-end", frontEnd};
    for (const std::string& click : clicks) args.insert(args.end(), {"--click", click});
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return spawned == 0 ? pid : -1;
}

// A short headless run of the game executable; its exit status, or -1 when it did not exit.
int RunGameExecutable(const fs::path& dir, const std::string& frontEnd) {
    const pid_t pid = StartGameExecutable(dir, frontEnd, "3");
    if (pid < 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game executable clicking its way to a purchase, killed while it plays on: true when the purchase was on
// the disk before the kill and the game was still running.
bool BuyAndKill(const fs::path& dir, const std::string& frontEnd, const std::vector<std::string>& clicks,
                const std::function<bool()>& boughtOnDisk) {
    const pid_t pid = StartGameExecutable(dir, frontEnd, "86400", clicks);
    if (pid < 0) return false;
    const auto giveUp = std::chrono::steady_clock::now() + kPurchaseTimeout;
    bool bought = false;
    while (!(bought = boughtOnDisk()) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return bought && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KillAndRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "trucks-kill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // What a returning player has stored before this session.
    void Store(const std::function<void()>& values) {
        engine::Prefs::Open(dir_);
        values();
        engine::Prefs::Close();
    }
    // The store as the next process finds it.
    void Read(const std::function<void()>& check) {
        engine::Prefs::Open(dir_);
        check();
        engine::Prefs::Close();
    }

    fs::path dir_;
};

// Front-end A: the first level driven to its finish with the first truck; killed on the result screen.
std::string PlayFrontEndA(engine_test::TestRuntime& runtime) {
    Globals::Reset();
    GameHandler::gameState = GameHandler::GameState::WAITING;
    if (!runtime.LoadScene(engine::SceneManager::GetSceneNameByIndex(0))) return "no boot scene";
    const auto click = [&runtime](const std::string& path) {
        const bool clicked = engine_test::ClickPath(path);
        runtime.StepSeconds(0.5f);
        return clicked;
    };
    if (!runtime.StepUntil([] { return ActiveScene() == game::scene_names::kMenu; }, kSceneFrames)) return "no menu";
    runtime.StepSeconds(0.5f);
    if (!click(paths::kPlay) || !click(paths::TruckButton(0)) || !click(paths::kGarageNext) ||
        !click(paths::kLevelPlay))
        return "no level";
    if (!runtime.StepUntil([] { return GameHandler::gameState == GameHandler::GameState::PLAYING; }, kSceneFrames))
        return "the level did not start";
    TruckDriver::Settings settings;
    settings.controls =
        engine::Application::isMobilePlatform() ? TruckDriver::Controls::Buttons : TruckDriver::Controls::Axes;
    TruckDriver driver(content::Levels()[0].Waypoints(), settings);
    for (int i = 0; i < static_cast<int>(kDriveSeconds / kFixedStep) &&
                    GameHandler::gameState != GameHandler::GameState::GAME_OVER && !driver.flipped();
         ++i) {
        driver.Step();
        runtime.Step();
    }
    driver.Release();
    if (Globals::levelStars[1] < 0) return "the level was not finished";
    return {};
}

// Front-end B: the first level driven to its finish; killed on the result screen.
std::string PlayFrontEndB(engine_test::TestRuntime& runtime) {
    SaveController::game_type = 0;
    game::HUDController::IsBackFormHUD = false;
    const auto click = [&runtime](const std::string& path) {
        const bool clicked = engine_test::ClickPath(path, runtime.dt);
        runtime.Step();
        return clicked;
    };
    if (!runtime.LoadScene(bpaths::kMenuScene)) return "no menu";
    runtime.Step();
    if (!click(bpaths::kMenuPlay) || !click("Canvas/XuanChe/Cheku/Choose") ||
        !click("Canvas/XuanChe/ModeSelect/Box/Levels") || !click("Canvas/Levels/Level0"))
        return "no level";
    runtime.StepSeconds(2.2f);
    if (!engine_test::ClickPath(bpaths::kTapToStartButton, runtime.dt)) return "no tap to start";
    const auto& level = content::frontb::Levels()[0];
    KitCarDriver driver(FrontBRoute(level), FrontBDriverSettings(), FrontBStops(level));
    const auto hud = [] { return game::HUDController::_instanceHUD.get(); };
    for (int i = 0; i < static_cast<int>(kDriveSeconds / kFixedStep) && hud() && !hud()->level_finished; ++i) {
        driver.Step();
        runtime.Step();
    }
    driver.Release();
    if (SaveController::GetLevels() != 1) return "the level was not finished";
    return {};
}

TEST_F(KillAndRestartTest, FrontEndAKeepsAFinishedLevelAndABoughtTruck) {
    Store([] { SaveHelper::SaveInt(game::SaveConstants::totalCoins, kRichPlayer); });
    const std::string boughtKey = game::SaveConstants::carAvail + std::to_string(kBoughtTruckA);
    ASSERT_TRUE(BuyAndKill(dir_, "a", {paths::kPlay, paths::TruckButton(kBoughtTruckA), paths::kBuy}, [&] {
        bool bought = false;
        Read([&] { bought = SaveHelper::LoadBool(boughtKey, false); });
        return bought;
    }));
    {
        KilledGame game(
            dir_, [] { content::RegisterFrontEndA(); }, PlayFrontEndA);
        ASSERT_EQ(game.WaitForProgress(), "");
        std::this_thread::sleep_for(kKillAfter);
        ASSERT_TRUE(game.Kill()) << "the game was still running when killed";
    }
    ASSERT_EQ(RunGameExecutable(dir_, "a"), 0);
    Read([] {
        const std::string levelStar = game::SaveConstants::levelStar;
        EXPECT_GE(SaveHelper::LoadInt(levelStar + "0", -1), 1) << "stars of the finished level";
        EXPECT_GE(SaveHelper::LoadInt(levelStar + "1", -1), 0) << "the next level open";
        EXPECT_TRUE(SaveHelper::LoadBool(game::SaveConstants::carAvail + std::to_string(kBoughtTruckA), false));
        EXPECT_LT(SaveHelper::LoadInt(game::SaveConstants::totalCoins, 0), kRichPlayer) << "the truck was paid";
    });
}

TEST_F(KillAndRestartTest, FrontEndBKeepsAFinishedLevelAndABoughtTruck) {
    Store([] { engine::Prefs::SetInt("points", kRichPlayer); });
    std::vector<std::string> clicks = {bpaths::kMenuPlay};
    clicks.insert(clicks.end(), kBoughtTruckB, "Canvas/XuanChe/Cheku/Next");
    clicks.push_back("Canvas/XuanChe/Cheku/Buy");
    ASSERT_TRUE(BuyAndKill(dir_, "b", clicks, [&] {
        bool bought = false;
        Read([&] { bought = SaveController::IsVehicleUnlocked(kBoughtTruckB) == 1; });
        return bought;
    }));
    {
        KilledGame game(
            dir_, [] { content::RegisterFrontEndB(); }, PlayFrontEndB);
        ASSERT_EQ(game.WaitForProgress(), "");
        std::this_thread::sleep_for(kKillAfter);
        ASSERT_TRUE(game.Kill()) << "the game was still running when killed";
    }
    ASSERT_EQ(RunGameExecutable(dir_, "b"), 0);
    Read([] {
        EXPECT_EQ(SaveController::GetLevels(), 1) << "the next level open";
        EXPECT_EQ(SaveController::IsVehicleUnlocked(kBoughtTruckB), 1);
        EXPECT_LT(SaveController::GetPoints(), kRichPlayer) << "the truck was paid";
    });
}

// A run whose saves fail (here: another process holds the data directory's lock throughout) ends with the
// failing status, not as a success.
TEST_F(KillAndRestartTest, AHeadlessRunWhoseSavesFailEndsWithTheUnsavedStatus) {
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(RunGameExecutable(dir_, "a"), kUnsavedStatus);
    ::close(fd);
    EXPECT_EQ(RunGameExecutable(dir_, "a"), 0);
}

}  // namespace
}  // namespace game_test
