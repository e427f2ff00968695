#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

namespace detail {
struct WheelAccess;
}  // namespace detail

// A wheel on the rigid body of its object or a parent, simulated by a ray along the wheel's −up over
// suspension distance + radius (both scaled by the object's vertical scale). The suspension pushes the body at
// the contact; motor torque, brake torque and the tyre's reaction spin the wheel, whose inertia is its mass,
// so that a torque of mass × s / (dt × radius) changes a free wheel's surface speed by s in one step. The
// steer angle (degrees, positive turns right) turns the contact frame about the wheel's up; the transform is
// left alone. The engine reads the public fields at each physics step.
class WheelCollider : public Collider {
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    // Height above the contact at which the wheel's forces act.
    float forceAppPointDistance = 0.0f;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;

    // Revolutions per minute, positive rolling forward.
    float rpm() const;
    bool isGrounded() const { return grounded_; }
    // The contact of the last physics step; false (and `hit` untouched) without one.
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel's visual sits: the wheel centre on its suspension, turned by steer angle and spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

private:
    friend class PhysicsWorld;
    friend struct detail::WheelAccess;  // the wheel solver's steps

    std::unique_ptr<detail::ShapeHolder> BuildShape(const Vector3& scale, bool convex) const override;
    bool isWheel() const override { return true; }

    enum Warning : std::uint8_t {
        kBadRadius = 1,
        kBadMass = 2,
        kBadSuspension = 4,
        kBadTorque = 8,
        kBadSteer = 16,
        kBadCurve = 32,
        kNoBody = 64,
    };
    // Logs a problem the first time this wheel meets it.
    void WarnOnce(Warning which, const char* what);

    float angularVelocity_ = 0.0f;  // rad/s
    float spinAngle_ = 0.0f;        // degrees, for the visual pose
    float extension_ = -1.0f;       // suspension travel from full compression, world units; < 0 before a step
    bool grounded_ = false;
    WheelHit hit_;
    WheelFrictionPeak forwardPeak_, sidewaysPeak_;
    std::uint8_t warned_ = 0;
};

}  // namespace engine
