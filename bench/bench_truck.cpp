#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <time.h>
#include <vector>

#include "bench/support/TimesReporter.h"
#include "content/FrontEndA.h"
#include "content/tracks/TrackGround.h"
#include "content/tracks/TrackScenes.h"
#include "content/trucks/TruckTemplates.h"
#include "content/trucks/TruckTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Terrain.h"
#include "game/level/GameHandler.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/truck/InputSystem.h"
#include "game/vehicle/truck/OffroadCarController.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/game/LevelChoice.h"

namespace {

// One frame of exactly one physics step.
constexpr float kFrameDt = 0.02f;
constexpr float kSide = 1000.0f, kBase = -20.0f, kHeight = 40.0f;

// Long rolling swells with a rough surface, so the wheels work on every step.
float Ground(float x, float z) {
    return 4.0f * std::sin(x / 50.0f) * std::cos(z / 60.0f) + 0.2f * std::sin(x * 1.3f) * std::sin(z * 0.9f);
}

void BuildScene() {
    engine_test::PhysicsScene::Terrain(
        {-kSide / 2, kBase, -kSide / 2}, {kSide, kHeight, kSide}, 513,
        [](float u, float v) { return (Ground((u - 0.5f) * kSide, (v - 0.5f) * kSide) - kBase) / kHeight; });
    engine::GameObject::Create("Input")->AddComponent<game::InputSystem>();
}

// A truck on a heightfield under full throttle and a gentle steer, so it circles over the rough swells: the
// cost of one frame with its physics step, controller, input, suspension rig and engine sound.
void BM_TruckFrameOnHeightfield(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.dt = kFrameDt;
    runtime.AddSetup([] { content::RegisterTrucks(); });
    runtime.RegisterScene("bench", BuildScene);
    runtime.LoadScene("bench");
    const int index = static_cast<int>(state.range(0));
    engine::Object::Instantiate(engine::Resources::Load(game::scene_names::TruckPath(index)),
                                {0, Ground(0, 0) + 0.3f, 0}, engine::Quaternion::identity);
    runtime.HoldAxis("Vertical", 1.0f);
    runtime.HoldAxis("Horizontal", 0.15f);
    runtime.StepSeconds(2.0f);
    for (auto _ : state) runtime.Step();
    state.counters["sim_x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameDt, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TruckFrameOnHeightfield)->DenseRange(0, content::kTruckCount - 1)->Unit(benchmark::kMicrosecond);

// Trucks of the first kind on a grid around the middle of track 1, far enough apart that their circles never
// meet (so the figure is the cost of a truck, not of crashes), each under full throttle
// and a gentle steer, in the level's whole scene (terrain collider, pick-ups, HUD and run logic, the level's own
// truck). "per_truck_us" is what the added trucks cost a frame, each: the frame's CPU time less that of the same
// scene without them, over their count; it should stay the same from 1 to 100 trucks.
constexpr int kTrackLevel = 0;
constexpr float kSpacing = 70.0f;
constexpr float kDropHeight = 1.0f;
constexpr int kSettleFrames = 100;
// All rounds together stay inside the level's run: the idle level truck's tank runs dry in under a minute of
// game time, and the run then all but stops time, so later frames would step nothing.
constexpr int kTimedFrames = 200;
constexpr int kTimedRounds = 5;

// This thread's CPU time: on a busy machine it does not count the time the thread waited for a core.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

double MeanFrameMicroseconds(engine_test::TestRuntime& runtime, const std::vector<game::OffroadCarController*>& trucks,
                             int frames) {
    const double start = ThreadCpuMicroseconds();
    for (int i = 0; i < frames; ++i) {
        for (game::OffroadCarController* truck : trucks) truck->Move(1.0f, 0.15f, false);
        runtime.Step();
    }
    return (ThreadCpuMicroseconds() - start) / frames;
}

// The quickest of several rounds: on a shared machine a neighbour's load only ever adds time, so the least is
// the closest to the frame's own cost, and the empty scene and the loaded one are compared on equal terms.
double LeastFrameMicroseconds(engine_test::TestRuntime& runtime,
                              const std::vector<game::OffroadCarController*>& trucks) {
    double least = MeanFrameMicroseconds(runtime, trucks, kTimedFrames);
    for (int round = 1; round < kTimedRounds; ++round)
        least = std::min(least, MeanFrameMicroseconds(runtime, trucks, kTimedFrames));
    return least;
}

void BM_TrucksOnTrack(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.dt = kFrameDt;
    runtime.AddSetup([] { content::RegisterFrontEndA(); });
    game::Globals::Reset();
    game::GameHandler::gameState = game::GameHandler::GameState::WAITING;
    game_test::ChooseLevel(kTrackLevel);
    game::SaveManager::LoadLevelStars();
    runtime.LoadScene(game::scene_names::Track(game::Globals::selectedLevel));
    runtime.StepUntil([] { return game::GameHandler::gameState == game::GameHandler::GameState::PLAYING; });
    const double emptyUs = LeastFrameMicroseconds(runtime, {});

    const auto* terrain = engine::GameObject::FindObjectOfType<engine::Terrain>();
    const int count = static_cast<int>(state.range(0));
    const int across = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const engine::Template truck = engine::Resources::Load(game::scene_names::TruckPath(0));
    std::vector<game::OffroadCarController*> trucks;
    for (int i = 0; i < count; ++i) {
        // Whole grid cells, centred on the track's middle.
        const int column = i % across - across / 2;
        const int row = i / across - across / 2;
        const float x = content::kTrackSize * 0.5f + kSpacing * static_cast<float>(column);
        const float z = content::kTrackSize * 0.5f + kSpacing * static_cast<float>(row);
        const float y = content::GroundHeight(*terrain->terrainData, x, z) + kDropHeight;
        engine::GameObject* object = engine::Object::Instantiate(truck, {x, y, z}, engine::Quaternion::identity);
        trucks.push_back(object->GetComponent<game::OffroadCarController>());
    }
    MeanFrameMicroseconds(runtime, trucks, kSettleFrames);
    double timedUs = 0.0;
    for (auto _ : state) timedUs = LeastFrameMicroseconds(runtime, trucks);
    state.counters["frame_ms"] = timedUs / 1000.0;
    state.counters["empty_scene_ms"] = emptyUs / 1000.0;
    state.counters["per_truck_us"] = (timedUs - emptyUs) / count;
    engine::Time::SetTimeScale(1.0f);
}
BENCHMARK(BM_TrucksOnTrack)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

// How flat the per-truck cost stays as trucks are added.
void PrintScaling(const bench::TimesReporter& reporter) {
    const std::string hundred = "BM_TrucksOnTrack/100/iterations:1";
    for (const char* fewer : {"1", "10"}) {
        const std::string what = std::string("per-truck cost, 100 trucks over ") + fewer;
        reporter.PrintCounterRatio(what.c_str(), hundred, std::string("BM_TrucksOnTrack/") + fewer + "/iterations:1",
                                   "per_truck_us");
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::RunAndPrint(argc, argv, PrintScaling); }
