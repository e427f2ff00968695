#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"

namespace game {

// The visible running gear of one wheel of a SuspensionOffroadCar, as the truck model names its parts.
struct OffroadWheel {
    static constexpr const char* TypeName = "OffroadWheel";

    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::GameObject> SteeringJoint1;
    engine::Ref<engine::GameObject> SteeringJoint2;
    engine::Ref<engine::GameObject> Wheel;
    engine::Ref<engine::GameObject> Arm1;
    engine::Ref<engine::GameObject> Arm2;
    engine::Ref<engine::GameObject> AbsorberUp;
    engine::Ref<engine::GameObject> AbsorberDown;
    engine::Ref<engine::GameObject> Spring;
    engine::Ref<engine::GameObject> Knuckle;
    engine::Vector3 WCPosition;
    engine::Quaternion WCRotation;
    // Spin of the steering joints, degrees per physics step.
    float AngularVelocity = 0;
    engine::Vector3 AbsorberUpDefPos;
    engine::Vector3 WheelColliderDefPos;
};

}  // namespace game
