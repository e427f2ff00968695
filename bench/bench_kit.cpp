/*
 * Times frames of cruising kit trucks and of a raycast-vehicle baseline at the same car counts,
 * then divides the times. Each benchmark builds its cars, runs the warm-up steps untimed and only
 * then enters the measured loop. Results reach PrintRatios through the reporter by benchmark name,
 * so the registered argument names and values are part of what it looks up.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchTerrain.h"
#include "bench/support/TimesReporter.h"
#include "content/kit/KitPaths.h"
#include "content/kit/KitTrucks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CarCameras.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarDamage.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/CarVisuals.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/TestRuntime.h"

// Kit trucks on the benchmarks' heightfield against the plain btRaycastVehicle baseline, one car and twenty,
// with the tyre peaks computed once at start (`optimized`) and in every wheel's step. Each iteration is one
// frame holding one physics step. The baseline has no body, so the trucks run without their body components
// (visuals, sound, cameras, damage), which bench_kitbody measures. After the runs the ratios are printed.
namespace {

using engine::Vector3;

constexpr int kTruck = 2;
constexpr float kCruiseGain = 2.0f;

// Sets the throttle from a steady share plus a correction for the speed error, over motorMax. At
// half of kCruise the sum is kCruise + 2 × 0.5 kCruise, twice the steady share; from 1.5 kCruise
// upward it is zero or less and the clamp closes the throttle. Speed is signed along the truck's
// forward axis, so rolling backwards adds throttle.
void Cruise(game::CarControl& car) {
    const auto* body = car.GetComponent<engine::Rigidbody>();
    const float speed = Vector3::Dot(body->velocity(), car.transform()->forward());
    car.gearInput = 1;
    car.motorInput =
        engine::Mathf::Clamp((bench::kCruise + kCruiseGain * (bench::kCruise - speed)) / car.motorMax, 0.0f, 1.0f);
    car.steerInput = bench::kSteer / car.steerMax;
}

// Switches the components off but leaves them on the truck. The lookups are dereferenced
// unchecked, so the truck must carry all four.
void StripBody(engine::GameObject& truck) {
    truck.GetComponent<game::CarVisuals>()->SetEnabled(false);
    truck.GetComponent<game::CarSound>()->SetEnabled(false);
    truck.GetComponent<game::CarCameras>()->SetEnabled(false);
    truck.GetComponent<game::CarDamage>()->SetEnabled(false);
}

void BM_KitTrucks(benchmark::State& state) {
    const bool optimized = state.range(0) != 0;
    engine_test::TestRuntime runtime;
    runtime.dt = bench::kStep;
    runtime.AddSetup([] { content::RegisterKitTrucks(); });
    runtime.RegisterScene("hills", [] {
        engine_test::PhysicsScene::Terrain(bench::kTerrainCorner, bench::kTerrainSize, bench::kResolution, bench::Hill);
    });
    runtime.LoadScene("hills");
    std::vector<game::CarControl*> cars;
    for (int i = 0; i < state.range(1); ++i) {
        Vector3 p = bench::Spot(i);
        // Set down a little above the hill so it doesn't start inside the ground; the drop falls
        // in the warm-up.
        p.y = bench::GroundAt(p) + 0.3f;
        engine::GameObject* truck =
            engine::Object::Instantiate(engine::Resources::Load(content::kit_paths::Truck(kTruck)), p, {});
        StripBody(*truck);
        auto* car = truck->GetComponent<game::CarControl>();
        // Chosen before the first step, because this decides whether the peaks are computed once
        // at start.
        car->optimized = optimized;
        cars.push_back(car);
    }
    // The controls follow the speed afresh in every step, so Cruise's own cost is inside the
    // measured time.
    const auto step = [&] {
        for (auto* car : cars) Cruise(*car);
        runtime.Step();
    };
    for (int i = 0; i < bench::kWarmUpSteps; ++i) step();
    for (auto _ : state) step();
    const auto* body = cars.front()->GetComponent<engine::Rigidbody>();
    state.counters["speed"] = Vector3::Dot(body->velocity(), cars.front()->transform()->forward());
}
BENCHMARK(BM_KitTrucks)
    ->ArgNames({"optimized", "cars"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 20})
    ->Args({1, 20})
    ->Unit(benchmark::kMicrosecond);

void BM_BulletRaycastVehicle(benchmark::State& state) {
    bench::BulletVehicles vehicles(static_cast<int>(state.range(0)));
    for (int i = 0; i < bench::kWarmUpSteps; ++i) vehicles.Step();
    for (auto _ : state) vehicles.Step();
    state.counters["speed"] = vehicles.speed();
}
BENCHMARK(BM_BulletRaycastVehicle)->ArgNames({"cars"})->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void PrintRatios(const bench::TimesReporter& reporter) {
    for (const char* cars : {"1", "20"})
        for (const char* optimized : {"0", "1"}) {
            const std::string what = std::string("kit / btRaycastVehicle, ") + cars + " car(s), optimized " + optimized;
            // For cars 1 and optimized 0 this pairs BM_KitTrucks/optimized:0/cars:1 with
            // BM_BulletRaycastVehicle/cars:1, so each ratio compares equal car counts.
            reporter.PrintRatio(what.c_str(), std::string("BM_KitTrucks/optimized:") + optimized + "/cars:" + cars,
                                std::string("BM_BulletRaycastVehicle/cars:") + cars);
        }
}

}  // namespace

int main(int argc, char** argv) { return bench::RunAndPrint(argc, argv, PrintRatios); }
