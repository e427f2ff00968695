/*
 * Builds a drivable four-wheel car from a settings struct and offers simple controls over it.
 * Build creates the body box, hangs the wheels beneath it and adds the rigid body at the end; the
 * controls then write straight to the stored wheels. RestHeight predicts from the same settings
 * where the body settles, so a test can place the car there or compare against it.
 */
#include "tests/support/engine/PhysicsTestVehicle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine_test {
namespace {
// RestHeight is right only while the simulated gravity has this same strength.
constexpr float kGravity = 9.81f;
// Same order as WheelIndex, because the loop index picks the name, the corner and the slot in
// wheels.
const char* const kWheelNames[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
}  // namespace

PhysicsTestVehicle PhysicsTestVehicle::Build(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return Build(position, rotation, Settings{});
}

PhysicsTestVehicle PhysicsTestVehicle::Build(const engine::Vector3& position, const engine::Quaternion& rotation,
                                             const Settings& s) {
    PhysicsTestVehicle car;
    engine::GameObject* root = engine::GameObject::Create("TestVehicle");
    root->transform()->SetPositionAndRotation(position, rotation);
    root->AddComponent<engine::BoxCollider>()->SetSize(s.bodySize);
    car.root = root;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* wheelObject = engine::GameObject::Create(kWheelNames[i]);
        wheelObject->transform()->SetParent(root->transform(), false);
        // Even indices are left and the first two are front. With default settings wheel 0 sits at
        // (-0.75, -0.2, 1.3) and wheel 3 at (0.75, -0.2, -1.3).
        const float x = (i % 2 == 0) ? -s.halfTrack : s.halfTrack;
        const float z = (i < 2) ? s.halfWheelbase : -s.halfWheelbase;
        wheelObject->transform()->SetLocalPosition({x, -s.wheelDrop, z});
        auto* wheel = wheelObject->AddComponent<engine::WheelCollider>();
        wheel->radius = s.wheelRadius;
        wheel->mass = s.wheelMass;
        wheel->suspensionDistance = s.suspensionDistance;
        wheel->suspensionSpring = s.spring;
        wheel->forwardFriction = s.forwardFriction;
        wheel->sidewaysFriction = s.sidewaysFriction;
        car.wheels[static_cast<std::size_t>(i)] = wheel;
    }
    // Last, so that the body's first build already holds the wheels.
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(s.mass);
    car.body = body;
    return car;
}

float PhysicsTestVehicle::RestHeight(const Settings& s) {
    // Each spring carries a quarter of the weight. By default that is 9810 / 4 = 2452.5 N, and
    // over 40000 N/m it gives 0.061 m.
    const float compression = s.mass * kGravity / 4.0f / s.spring.spring;
    // By default 1.0 * 0.3 - 0.061 = 0.239 m, so the body rests at 0.2 + 0.239 + 0.35 = 0.789 m.
    // The result holds only while the extension stays between 0 and suspensionDistance, which for
    // the default springs means a mass below about 4890 kg.
    const float extension = s.spring.targetPosition * s.suspensionDistance - compression;
    return s.wheelDrop + extension + s.wheelRadius;
}

void PhysicsTestVehicle::SetMotorTorque(float torque) {
    for (auto& w : wheels) w->motorTorque = torque;
}

void PhysicsTestVehicle::SetBrakeTorque(float torque) {
    for (auto& w : wheels) w->brakeTorque = torque;
}

void PhysicsTestVehicle::SetSteerAngle(float degrees) {
    wheels[kFrontLeft]->steerAngle = degrees;
    wheels[kFrontRight]->steerAngle = degrees;
}

float PhysicsTestVehicle::forwardSpeed() const {
    // Negative when rolling backwards; sideways sliding adds nothing.
    return engine::Vector3::Dot(body->velocity(), root->transform()->forward());
}

}  // namespace engine_test
