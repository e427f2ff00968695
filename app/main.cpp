#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneList.h"
#include "engine/backend/headless/HeadlessLoop.h"
#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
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

// A headless run (a script, a test) that could not save the player's progress must not end as a success.
constexpr int kUnsavedStatus = 3;

// The exit status when the command line ends the run before the game starts: help, a bad option, a bad folder.
std::optional<int> EarlyExit(const app::CommandLine& line) {
    if (line.help || !line.error.empty()) {
        if (!line.error.empty()) std::fprintf(stderr, "trucks: %s\n", line.error.c_str());
        std::fputs(app::CommandLine::Usage(), line.help ? stdout : stderr);
        return line.help ? 0 : 2;
    }
    if (line.dataDir.empty()) return std::nullopt;
    if (const auto problem = engine::Prefs::DirectoryProblem(line.dataDir)) {
        std::fprintf(stderr, "trucks: --data-dir %s\n", problem->c_str());
        return 2;
    }
    return std::nullopt;
}

bool Windowed(const app::CommandLine& line) {
#if TRUCKS_WINDOW
    return !line.headless;
#else
    if (!line.headless) engine::Log::Warning("This build has no window; running headless");
    return false;
#endif
}

// Plays the loaded start scene until the game quits; the window's status, or 0 headless.
int Play(engine::Runtime& runtime, const app::CommandLine& line, bool windowed) {
    if (!line.clicks.empty()) engine::ScriptedClicks::Create(line.clicks);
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

}  // namespace

int main(int argc, char** argv) {
    const app::CommandLine line = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto early = EarlyExit(line)) return *early;
    engine::Prefs::Open(line.dataDir.empty() ? engine::Prefs::DefaultDirectory() : std::filesystem::path(line.dataDir));
    const int status = RunGame(line);
    engine::Prefs::Close();
    if (status == 0 && line.headless && engine::SaveFailures::count() > 0) return kUnsavedStatus;
    return status;
}
