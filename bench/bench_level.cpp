#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/RealtimeFactor.h"
#include "content/FrontEndA.h"
#include "content/levels/LevelTable.h"
#include "content/tracks/TrackScenes.h"
#include "engine/core/Time.h"
#include "game/level/GameHandler.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/shared/SceneNames.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/game/LevelChoice.h"
#include "tests/support/game/TruckDriver.h"

// A whole level of front-end A run headless: the truck driven along its route by the test driver, on the
// track's terrain with its pick-ups, HUD and run logic, from the countdown to the finish. The platform is the
// app's from the start (it reports Android, so the track is driven with its on-screen buttons); made later, on
// first use, it would turn the next runs' controls from keyboard to buttons. The counter
// "realtime_factor" is simulated game time over wall time, "best_realtime_factor" that of the quickest run,
// "frame_us" the mean wall time of a frame; run on the first level (track 1) and on the last. The track's first frame
// (the terrain collider with its edge data is built in it) is set-up, timed apart in BM_LevelLoad and, in a fresh
// engine, BM_FirstTrackLoad.

namespace {

using game::GameHandler;
using game::Globals;

constexpr float kFrameDt = 0.02f;
constexpr int kMaxFrames = 20000;
// The last level: the longest route on the hilliest track.
constexpr int kBenchLevel = content::kLevelCount - 1;
constexpr int kFirstLevel = 0;

void LoadTrack(engine_test::TestRuntime& runtime, int index) {
    Globals::Reset();
    game_test::ChooseLevel(index);
    game::SaveManager::LoadLevelStars();
    runtime.LoadScene(game::scene_names::Track(Globals::selectedLevel));
    runtime.Step();
}

void BM_LevelRun(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine_test::TestRuntime runtime;
    engine_test::PlatformStandIns::Install(runtime);
    runtime.AddSetup([] { content::RegisterFrontEndA(); });
    runtime.dt = kFrameDt;
    bench::RealtimeFactor timer;
    for (auto _ : state) {
        state.PauseTiming();
        LoadTrack(runtime, level);
        game_test::TruckDriver driver(content::Levels()[level].Waypoints(),
                                      game_test::TruckDriver::Settings::OnScreenButtons());
        state.ResumeTiming();
        const auto ended = [] { return GameHandler::gameState == GameHandler::GameState::GAME_OVER; };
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
// Ten runs each, so that one run slowed by the machine moves the figure little.
constexpr int kLevelRuns = 10;
BENCHMARK(BM_LevelRun)->Arg(kBenchLevel)->Arg(kFirstLevel)->Unit(benchmark::kMillisecond)->Iterations(kLevelRuns);

void BM_LevelLoad(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.AddSetup([] { content::RegisterFrontEndA(); });
    runtime.dt = kFrameDt;
    for (auto _ : state) LoadTrack(runtime, kBenchLevel);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// A load of the track in a fresh engine, as after start-up, so the engine has no edge table of it: "first_ms"
// is the process's first, which also shapes the track's heights.
void BM_FirstTrackLoad(benchmark::State& state) {
    double first = -1.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<engine_test::TestRuntime>();
        runtime->AddSetup([] { content::RegisterFrontEndA(); });
        runtime->dt = kFrameDt;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        LoadTrack(*runtime, kBenchLevel);
        if (first < 0.0)
            first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first;
}
BENCHMARK(BM_FirstTrackLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
