#include <benchmark/benchmark.h>

#include "bench/support/RealtimeFactor.h"
#include "content/FrontEndB.h"
#include "content/frontb/FrontBLevels.h"
#include "content/frontb/FrontBPaths.h"
#include "engine/core/Time.h"
#include "game/level/HUDController.h"
#include "game/persistence/SaveController.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/game/FrontBRoutes.h"
#include "tests/support/game/KitCarDriver.h"

// A whole front-end B level run headless: the slowest kit truck driven by the kit-car test driver from the tap
// to the finish, with the level's checkpoints, bus stops, HUD and detectors. The counter "realtime_factor" is
// simulated game time over wall time; the scene load and the tap screen are set-up, the load timed apart in
// BM_GameSceneLoad (all 30 level objects).

namespace {

using game::HUDController;
using game::SaveController;

constexpr float kFrameDt = 0.02f;
constexpr int kMaxFrames = 20000;
constexpr float kTapScreenSeconds = 2.2f;
// The longest level with bus stops.
constexpr int kBenchLevel = 27;

void StartLevel(engine_test::TestRuntime& runtime, int level) {
    SaveController::SetLevelMode();
    SaveController::SaveSelectedLevel(level);
    SaveController::SetSelectedVehicle(0);
    runtime.LoadScene(content::frontb_paths::kGameScene);
    runtime.StepSeconds(kTapScreenSeconds);
    HUDController::_instanceHUD->TappedToStart();
}

void BM_FrontBLevelRun(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.AddSetup([] { content::RegisterFrontEndB(); });
    runtime.dt = kFrameDt;
    const content::frontb::BLevel& level = content::frontb::Levels()[kBenchLevel];
    bench::RealtimeFactor timer;
    for (auto _ : state) {
        state.PauseTiming();
        StartLevel(runtime, kBenchLevel);
        game_test::KitCarDriver driver(game_test::FrontBRoute(level), game_test::FrontBDriverSettings(),
                                       game_test::FrontBStops(level));
        state.ResumeTiming();
        const auto ended = [] { return HUDController::_instanceHUD->isShowCrash; };
        timer.Run(
            [&] {
                driver.Step();
                runtime.Step();
            },
            ended, kMaxFrames, kFrameDt);
        state.PauseTiming();
        driver.Release();
        engine::Time::SetTimeScale(1.0f);
        state.ResumeTiming();
    }
    timer.Report(state);
}
BENCHMARK(BM_FrontBLevelRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GameSceneLoad(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.AddSetup([] { content::RegisterFrontEndB(); });
    runtime.dt = kFrameDt;
    SaveController::SetLevelMode();
    SaveController::SaveSelectedLevel(kBenchLevel);
    // The levels' ground is shaped once per process, as in the runtime.
    runtime.LoadScene(content::frontb_paths::kGameScene);
    for (auto _ : state) {
        runtime.LoadScene(content::frontb_paths::kGameScene);
        runtime.Step();
    }
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
