#include <benchmark/benchmark.h>

#include <cmath>

#include "content/trucks/TruckTemplates.h"
#include "content/trucks/TruckTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "game/menus/SceneNames.h"
#include "game/vehicle/truck/InputSystem.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/TestRuntime.h"

namespace {

// One frame of exactly one physics step.
constexpr float kFrameDt = 0.02f;
constexpr float kSide = 1000.0f, kBase = -20.0f, kHeight = 40.0f;

// Long rolling swells with a rough surface, so the wheels work on every step.
float Ground(float x, float z) {
    return 4.0f * std::sin(x / 50.0f) * std::cos(z / 60.0f) + 0.2f * std::sin(x * 1.3f) * std::sin(z * 0.9f);
}

void BuildScene() {
    engine_test::PhysicsScene::Terrain({-kSide / 2, kBase, -kSide / 2}, {kSide, kHeight, kSide}, 513, [](float u, float v) {
        return (Ground((u - 0.5f) * kSide, (v - 0.5f) * kSide) - kBase) / kHeight;
    });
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

}  // namespace

BENCHMARK_MAIN();
