// Frame times in a 1280 × 720 window on a private Xvfb server (Mesa's software renderer): window events, the
// engine frame, drawing every layer and the buffer swap. Goals: a track (level 1 on track 1, its truck driven
// along the route) at a median of 11 ms and a p95 of 16.7 ms, the main menu at a median of 8 ms, the smoke scene
// at a median under 16.7 ms, front-end B's level and the kit demo (overlay with curves, shadows on) at a median of
// 16.7 ms and a p95 of 25 ms. Steady frames upload no mesh or texture ("uploads").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "content/FrontEndA.h"
#include "content/FrontEndB.h"
#include "content/StartupScene.h"
#include "content/frontb/FrontBLevels.h"
#include "content/frontb/FrontBPaths.h"
#include "content/kitdemo/KitDemoScene.h"
#include "content/levels/LevelTable.h"
#include "content/menu/MenuScene.h"
#include "content/tracks/TrackScenes.h"
#include "engine/backend/sdl_gl/WindowApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "game/level/GameHandler.h"
#include "game/level/HUDController.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveController.h"
#include "game/persistence/SaveManager.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/kit/debug/CarTelemetry.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/engine/VirtualDisplay.h"
#include "tests/support/engine/WindowScene.h"
#include "tests/support/game/FrontBRoutes.h"
#include "tests/support/game/KitCarDriver.h"
#include "tests/support/game/LevelChoice.h"
#include "tests/support/game/TruckDriver.h"

namespace {

using engine::window::WindowApp;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 10;
constexpr int kTrackLevel = 0;
constexpr int kTrackFrames = 900;
constexpr int kMenuFrames = 300;
constexpr int kMaxLoadFrames = 2000;
constexpr int kKitFrames = 600;
constexpr int kFrontBLevel = 0;
constexpr int kFrontBFrames = 600;
constexpr float kTapScreenSeconds = 2.2f;

// A window over the game's runtime, on its own virtual display.
struct WindowRun {
    std::unique_ptr<engine_test::VirtualDisplay> display;
    std::unique_ptr<WindowApp> app;

    bool Open(engine_test::TestRuntime& runtime, benchmark::State& state) {
        std::string error;
        display = engine_test::VirtualDisplay::Start(error);
        if (display) {
            engine::window::WindowOptions options;
            options.fixedDt = kDt;
            options.audio = false;
            app = std::make_unique<WindowApp>(runtime.runtime(), options);
            if (app->Open(error)) return true;
        }
        state.SkipWithError(error.c_str());
        return false;
    }
};

// CPU seconds of every thread of the process (the software rasteriser's included), user and system.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(const std::vector<double>& sorted, int percent) {
    return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(percent) / 100)];
}

// Times each benchmark iteration's window frame, after `beforeFrame` (untimed input), and reports the median,
// the 95th percentile and the worst frame, the CPU time of all threads a frame (steadier than wall time on a
// busy machine), the 3D pass's draw calls and triangles a frame and the uploads of the timed frames.
void MeasureFrames(benchmark::State& state, WindowApp& app, const std::function<void()>& beforeFrame) {
    for (int i = 0; i < kWarmUpFrames; ++i) {
        beforeFrame();
        app.Frame(kDt);
    }
    const std::uint64_t uploadsBefore = app.uploads();
    const double cpuBefore = ProcessCpuSeconds();
    std::vector<double> frameMs;
    double drawCalls = 0.0, primitives = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        beforeFrame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(app.Frame(kDt));
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls += app.sceneDrawCalls();
        primitives += app.scenePrimitives();
    }
    if (frameMs.empty()) return;
    const auto frames = static_cast<double>(frameMs.size());
    state.counters["draw_calls"] = drawCalls / frames;
    state.counters["triangles"] = primitives / frames;
    state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / frames;
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = Percentile(frameMs, 50);
    state.counters["p95_ms"] = Percentile(frameMs, 95);
    state.counters["worst_ms"] = frameMs.back();
    state.counters["uploads"] = static_cast<double>(app.uploads() - uploadsBefore);
}

void BM_WindowSmokeSceneFrame(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.AddSetup(&engine_test::WindowScene::Register);
    runtime.LoadScene(engine_test::WindowScene::kName);
    WindowRun run;
    if (!run.Open(runtime, state)) return;
    MeasureFrames(state, *run.app, [] {});
}
BENCHMARK(BM_WindowSmokeSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Level 1 on track 1 from the end of its countdown: the terrain, the road, the pick-ups, the finish arch, the
// truck under the chase camera and the HUD, with the truck driven along the level's route; argument 1 with the
// sun's shadows (the scene's default), 0 without.
void BM_WindowTrackFrame(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.AddSetup([] { content::RegisterFrontEndA(); });
    runtime.dt = kDt;
    game::Globals::Reset();
    game_test::ChooseLevel(kTrackLevel);
    game::SaveManager::LoadLevelStars();
    if (!runtime.LoadScene(game::scene_names::Track(game::Globals::selectedLevel))) {
        state.SkipWithError("no track scene");
        return;
    }
    if (state.range(0) == 0)
        engine::GameObject::Find("Directional Light")->GetComponent<engine::Light>()->shadows =
            engine::LightShadows::None;
    game_test::TruckDriver driver(content::Levels()[kTrackLevel].Waypoints());
    runtime.StepUntil([] { return game::GameHandler::gameState == game::GameHandler::GameState::PLAYING; },
                      kMaxLoadFrames);
    WindowRun run;
    if (!run.Open(runtime, state)) return;
    MeasureFrames(state, *run.app, [&driver] { driver.Step(); });
    state.counters["metres_driven"] = driver.distanceDriven();
    driver.Release();
    engine::Time::SetTimeScale(1.0f);
}
BENCHMARK(BM_WindowTrackFrame)->Unit(benchmark::kMillisecond)->Iterations(kTrackFrames)->Arg(1)->Arg(0);

// Front-end B's first level after the tap, its kit truck driven along the route by the kit-car test driver;
// argument 1 with the sun's shadows (the scene's default), 0 without.
void BM_WindowFrontBFrame(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.AddSetup([] { content::RegisterFrontEndB(); });
    runtime.dt = kDt;
    game::SaveController::SetLevelMode();
    game::SaveController::SaveSelectedLevel(kFrontBLevel);
    game::SaveController::SetSelectedVehicle(0);
    runtime.LoadScene(content::frontb_paths::kGameScene);
    runtime.StepSeconds(kTapScreenSeconds);
    game::HUDController::_instanceHUD->TappedToStart();
    if (state.range(0) == 0)
        engine::GameObject::Find("Directional Light")->GetComponent<engine::Light>()->shadows =
            engine::LightShadows::None;
    const content::frontb::BLevel& level = content::frontb::Levels()[kFrontBLevel];
    game_test::KitCarDriver driver(game_test::FrontBRoute(level), game_test::FrontBDriverSettings(),
                                   game_test::FrontBStops(level));
    WindowRun run;
    if (!run.Open(runtime, state)) return;
    MeasureFrames(state, *run.app, [&driver] { driver.Step(); });
    driver.Release();
    engine::Time::SetTimeScale(1.0f);
}
BENCHMARK(BM_WindowFrontBFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrontBFrames)->Arg(1)->Arg(0);

// The main menu as the game shows it after start-up: the garage scene with the truck on its turntable and the
// menu panels over it.
void BM_WindowMenuFrame(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.AddSetup([] { content::RegisterFrontEndA(); });
    game::Globals::Reset();
    runtime.LoadScene(game::scene_names::kStartup);
    if (!runtime.StepUntil([] { return engine::SceneManager::GetActiveScene().name() == game::scene_names::kMenu; },
                           kMaxLoadFrames)) {
        state.SkipWithError("the menu never came");
        return;
    }
    WindowRun run;
    if (!run.Open(runtime, state)) return;
    MeasureFrames(state, *run.app, [] {});
}
BENCHMARK(BM_WindowMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(kMenuFrames);

// The kit demo in the chase view, a truck driving round, the telemetry overlay with its curves and gizmos on;
// argument 1 with the light's shadows and the vignette (the demo's default), 0 with the quality key's low setting.
void BM_KitDemoFrame(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.dt = kDt;
    runtime.AddSetup([] { content::RegisterFrontEndKit(); });
    runtime.LoadScene(game::scene_names::kKitDemo);
    auto* telemetry = engine::GameObject::Find("KitDemo")->GetComponent<game::CarTelemetry>();
    telemetry->Enabled = telemetry->Curves = true;
    if (state.range(0) == 0) runtime.Tap(engine::KeyCode::F12);
    engine::Input::SetAxis("Vertical", 0.6f);
    engine::Input::SetAxis("Horizontal", 0.5f);
    WindowRun run;
    if (!run.Open(runtime, state)) return;
    MeasureFrames(state, *run.app, [] {});
    engine::Input::SetAxis("Vertical", 0.0f);
    engine::Input::SetAxis("Horizontal", 0.0f);
}
BENCHMARK(BM_KitDemoFrame)->Unit(benchmark::kMillisecond)->Iterations(kKitFrames)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
