/*
 * Runs two separate paths over the same wheels. Each physics step reads the colliders and poses
 * the visible joints and knuckles from them, while OnValidate pushes configured sizes the other
 * way, into the wheel models and colliders. The underscore fields hold the values last applied, so
 * a size or height is written again only after it differs from its copy.
 */
#include "game/vehicle/truck/SuspensionOffroadCar.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"

namespace game {
namespace {

// The joints' spin is tuned for this step: rpm / 9.3 degrees per step of 0.02 s.
constexpr float kReferenceStep = 0.02f;
constexpr float kRpmPerDegreeStep = 9.3f;

// Adds to the joint's present rotation about its own X axis, so the spin builds up from step to
// step.
void SpinAboutX(const engine::Ref<engine::GameObject>& joint, float degrees) {
    if (joint) joint->transform()->Rotate(engine::Vector3::right, degrees, engine::Space::Self);
}

// A knuckle already turned to the angle is left alone: on a straight the steer angle holds for many steps.
void TurnKnuckle(const engine::Ref<engine::GameObject>& knuckle, const engine::Quaternion& turn) {
    if (!knuckle) return;
    engine::Transform* t = knuckle->transform();
    if (!SameBits(t->localRotation(), turn)) t->SetLocalRotation(turn);
}

}  // namespace

void SuspensionOffroadCar::FixedUpdate() {
    // The knuckles follow the first wheel; a rig without wheels has nothing to animate.
    if (Wheels.empty()) return;
    const float stepTime = engine::Time::fixedDeltaTime();
    // Moves by at most SteeringSpeed * stepTime: at 90 degrees per second and a 0.02 s step that
    // is 1.8 degrees. Without a first collider the last angle holds.
    if (const engine::WheelCollider* first = Wheels.front().wheelCollider.get())
        SmoothedSteeringAngle =
            engine::Mathf::MoveTowards(SmoothedSteeringAngle, first->steerAngle, SteeringSpeed * stepTime);
    const engine::Quaternion knuckleTurn = engine::Quaternion::Euler(0.0f, SmoothedSteeringAngle, 0.0f);
    for (OffroadWheel& wheel : Wheels) AnimateWheel(wheel, stepTime, knuckleTurn);
}

void SuspensionOffroadCar::AnimateWheel(OffroadWheel& wheel, float stepTime, const engine::Quaternion& knuckleTurn) {
    const engine::WheelCollider* collider = wheel.wheelCollider.get();
    if (!collider) return;
    collider->GetWorldPose(wheel.WCPosition, wheel.WCRotation);
    // Scales the per-step angle to the real step length, so the visible speed does not depend on
    // it: 93 rpm gives 10 degrees at 0.02 s and 5 degrees at 0.01 s. With QuillConnected set, the
    // stored value is used as it stands.
    if (!QuillConnected) wheel.AngularVelocity = collider->rpm() / (kReferenceStep / stepTime) / kRpmPerDegreeStep;
    SpinAboutX(wheel.SteeringJoint2, wheel.AngularVelocity);
    SpinAboutX(wheel.SteeringJoint1, wheel.AngularVelocity);
    TurnKnuckle(wheel.Knuckle, knuckleTurn);
}

void SuspensionOffroadCar::OnValidate() {
    _frontAxleOffset = FrontAxleOffset;
    _suspensionWidth = SuspensionWidth;
    _rearAxleOffset = RearAxleOffset;
    _absorbersOffset = AbsorbersOffset;
    if (WheelsRadius != _wheelsRadius || WheelsWidth != _wheelsWidth) {
        // The copies start at 0, so the first call with a nonzero size applies it.
        ResizeWheels(Wheels, WheelsRadius, WheelsWidth, true);
        _wheelsRadius = WheelsRadius;
        _wheelsWidth = WheelsWidth;
    }
    if (ArkaWheelsRadius != _arkaWheelsRadius || ArkaWheelsWidth != _arkaWheelsWidth) {
        ResizeWheels(ArkaWheels, ArkaWheelsRadius, ArkaWheelsWidth, false);
        _arkaWheelsRadius = ArkaWheelsRadius;
        _arkaWheelsWidth = ArkaWheelsWidth;
    }
    if (CenterHeight != _centerHeight) {
        // Placed from the stored default rather than the current position, so repeated height
        // changes do not add up.
        if (otherElements.CenterMiddle)
            otherElements.CenterMiddle->transform()->SetLocalPosition(otherElements.CenterDefPos +
                                                                      engine::Vector3{0.0f, CenterHeight, 0.0f});
        _centerHeight = CenterHeight;
    }
    _steeringWheelOffset_X = SteeringWheelOffset_X;
    _steeringWheelOffset_Y = SteeringWheelOffset_Y;
    _steeringWheelOffset_Z = SteeringWheelOffset_Z;
}

void SuspensionOffroadCar::ResizeWheels(std::vector<OffroadWheel>& wheels, float radius, float width, bool logEach) {
    for (OffroadWheel& wheel : wheels) {
        if (logEach) engine::Log::Info(std::string("expr_0E ======") + OffroadWheel::TypeName);
        // The radius scales X and Y and the width scales Z. The collider gets its own factor: a
        // radius of 1.5 gives a collider radius of 0.6.
        if (wheel.Wheel) wheel.Wheel->transform()->SetLocalScale({radius, radius, width});
        if (wheel.wheelCollider) wheel.wheelCollider->radius = radius * kColliderRadiusPerSize;
    }
}

}  // namespace game
