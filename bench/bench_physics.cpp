/*
 * Times a physics step with 1 and with 20 vehicles, on the engine's wheel colliders and on
 * Bullet's raycast vehicles. Both benchmarks build their vehicles and take the same number of
 * warm-up steps before the timed loop, which keeps set-up out of the figure. The "speed" counter
 * shows whether both were driving alike.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/BenchTerrain.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/PhysicsTestVehicle.h"
#include "tests/support/engine/TestRuntime.h"

namespace {

using engine::Vector3;
using engine_test::PhysicsTestVehicle;
using namespace bench;

// The engine's four-wheel test vehicles on a terrain collider, stepped through the physics world.
void BM_EngineWheelColliders(benchmark::State& state) {
    engine_test::TestRuntime runtime;
    engine_test::PhysicsScene::Terrain(kTerrainCorner, kTerrainSize, kResolution, Hill);
    std::vector<PhysicsTestVehicle> cars;
    for (int i = 0; i < state.range(0); ++i) {
        Vector3 p = Spot(i);
        // Replaces the height from Spot, so the car starts 0.3 above its rest height over the
        // ground.
        p.y = GroundAt(p) + PhysicsTestVehicle::RestHeight({}) + 0.3f;
        cars.push_back(PhysicsTestVehicle::Build(p));
        cars.back().SetSteerAngle(kSteer);
    }
    engine::PhysicsWorld& world = *engine::PhysicsWorld::Current();
    const auto step = [&] {
        // Torque follows each car's current speed, so it is set again before every step and counts
        // in the timed work.
        for (auto& car : cars) car.SetMotorTorque(CruiseTorque(car.forwardSpeed()));
        world.Step(kStep);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();
    // Needs at least one car, which the arguments 1 and 20 give.
    state.counters["speed"] = cars.front().forwardSpeed();
}
BENCHMARK(BM_EngineWheelColliders)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_BulletRaycastVehicle(benchmark::State& state) {
    BulletVehicles vehicles(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i) vehicles.Step();
    for (auto _ : state) vehicles.Step();
    state.counters["speed"] = vehicles.speed();
}
BENCHMARK(BM_BulletRaycastVehicle)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
