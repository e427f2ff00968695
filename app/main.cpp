#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneList.h"
#include "engine/backend/headless/HeadlessLoop.h"
#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SaveFailures.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/tools/ScriptedClicks.h"
#if TRUCKS_WINDOW
#include "engine/backend/sdl_gl/WindowApp.h"
#endif

namespace {

constexpr const char* kLogFileName = "trucks.log";
// The exit status of a command line the game can't use, from the parse to a click that finds no widget.
constexpr int kBadOption = 2;
// A headless run (a script, a test) that could not save the player's progress must not end as a success.
constexpr int kUnsavedStatus = 3;

#if TRUCKS_WINDOW
constexpr bool kHasWindow = true;
#else
constexpr bool kHasWindow = false;
#endif

int Refuse(const std::string& why) {
    std::fprintf(stderr, "trucks: %s\n", why.c_str());
    return kBadOption;
}

// The exit status when the command line ends the run before the game starts: help, a bad option, a bad folder.
std::optional<int> EarlyExit(const app::CommandLine& line) {
    if (line.help) {
        std::fputs(app::CommandLine::Help().c_str(), stdout);
        return 0;
    }
    if (!line.error.empty()) return Refuse(line.error);
    if (!kHasWindow && !line.screenshot.empty()) return Refuse("--screenshot needs a window, and this build has none");
    if (!line.dataDir.empty()) {
        if (const auto problem = engine::Prefs::DirectoryProblem(line.dataDir)) return Refuse("--data-dir " + *problem);
    }
    if (!line.scene.empty()) {
        if (const auto problem = app::SceneProblem(line.frontEnd, line.scene)) return Refuse(*problem);
    }
    return std::nullopt;
}

bool Windowed(const app::CommandLine& line) {
    if (!kHasWindow && !line.headless) engine::Log::Warning("This build has no window; running headless");
    return kHasWindow && !line.headless;
}

// Plays the loaded start scene until the game quits; the window's status, or 0 headless.
int Play(engine::Runtime& runtime, const app::CommandLine& line, bool windowed) {
    engine::ScriptedClicks* clicks = line.clicks.empty() ? nullptr : engine::ScriptedClicks::Create(line.clicks);
    int status = 0;
#if TRUCKS_WINDOW
    if (windowed) {
        engine::window::WindowSettings window;
        if (line.width > 0) window.width = line.width;
        if (line.height > 0) window.height = line.height;
        status = engine::window::Run(
            runtime, {.window = window, .screenshotPath = line.screenshot, .screenshotAfter = line.after});
    }
#endif
    if (!windowed) engine::HeadlessLoop::Run(runtime, line.seconds);
    if (clicks && !clicks->End() && status == 0) status = kBadOption;
    engine::Application::Quit();
    if (line.frameStats) std::puts(runtime.Service<engine::FrameStats>().Report().c_str());
    return status;
}

int RunGame(const app::CommandLine& line) {
    engine::Runtime runtime({.dataDir = engine::Prefs::Directory().string()});
    const bool windowed = Windowed(line);
    // With a window the player closes ads and store links really open; headless runs only record them.
    engine::PlatformSettings platform;
    if (windowed) {
        platform.launchUrls = true;
        platform.adHoldFrames = -1;
    }
    engine::Platform::Install(runtime, platform);
    const std::vector<std::string> scenes = app::RegisterScenes(line.frontEnd);
    engine::SceneManager::SetSceneList(scenes);
    if (line.frameStats) runtime.Service<engine::FrameStats>();
    const std::string start = line.scene.empty() ? scenes.front() : line.scene;
    if (!runtime.LoadSceneNow(start)) return 1;
    return Play(runtime, line, windowed);
}

// Every line goes to the log file; the terminal shows warnings and errors, or everything when verbose.
std::unique_ptr<engine::LogFile> OpenLog(const std::filesystem::path& dir, bool verbose) {
    engine::Log::SetTerminalLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    std::string error;
    std::unique_ptr<engine::LogFile> file = engine::LogFile::Open(dir, kLogFileName, error);
    if (!file) engine::Log::Warning("No log file this run: " + error);
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    const app::CommandLine line = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto early = EarlyExit(line)) return *early;
    const std::filesystem::path dir =
        line.dataDir.empty() ? engine::Prefs::DefaultDirectory() : std::filesystem::path(line.dataDir);
    const std::unique_ptr<engine::LogFile> log = OpenLog(dir, line.verbose);
    engine::Prefs::Open(dir);
    const int status = RunGame(line);
    engine::Prefs::Close();
    if (status == 0 && line.headless && engine::SaveFailures::count() > 0) return kUnsavedStatus;
    return status;
}
