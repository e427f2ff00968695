/*
 * Plays one scripted physics scene twice in the same process and demands that both runs end in the
 * same bits. The script's inputs depend on the step number alone, and the end state is flattened
 * into one float vector. The runtime is restarted between the runs, so the second begins in a new
 * empty world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"
#include "tests/support/engine/PhysicsTestVehicle.h"

namespace engine_test {
namespace {

using engine::Vector3;

using DeterminismTest = PhysicsFixture;

// The bits of every pose after a scripted run of a car among falling boxes on hilly ground.
std::vector<float> ScriptedRun(TestRuntime& runtime) {
    PhysicsScene::Terrain({-50, 0, -50}, {100, 8, 100}, 65,
                          [](float x, float z) { return 0.3f + 0.1f * std::sin(x * 20) * std::cos(z * 15); });
    PhysicsTestVehicle car = PhysicsTestVehicle::Build({0, 5, 0});
    constexpr int kBoxes = 6;
    std::vector<engine::Rigidbody*> boxes;
    boxes.reserve(kBoxes);
    for (int i = 0; i < kBoxes; ++i)
        boxes.push_back(PhysicsScene::Box({static_cast<float>(i) - 2.5f, 8.0f + i, 6.0f}, {0.6f, 0.6f, 0.6f}, 5.0f));
    for (int step = 0; step < 1000; ++step) {
        car.SetMotorTorque(step < 500 ? 250.0f : -150.0f);
        car.SetSteerAngle(15.0f * std::sin(static_cast<float>(step) * 0.01f));
        // The brakes join the reverse torque for the last 99 steps, 901 to 999.
        car.SetBrakeTorque(step > 900 ? 2000.0f : 0.0f);
        runtime.Step(1);
    }
    std::vector<float> state;
    // Seven floats per transform. The car goes in first, so state[2] is its z position, which the
    // test reads as first[2].
    const auto add = [&](engine::Transform* t) {
        const Vector3 p = t->position();
        const engine::Quaternion q = t->rotation();
        state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    };
    add(car.root->transform());
    for (auto* b : boxes) add(b->transform());
    for (auto& w : car.wheels) state.push_back(w->rpm());
    return state;
}

TEST_F(DeterminismTest, SameInputsGiveBitIdenticalResults) {
    const std::vector<float> first = ScriptedRun(runtime);
    Fresh();
    const std::vector<float> second = ScriptedRun(runtime);
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes tells 0.0 from -0.0, which a float comparison would call equal.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    EXPECT_GT(std::fabs(first[2]), 5.0f);  // the car did travel
}

}  // namespace
}  // namespace engine_test
