// The kit demo's debug graphs: one redraw of the test harness's 512 × 256 recording graph (restore the saved
// background, the tyre's sideways curve and peak lines, a recording of 300 samples as two series, the texture
// upload) and of the telemetry overlay's friction graph. The goal is at most 0.5 ms a redraw.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Color.h"
#include "game/vehicle/kit/CarFrictionCurve.h"
#include "game/vehicle/kit/CarWheelFriction.h"
#include "game/vehicle/kit/debug/GUICanvas.h"

namespace {

using game::CarWheelFriction;
using game::GUICanvas;

constexpr int kSamples = 300;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A slide from slip 20 down to 0 with a deceleration that peaks near slip 2.
std::vector<float> Recording() {
    std::vector<float> values;
    for (int i = 0; i < kSamples; ++i) {
        const float slip = 20.0f * (1.0f - static_cast<float>(i) / kSamples);
        const float accel = 9.0f * slip / (1.0f + 0.25f * slip * slip);
        values.insert(values.end(), {slip, accel, accel / std::max(slip, 0.01f)});
    }
    return values;
}

void Background(GUICanvas& graph) {
    graph.SetAlpha(0.7f);
    graph.Clear({0, 0, 0, 1});
    graph.Grid(1.0f, 2.0f, {0, 0.2f, 0, 1});
    graph.LineH(10.0f, {0, 0.5f, 0, 1});
    graph.Save();
}

void BM_HarnessGraphRedraw(benchmark::State& state) {
    GUICanvas graph(512, 256, 20.0f, 21.0f);
    Background(graph);
    const std::vector<float> recording = Recording();
    const game::CarFrictionCurve curve;
    for (auto _ : state) {
        graph.Restore();
        graph.Line(0.0f, 14.0f, 2.0f, 14.0f, kGrey);
        graph.LineV(2.0f, kGrey);
        graph.LineV(6.0f, kGrey);
        CarWheelFriction::DrawFrictionCurve(graph, CarWheelFriction::MCsideways, curve, kGrey);
        graph.LineGraph(recording, 3);
        benchmark::DoNotOptimize(graph.GetTexture());
    }
}
BENCHMARK(BM_HarnessGraphRedraw)->Unit(benchmark::kMicrosecond);

void BM_TelemetryFrictionGraphRedraw(benchmark::State& state) {
    GUICanvas graph(160, 64, 10.0f, 10.0f);
    Background(graph);
    game::CarFrictionCurve curve;
    for (auto _ : state) {
        // A changed curve each time, so every redraw is a real one.
        curve.grip += 1.0f;
        graph.Restore();
        graph.LineV(1.5f, kGrey);
        graph.LineV(3.0f, kGrey);
        CarWheelFriction::DrawScaledFrictionCurve(graph, CarWheelFriction::MCforward, curve, 1.5f, {0, 1, 0, 1});
        benchmark::DoNotOptimize(graph.GetTexture());
    }
}
BENCHMARK(BM_TelemetryFrictionGraphRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
