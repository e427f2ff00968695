#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {
class GameObject;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine_test {

// A four-wheel car made of engine parts only: a box body with a rigid body and four wheel colliders on child
// objects. Wheel order: front left, front right, rear left, rear right.
class PhysicsTestVehicle {
public:
    enum WheelIndex { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

    struct Settings {
        float mass = 1000.0f;
        engine::Vector3 bodySize{1.6f, 0.5f, 3.6f};
        float halfTrack = 0.75f;
        float halfWheelbase = 1.3f;
        // Height of the wheels' suspension tops below the body's centre.
        float wheelDrop = 0.2f;
        float wheelRadius = 0.35f;
        float wheelMass = 20.0f;
        float suspensionDistance = 0.3f;
        engine::JointSpring spring{40000.0f, 4000.0f, 1.0f};
        engine::WheelFrictionCurve forwardFriction;
        engine::WheelFrictionCurve sidewaysFriction;
    };

    // `position` is the body's centre; the wheels hang at full extension until the first step.
    static PhysicsTestVehicle Build(const engine::Vector3& position,
                                    const engine::Quaternion& rotation = engine::Quaternion::identity);
    static PhysicsTestVehicle Build(const engine::Vector3& position, const engine::Quaternion& rotation,
                                    const Settings& settings);
    // The body's centre height above flat ground at which the suspension carries the car at rest.
    static float RestHeight(const Settings& settings);

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Rigidbody> body;
    std::array<engine::Ref<engine::WheelCollider>, 4> wheels;

    void SetMotorTorque(float torque);
    void SetBrakeTorque(float torque);
    // Front wheels only.
    void SetSteerAngle(float degrees);
    // Along the body's forward axis, m/s.
    float forwardSpeed() const;
};

}  // namespace engine_test
