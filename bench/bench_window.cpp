// Frame time of the window's smoke scene at 1280 × 720 on a private Xvfb server (Mesa's software renderer):
// window events, the engine frame, drawing every layer and the buffer swap. The goal is a median under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/backend/sdl_gl/WindowApp.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/engine/VirtualDisplay.h"
#include "tests/support/engine/WindowScene.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 10;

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
BENCHMARK(BM_WindowSmokeSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
