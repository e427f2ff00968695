/*
 * Reports the wheel state that the physics step leaves behind, as speed, contact and visual pose.
 */
#include "engine/physics/WheelCollider.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/bullet/ShapeHolder.h"

namespace engine {
namespace {
// One turn is 2π radians, so 2π rad/s comes out as 60.
constexpr float kRadiansToRpm = 60.0f / (2.0f * Mathf::PI);
}

float WheelCollider::rpm() const { return angularVelocity_ * kRadiansToRpm; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

// Before the first step the wheel is shown fully extended: a distance of 0.3 at vertical scale 2
// hangs it 0.6 below the centre.
void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    // The scale is read only before the first step has measured the extension.
    const float travel =
        extension_ >= 0.0f ? extension_ : std::fmax(suspensionDistance, 0.0f) * std::fabs(t->lossyScale().y);
    const Vector3 up = t->up();
    position = t->TransformPoint(center) - up * travel;
    const float steer = std::isfinite(steerAngle) ? steerAngle : 0.0f;
    // The rightmost turn applies first: the wheel spins about its axle, then steers, then follows
    // the object.
    rotation =
        t->rotation() * Quaternion::AngleAxis(steer, Vector3::up) * Quaternion::AngleAxis(spinAngle_, Vector3::right);
}

// The wheel is simulated by a ray, so it gives Bullet no shape.
std::unique_ptr<detail::ShapeHolder> WheelCollider::BuildShape(const Vector3&, bool) const { return nullptr; }

void WheelCollider::WarnOnce(Warning which, const char* what) {
    if (warned_ & which) return;
    warned_ |= which;
    Log::Warning("WheelCollider on \"" + gameObject()->name + "\": " + what);
}

}  // namespace engine
