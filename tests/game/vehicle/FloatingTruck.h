#pragma once
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/truck/OffroadCarController.h"
#include "tests/support/engine/PhysicsTestVehicle.h"

namespace game_test {

// One physics step, outside any frame, that leaves each wheel spinning at its rpm with no torque on it; the
// wheels must be off the ground.
inline void SpinWheels(const std::array<engine::Ref<engine::WheelCollider>, 4>& wheels,
                       const std::array<float, 4>& rpm) {
    const float dt = engine::Time::fixedDeltaTime();
    for (std::size_t i = 0; i < rpm.size(); ++i) {
        engine::WheelCollider& w = *wheels[i];
        const float omegaChange = (rpm[i] - w.rpm()) * 2.0f * engine::Mathf::PI / 60.0f;
        w.motorTorque = omegaChange * w.mass / dt;
        w.brakeTorque = 0.0f;
    }
    engine::PhysicsWorld::Current()->Step(dt);
    for (const auto& w : wheels) w->motorTorque = 0.0f;
}

// A truck rig hanging in the air without gravity: its wheels touch nothing, so the body's velocity and each
// wheel's spin stay as the test sets them and the controller's outputs can be read off the wheel colliders.
struct FloatingTruck {
    static constexpr float kMotorPower = 400.0f;
    static constexpr float kSteeringAngle = 30.0f;
    static constexpr float kBrakingTorque = 900.0f;
    static constexpr float kMaxSpeed = 20.0f;

    engine_test::PhysicsTestVehicle car;
    game::OffroadCarController* controller = nullptr;

    static FloatingTruck Build(const engine::Quaternion& rotation = engine::Quaternion::identity) {
        FloatingTruck truck;
        truck.car = engine_test::PhysicsTestVehicle::Build({0, 50, 0}, rotation);
        truck.car.body->SetUseGravity(false);
        truck.controller = truck.car.root->AddComponent<game::OffroadCarController>();
        truck.controller->MotorPower = kMotorPower;
        truck.controller->SteeringAngle = kSteeringAngle;
        truck.controller->BrakingTorque = kBrakingTorque;
        truck.controller->MaxSpeed = kMaxSpeed;
        for (std::size_t i = 0; i < truck.car.wheels.size(); ++i)
            truck.controller->Wheels.push_back({truck.car.wheels[i], i < 2, 0.0f});
        return truck;
    }

    engine::WheelCollider& wheel(int i) const { return *car.wheels[static_cast<std::size_t>(i)]; }

    void SpinWheels(const std::array<float, 4>& rpm) const;
};

inline void FloatingTruck::SpinWheels(const std::array<float, 4>& rpm) const { game_test::SpinWheels(car.wheels, rpm); }

}  // namespace game_test
