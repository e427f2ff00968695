// Frame times in a 1280 × 720 window on a private Xvfb server (Mesa's software renderer): window events, the
// engine frame, drawing every layer and the buffer swap. Goals: a track (level 1 on track 1, its truck driven
// along the route) at a median of 11 ms and a p95 of 16.7 ms, the main menu at a median of 8 ms, and the smoke
// scene at a median under 16.7 ms; the kit demo (overlay with curves, shadows on) at a median of 16.7 ms and a p95
// of 25 ms. Steady frames upload no mesh or texture ("uploads").
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/FrontEndA.h"
#include "content/StartupScene.h"
#include "content/kitdemo/KitDemoScene.h"
#include "content/levels/LevelTable.h"
#include "content/menu/MenuScene.h"
#include "content/tracks/TrackScenes.h"
#include "engine/backend/sdl_gl/WindowApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/level/GameHandler.h"
#include "game/menus/SceneNames.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"
#include "game/vehicle/kit/debug/CarTelemetry.h"
#include "tests/support/engine/TestRuntime.h"
#include "tests/support/engine/VirtualDisplay.h"
#include "tests/support/engine/WindowScene.h"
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
constexpr int kKitWidth = 1280;
constexpr int kKitHeight = 720;

#include "content/FrontEndA.h"
#include "content/StartupScene.h"
#include "content/levels/LevelTable.h"
#include "content/menu/MenuScene.h"
#include "content/tracks/TrackScenes.h"
#include "engine/backend/sdl_gl/WindowApp.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/level/GameHandler.h"
#include "game/menus/SceneNames.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveManager.h"

// The kit demo at 1280 × 720 in the chase view, a truck driving round, the telemetry overlay with its curves and
// gizmos on and the light's shadows on. The goal is a median of at most 16.7 ms and a 95th percentile of 25 ms.
void BM_KitDemoFrame(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    runtime.dt = kDt;
    runtime.AddSetup([] { content::RegisterFrontEndKit(); });
    runtime.LoadScene(game::scene_names::kKitDemo);
    auto* telemetry = engine::GameObject::Find("KitDemo")->GetComponent<game::CarTelemetry>();
    telemetry->Enabled = telemetry->Curves = true;
    engine::Input::SetAxis("Vertical", 0.6f);
    engine::Input::SetAxis("Horizontal", 0.5f);
    WindowRun run;
    if (!run.Open(runtime, state, kKitWidth, kKitHeight)) return;
    MeasureFrames(state, *run.app, [] {});
    engine::Input::SetAxis("Vertical", 0.0f);
    engine::Input::SetAxis("Horizontal", 0.0f);
}
BENCHMARK(BM_KitDemoFrame)->Unit(benchmark::kMillisecond)->Iterations(kKitFrames);

}  // namespace

BENCHMARK_MAIN();
