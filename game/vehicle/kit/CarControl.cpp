/*
 * Drives a four-wheeled car from its input fields. Update may refresh those inputs and turns the
 * steering input into two front wheel angles; FixedUpdate hands the settings to the wheels, splits
 * motor and brake demands between the axles, limits them per wheel, and writes the angles to the
 * front colliders. The two meet in m_steerAngleMax: the physics step sets it from the speed, and
 * the next Update obeys it. Usable guards both paths and refreshes the track-to-base ratio that
 * the steering needs.
 */
#include "game/vehicle/kit/CarControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "game/vehicle/kit/CarAntiRollBar.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/debug/CarMain.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
constexpr float kRightAngle = 90.0f;
constexpr float kMaxAngularVelocity = 10.0f;
constexpr float kAirDensityHalf = 0.5f * 1.29f;
constexpr float kFreeSpinBrake = 0.0008f;
constexpr float kHalfBalance = 0.5f;
// Shorter than this between two wheels, the layout has no track or no wheel base. A millimetre: world positions
// kilometres from the origin are only good to a few tenths of one, so two wheels put on one spot can measure that.
constexpr float kMinSpan = 1e-3f;

// NaN fails the comparison with 0 and infinity fails isfinite, so only ordinary positive numbers
// pass.
bool Positive(float v) { return v > 0.0f && std::isfinite(v); }
bool Scalable(const Vector3& s) {
    return s.x != 0.0f && s.y != 0.0f && s.z != 0.0f && std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z);
}

// Front and rear shares of a demand by a balance: 0 front only, 0.5 both in full, 1 rear only.
void Split(float balance, float demand, float& front, float& rear) {
    if (balance < kHalfBalance) {
        front = demand;
        // A balance of 0.25 and a demand of 8 give the front 8 and the rear 4; 0.75 gives 4 and 8.
        // The larger share stays at the full demand, so the sum is not constant.
        rear = 2.0f * balance * demand;
    } else {
        front = 2.0f * (1.0f - balance) * demand;
        rear = demand;
    }
}

}  // namespace

std::string CarControl::getGear() const {
    if (gearInput < 0) return "R";
    return gearInput == 0 ? "N" : "D";
}

void CarControl::ApplyEnabled(CarWheel* wheel, bool enable) {
    if (wheel) wheel->SetEnabled(enable);
}

void CarControl::ApplyCommonParameters(CarWheel& wheel) {
    wheel.ForwardWheelFriction = ForwardWheelFriction;
    wheel.SidewaysWheelFriction = SidewaysWheelFriction;
    wheel.brakeForceFactor = brakeForceFactor;
    wheel.motorForceFactor = motorForceFactor;
    wheel.performancePeak = motorPerformancePeak;
    wheel.sidewaysDriftFriction = sidewaysDriftFriction;
    wheel.staticFrictionMax = staticFrictionMax;
    wheel.serviceMode = serviceMode;
    wheel.optimized = optimized;
}

void CarControl::ApplyFrontParameters(CarWheel& wheel) { wheel.sidewaysForceFactor = frontSidewaysGrip; }

void CarControl::ApplyRearParameters(CarWheel& wheel) { wheel.sidewaysForceFactor = rearSidewaysGrip; }

void CarControl::Awake() { body_ = GetComponent<engine::Rigidbody>(); }

void CarControl::OnEnable() {
    for (CarWheel* wheel : {WheelFL.get(), WheelFR.get(), WheelRL.get(), WheelRR.get()}) ApplyEnabled(wheel, true);
}

void CarControl::OnDisable() {
    for (CarWheel* wheel : {WheelFL.get(), WheelFR.get(), WheelRL.get(), WheelRR.get()}) ApplyEnabled(wheel, false);
}

void CarControl::Start() {
    // Runs ahead of the early return, so a car without a body or with an unusable scale is still
    // passed to the hook.
    if (EnsureStopComponent) EnsureStopComponent(*gameObject());
    engine::Rigidbody* body = body_.get();
    const Vector3 scale = transform()->localScale();
    if (!body || !Scalable(transform()->lossyScale())) return;
    // Must come before the roll angle below, which reads the body's centre of mass back.
    if (CenterOfMass) body->SetCenterOfMass(Vector3::Scale(CenterOfMass->localPosition(), scale));
    if (engine::WheelCollider* c = WheelFL ? WheelFL->getWheelCollider() : nullptr) {
        // Both points in the car's own (unscaled) frame: the body's centre of mass is in scaled units.
        const Vector3 d = transform()->InverseTransformPoint(body->worldCenterOfMass()) -
                          transform()->InverseTransformPoint(c->transform()->position());
        // Height of the centre of mass above the ground with the suspension at half travel; the
        // next line takes its sideways distance from the wheel. Their arctangent is the roll at
        // which the centre stands over that wheel: 0.8 across and 0.6 up give about 53 degrees.
        const float h = std::fabs((d.y + c->radius + c->suspensionDistance * 0.5f) * scale.y);
        const float w = std::fabs(d.x * scale.x);
        m_maxRollAngle = std::atan2(w, h) * kRad2Deg;
    }
    body->SetMaxAngularVelocity(kMaxAngularVelocity);
    body->useConeFriction = false;
    if (!optimized) return;
    for (CarWheel* wheel : {WheelFL.get(), WheelFR.get(), WheelRL.get(), WheelRR.get()})
        if (wheel) ApplyCommonParameters(*wheel);
    // A second pass, so that the wheels present have all received their settings before the first
    // one recalculates.
    for (CarWheel* wheel : {WheelFL.get(), WheelFR.get(), WheelRL.get(), WheelRR.get()})
        if (wheel) wheel->RecalculateStuff();
}

bool CarControl::Usable() {
    // A missing wheel or body is refused silently and leaves the single warning unspent for bad
    // values.
    if (!WheelFL || !WheelFR || !WheelRL || !WheelRR || !body_) return false;
    const float track = Vector3::Distance(WheelFL->transform()->position(), WheelFR->transform()->position());
    const float base = Vector3::Distance(WheelFR->transform()->position(), WheelRR->transform()->position());
    if (Positive(motorMax) && Positive(brakeForceFactor) && track > kMinSpan && base > kMinSpan &&
        std::isfinite(track) && std::isfinite(base) && Scalable(transform()->lossyScale())) {
        trackToBase_ = track / base;
        return true;
    }
    if (!warned_) {
        warned_ = true;
        engine::Log::Warning("CarControl on \"" + gameObject()->name +
                             "\": motorMax and brakeForceFactor must be above 0, the track, the wheel base and the "
                             "scale other than 0; the car stays inert");
    }
    return false;
}

void CarControl::Update() {
    // The returned flag is fed back in on the next frame, so it carries the brake-release state
    // between calls.
    if (readUserInput) m_brakeRelease = CarMain::SendInput(*this, reverseRequiresStop, m_brakeRelease);
    CalculateSteerAngles();
}

void CarControl::CalculateSteerAngles() {
    if (!Usable()) return;
    const float k = trackToBase_;
    if (steerInput > 0.0f) {
        m_steerR = Mathf::Min(steerInput * steerMax, m_steerAngleMax);
        // The inner wheel gets the demanded angle and the outer one a smaller angle, so that both
        // circle one centre: cot(outer) = cot(inner) + track / base. With 30 degrees inside and a
        // ratio of 0.6, 1.732 + 0.6 = 2.332 gives about 23.2 degrees outside.
        m_steerL = std::atan(1.0f / (std::tan((kRightAngle - m_steerR) * kDeg2Rad) + k)) * kRad2Deg;
    } else if (steerInput < 0.0f) {
        m_steerL = Mathf::Max(steerInput * steerMax, -m_steerAngleMax);
        // The mirror image for a left turn: adding 90 to the negative angle yields the same
        // positive cotangent, and the negative factor restores the sign.
        m_steerR = std::atan(1.0f / (std::tan((m_steerL + kRightAngle) * kDeg2Rad) + k)) * -kRad2Deg;
    } else {
        m_steerL = 0.0f;
        m_steerR = 0.0f;
    }
}

void CarControl::FixedUpdate() {
    // The left front collider is dereferenced below without another check, whereas the right one
    // is tested where it is used.
    if (!WheelFL || !WheelFL->getWheelCollider()) return;
    if (!Usable()) return;
    CarWheel* front[] = {WheelFL.get(), WheelFR.get()};
    CarWheel* rear[] = {WheelRL.get(), WheelRR.get()};
    for (CarWheel* wheel : {front[0], front[1], rear[0], rear[1]}) ApplyCommonParameters(*wheel);
    for (CarWheel* wheel : front) ApplyFrontParameters(*wheel);
    for (CarWheel* wheel : rear) ApplyRearParameters(*wheel);

    SplitDemands();
    // Traction is worked out before the new angles are written, so it sees the steer angles that
    // the colliders kept from the previous step.
    for (CarWheel* wheel : front) ApplyTraction(*wheel, m_frontMotorSlip, m_frontBrakeSlip, 0.0f);
    for (CarWheel* wheel : rear) ApplyTraction(*wheel, m_rearMotorSlip, m_rearBrakeSlip, handbrakeInput);
    LimitSteering();
    WheelFL->getWheelCollider()->steerAngle = m_steerL;
    if (engine::WheelCollider* right = WheelFR->getWheelCollider()) right->steerAngle = m_steerR;
    if (!serviceMode) ApplyDrag();
    if (AntiRollFront) AntiRollFront->AntiRollFactor = antiRollLevel;
    if (AntiRollRear) AntiRollRear->AntiRollFactor = antiRollLevel;
}

void CarControl::SplitDemands() {
    m_motorSlip = motorInput * motorMax;
    m_brakeSlip = brakeInput * brakeMax;
    if (gearInput == 0) m_motorSlip = 0.0f;
    if (gearInput < 0) m_motorSlip = -m_motorSlip;
    if (serviceMode) {
        // In service mode all four wheels get the full demand, whatever the balances say.
        m_frontMotorSlip = m_rearMotorSlip = m_motorSlip;
        m_frontBrakeSlip = m_rearBrakeSlip = m_brakeSlip;
        return;
    }
    Split(motorBalance, m_motorSlip, m_frontMotorSlip, m_rearMotorSlip);
    Split(brakeBalance, m_brakeSlip, m_frontBrakeSlip, m_rearBrakeSlip);
}

void CarControl::LimitSteering() {
    m_steerAngleMax = steerMax;
    if (!(autoSteerLevel > 0.0f)) return;
    const float p = WheelFL->getSidewaysPeakSlip();
    const Vector3 v = transform()->InverseTransformDirection(body_->velocity());
    const float s = std::fabs(v.z * autoSteerLevel);
    // Equals the arcsine of p / s in degrees: a peak slip of 2 at a scaled speed of 4 limits the
    // steering to 30. The test s > p keeps the ratio below 1, where acos is defined. A result
    // above steerMax does no more than leave the input's own range in force.
    if (s > p) m_steerAngleMax = kRightAngle - std::acos(p / s) * kRad2Deg;
}

void CarControl::ApplyDrag() {
    const Vector3 v = body_->velocity();
    const float a = airDrag * kAirDensityHalf;
    // One part grows with the square of the speed, the other linearly. Both contain a, so an
    // airDrag of 0 switches off both; a frictionDrag of 30 makes them equal at 30 m/s.
    body_->AddForce(-a * v.magnitude() * v - frictionDrag * a * v);
}

void CarControl::ApplyTraction(CarWheel& wheel, float motorSlip, float brakeSlip, float handBrakeInput) {
    engine::WheelCollider* collider = wheel.getWheelCollider();
    if (!collider || !body_) return;
    const float peak = wheel.getForwardPeakSlip();
    const float max = wheel.getForwardMaxSlip();
    engine::WheelHit hit;
    const bool grounded = collider->GetGroundHit(hit);
    // Without ground contact the demand passes on unlimited.
    float motor = motorSlip;
    if (grounded) {
        const engine::Transform* t = wheel.transform();
        const Vector3 dir = engine::Quaternion::AngleAxis(collider->steerAngle, t->up()) * t->forward();
        Vector3 v = body_->GetPointVelocity(hit.point);
        if (engine::Rigidbody* other = hit.collider ? hit.collider->attachedRigidbody() : nullptr)
            v -= other->GetPointVelocity(hit.point);
        // Speed over the ground along the steered wheel's heading; when standing on another body,
        // that body's motion is subtracted first.
        const float speed = std::fabs(Vector3::Dot(v, dir));
        float m;
        if (peak + speed > motorMax) {
            // Near top speed the slip is the throttle's share of the peak: motorMax 50, peak 2 and
            // a demand of 25 give 1. At full demand both branches meet at the peak when the speed
            // is motorMax - peak. With tractionV3 the peak itself fades to 0 at maxSpeed.
            const float t =
                tractionV3 ? Mathf::Lerp(peak, 0.0f, Mathf::InverseLerp(motorMax - peak, maxSpeed, speed)) : peak;
            m = std::fabs(motorSlip) * t / motorMax;
        } else {
            // The demand acts as a target speed, and the slip is what is still lacking: a demand
            // of 25 at speed 10 leaves 15, cut to the peak under autoMotorMax. Driving faster than
            // the target gives 0, not engine braking.
            const float d = std::fabs(motorSlip) - speed;
            m = d < 0.0f ? 0.0f : (autoMotorMax ? Mathf::Min(d, peak) : d);
        }
        motor = motorSlip < 0.0f ? -m : m;
    }
    float b = autoBrakeMax ? Mathf::Min(brakeSlip, peak) : brakeSlip;
    // Applied after the cap, so the handbrake can pass the peak and lock the wheel's slip up to
    // its maximum; the stronger of the two brakes wins rather than their sum.
    b = Mathf::Max(b, max * handBrakeInput);
    if (motorInput == 0.0f) b += rollingFrictionSlip / brakeForceFactor;
    if (!grounded) {
        const float spin = collider->rpm() * kDeg2Rad;
        // Slows a wheel spinning in the air; twice the rpm brings four times the braking. The
        // division relies on brakeForceFactor being nonzero, which Usable has checked for calls
        // from FixedUpdate.
        b += spin * spin * kFreeSpinBrake / brakeForceFactor;
    }
    wheel.motorInput = motor;
    wheel.brakeInput = b;
}

}  // namespace game
