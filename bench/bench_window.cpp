// Frame time of the window's smoke scene at 1280 × 720 on a private Xvfb server (Mesa's software renderer):
// window events, the engine frame, drawing every layer and the buffer swap. The goal is a median under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/kitdemo/KitDemoScene.h"
#include "engine/backend/sdl_gl/WindowApp.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/menus/SceneNames.h"
#include "game/vehicle/kit/debug/CarTelemetry.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/engine/VirtualDisplay.h"
#include "tests/support/engine/WindowScene.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 10;

// Warms the window up, then times one frame per iteration: median and 95th percentile as counters.
void TimeFrames(benchmark::State& state, engine::window::WindowApp& app) {
    for (int i = 0; i < kWarmUpFrames; ++i) app.Frame(kDt);
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(app.Frame(kDt));
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    if (frameMs.empty()) return;
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p95_ms"] = frameMs[frameMs.size() * 95 / 100];
}

void BM_WindowSmokeSceneFrame(benchmark::State& state) {
    std::string error;
    const auto display = engine_test::VirtualDisplay::Start(error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine_test::TestRuntime runtime;
    runtime.AddSetup(&engine_test::WindowScene::Register);
    runtime.LoadScene(engine_test::WindowScene::kName);
    engine::window::WindowOptions options;
    options.fixedDt = kDt;
    options.audio = false;
    engine::window::WindowApp app(runtime.runtime(), options);
    if (!app.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    TimeFrames(state, app);
}
BENCHMARK(BM_WindowSmokeSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The kit demo at 1280 × 720 in the chase view, a truck driving round, the telemetry overlay with its curves and
// gizmos on and the light's shadows on. The goal is a median of at most 16.7 ms and a 95th percentile of 25 ms.
void BM_KitDemoFrame(benchmark::State& state) {
    std::string error;
    const auto display = engine_test::VirtualDisplay::Start(error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine_test::TestRuntime runtime;
    runtime.dt = kDt;
    runtime.AddSetup([] { content::RegisterFrontEndKit(); });
    runtime.LoadScene(game::scene_names::kKitDemo);
    auto* telemetry = engine::GameObject::Find("KitDemo")->GetComponent<game::CarTelemetry>();
    telemetry->Enabled = telemetry->Curves = true;
    engine::Input::SetAxis("Vertical", 0.6f);
    engine::Input::SetAxis("Horizontal", 0.5f);
    engine::window::WindowOptions options;
    options.fixedDt = kDt;
    options.audio = false;
    options.window.width = 1280;
    options.window.height = 720;
    engine::window::WindowApp app(runtime.runtime(), options);
    if (!app.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    TimeFrames(state, app);
}
BENCHMARK(BM_KitDemoFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
