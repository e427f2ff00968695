/*
 * Drives one wheel collider from motor and brake inputs that are given as slip, not torque. Each
 * physics step rebuilds both friction curves from the tyre settings, converts the inputs to
 * torque, and then, if the wheel touches ground, works out slip ratios and adapts the curves to
 * the contact and its material. Because the curves are written afresh each time, those late
 * changes do not build up. The slip getters read the curves of the last step, and CarVisuals uses
 * them to draw spin and skid marks.
 */
#include "game/vehicle/kit/CarWheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "game/vehicle/kit/CarWheelFriction.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

// The curve values are designed for a 0.02 s step: 0.02² × 2500 = 1.
constexpr float kStepFactor = 2500.0f;
constexpr float kRollingResistance = 0.001f;

// Also turns away NaN and infinity, which a plain comparison with 0 would partly let through.
bool Positive(float v) { return v > 0.0f && std::isfinite(v); }

}  // namespace

// Looks the collider up on first use, so it works before Start has run. The slip getters below do
// no lookup and return 0 until the collider is known.
engine::WheelCollider* CarWheel::getWheelCollider() {
    if (!m_wheel) m_wheel = GetComponent<engine::WheelCollider>();
    return m_wheel.get();
}

float CarWheel::getForwardPeakSlip() const {
    // The curve's extremumSlip holds the slip factor set in GetWheelFrictionCurve, so the real
    // peak is that factor times the peak slip of the unscaled curve.
    return m_wheel ? m_wheel->forwardFriction.extremumSlip * m_forwardFrictionPeak.x : 0.0f;
}

float CarWheel::getForwardMaxSlip() const { return m_wheel ? m_wheel->forwardFriction.asymptoteSlip : 0.0f; }

float CarWheel::getSidewaysPeakSlip() const {
    return m_wheel ? m_wheel->sidewaysFriction.extremumSlip * m_sidewaysFrictionPeak.x : 0.0f;
}

float CarWheel::getSidewaysMaxSlip() const { return m_wheel ? m_wheel->sidewaysFriction.asymptoteSlip : 0.0f; }

Vector2 CarWheel::getSidewaysMax() const {
    if (!m_wheel) return Vector2::zero;
    const engine::WheelFrictionCurve& c = m_wheel->sidewaysFriction;
    return {c.asymptoteSlip,
            CarWheelFriction::GetValue(CarWheelFriction::MCsideways, c.asymptoteValue, c.asymptoteSlip)};
}

// With `optimized` set this runs only from Start, so curve settings changed later need another
// call. A missing curve leaves its old peak in place.
void CarWheel::RecalculateStuff() {
    if (ForwardWheelFriction) {
        const CarFrictionCurve& f = *ForwardWheelFriction;
        m_forwardFrictionPeak =
            CarWheelFriction::GetPeakValue(CarWheelFriction::MCforward, f.grip, f.gripRange, f.drift);
    }
    if (SidewaysWheelFriction) {
        const CarFrictionCurve& s = *SidewaysWheelFriction;
        m_sidewaysFrictionPeak =
            CarWheelFriction::GetPeakValue(CarWheelFriction::MCsideways, s.grip, s.gripRange, s.drift);
    }
}

// Maps slip to a signed scale where 1 is the peak and 2 the maximum. With a peak of 1 and a
// maximum of 3, slips of 0.5, 2 and 4 give 0.5, 1.5 and 3, and -4 gives -3. A peak of 0 never
// reaches the division.
float CarWheel::GetWheelSlipRatio(float Slip, float PeakSlip, float MaxSlip) {
    const float a = std::fabs(Slip);
    float ratio;
    if (a < PeakSlip)
        ratio = a / PeakSlip;
    else if (a < MaxSlip)
        ratio = 1.0f + Mathf::InverseLerp(PeakSlip, MaxSlip, a);
    else
        ratio = a + 2.0f - MaxSlip;
    return Slip < 0.0f ? -ratio : ratio;
}

engine::WheelFrictionCurve CarWheel::GetWheelFrictionCurve(const CarFrictionCurve& Friction, float Stiffness,
                                                           float SlipFactor) const {
    engine::WheelFrictionCurve curve;
    curve.extremumSlip = SlipFactor;
    // m_DeltaTimeFactor has to be current here, which is why FixedUpdate sets it before building
    // any curve.
    curve.extremumValue = Friction.grip * m_DeltaTimeFactor;
    curve.asymptoteSlip = (Friction.gripRange + 1.0f) * SlipFactor;
    curve.asymptoteValue = Friction.drift * m_DeltaTimeFactor;
    curve.stiffness = Stiffness;
    return curve;
}

float CarWheel::SlipToTorque(float Slip) const { return SlipToTorque(Slip, transform()->lossyScale().y); }

float CarWheel::SlipToTorque(float Slip, float verticalScale) const {
    // The torque that changes the wheel's surface speed by Slip within one step. Mass 20, slip 1,
    // step 0.02, radius 0.3 and scale 1 give about 3333. The collider must be set and the divisors
    // not 0, which Usable checks for FixedUpdate.
    return m_wheel->mass * Slip / (engine::Time::fixedDeltaTime() * m_wheel->radius * verticalScale);
}

float CarWheel::GetFixedSlope(float absSlip, float asymSlip, float asymValue, float valueFactor) const {
    const auto& table = CarWheelFriction::MCsideways;
    // The table works in design units, so the step factor is divided out here and multiplied back
    // in below. From asymSlip on, the force follows a line rising by valueFactor per unit of slip;
    // a factor of 0 holds it level.
    const float v =
        CarWheelFriction::GetValue(table, asymValue / m_DeltaTimeFactor, asymSlip) + (absSlip - asymSlip) * valueFactor;
    return CarWheelFriction::GetSlope(table, absSlip, v) * m_DeltaTimeFactor;
}

void CarWheel::Start() {
    m_wheel = GetComponent<engine::WheelCollider>();
    m_rigidbody = m_wheel ? m_wheel->attachedRigidbody() : nullptr;
    if (optimized) RecalculateStuff();
}

bool CarWheel::Usable(float scale) {
    // Missing parts end the step quietly and leave the torques alone. Bad numbers warn once and
    // clear the torques, so that the last values do not keep driving the wheel.
    if (!m_wheel || !ForwardWheelFriction || !SidewaysWheelFriction) return false;
    if (Positive(m_wheel->radius) && Positive(m_wheel->suspensionDistance) && std::isfinite(scale) && scale != 0.0f &&
        Positive(engine::Time::fixedDeltaTime()))
        return true;
    if (!warned_) {
        warned_ = true;
        engine::Log::Warning("CarWheel on \"" + gameObject()->name +
                             "\": the wheel needs a radius, a suspension distance and a vertical scale other than 0; "
                             "it stays inert");
    }
    m_wheel->motorTorque = 0.0f;
    m_wheel->brakeTorque = 0.0f;
    return false;
}

void CarWheel::FixedUpdate() {
    const float scale = transform()->lossyScale().y;
    if (!Usable(scale)) return;
    engine::WheelCollider& wheel = *m_wheel;
    const float dt = engine::Time::fixedDeltaTime();
    // A step of 0.02 gives 1 and a step of 0.01 gives 0.25.
    m_DeltaTimeFactor = dt * dt * kStepFactor;
    m_grounded = wheel.GetGroundHit(m_wheelHit);
    // Must come before the slip factor below, which divides by the forward peak.
    if (!optimized) RecalculateStuff();

    // Net drive: negative means that the brake outweighs the motor, which selects the braking
    // stiffness.
    const float x = std::fabs(motorInput) - brakeInput;
    // Service mode runs plain curves of stiffness 1, the forward one included.
    const float forwardStiffness = serviceMode ? 1.0f : (x < 0.0f ? brakeForceFactor : motorForceFactor);
    const float slipFactor = serviceMode ? 1.0f : performancePeak / m_forwardFrictionPeak.y;
    wheel.forwardFriction = GetWheelFrictionCurve(*ForwardWheelFriction, forwardStiffness, slipFactor);
    wheel.motorTorque = SlipToTorque(motorInput, scale);
    wheel.brakeTorque = SlipToTorque(brakeInput, scale);

    // In the air there is no measured slip, so the net drive stands in for it.
    const float fs = m_grounded ? m_wheelHit.forwardSlip : x;
    // Sideways grip fades as the wheel spins or locks, from 1 at the forward peak to
    // sidewaysDriftFriction at the maximum. With a setting of 0.4, halfway gives 0.7. It reads the
    // forward curve, so that has to be written first.
    m_driftFactor = Mathf::Lerp(1.0f, sidewaysDriftFriction,
                                Mathf::InverseLerp(wheel.forwardFriction.extremumSlip * m_forwardFrictionPeak.x,
                                                   wheel.forwardFriction.asymptoteSlip, std::fabs(fs)));
    const float sideStiffness = serviceMode ? 1.0f : m_driftFactor * sidewaysForceFactor;
    wheel.sidewaysFriction = GetWheelFrictionCurve(*SidewaysWheelFriction, sideStiffness, 1.0f);

    if (!m_grounded) {
        m_forwardSlipRatio = 0.0f;
        m_sidewaysSlipRatio = 0.0f;
        return;
    }
    m_forwardSlipRatio = GetWheelSlipRatio(m_wheelHit.forwardSlip, getForwardPeakSlip(), getForwardMaxSlip());
    m_sidewaysSlipRatio = GetWheelSlipRatio(m_wheelHit.sidewaysSlip, getSidewaysPeakSlip(), getSidewaysMaxSlip());
    AdjustToContact();
    ApplyGroundMaterial();
}

void CarWheel::AdjustToContact() {
    engine::WheelFrictionCurve& side = m_wheel->sidewaysFriction;
    engine::WheelFrictionCurve& forward = m_wheel->forwardFriction;
    // Static friction: the full grip-point force already at a small sideways slip.
    const float a = std::fabs(m_wheelHit.sidewaysSlip);
    if (staticFrictionMax > side.extremumValue && a < side.extremumSlip) {
        // The slope factor of 0 keeps the force of the grip point at smaller slips, and the cap
        // below limits how steep the curve may get.
        side.extremumValue = GetFixedSlope(a, side.extremumSlip, side.extremumValue, 0.0f);
        if (side.extremumValue > staticFrictionMax) side.extremumValue = staticFrictionMax;
    }
    // Past the asymptote the end value is reworked for the current slip, so the force follows
    // driftSlope.
    if (a > side.asymptoteSlip)
        side.asymptoteValue =
            GetFixedSlope(a, side.asymptoteSlip, side.asymptoteValue, SidewaysWheelFriction->driftSlope);
    const float b = std::fabs(m_wheelHit.forwardSlip);
    if (b > forward.asymptoteSlip)
        forward.asymptoteValue =
            GetFixedSlope(b, forward.asymptoteSlip, forward.asymptoteValue, ForwardWheelFriction->driftSlope);
}

void CarWheel::ApplyGroundMaterial() {
    engine::Collider* ground = m_wheelHit.collider.get();
    if (!ground) return;
    const std::shared_ptr<engine::PhysicMaterial>& material = ground->sharedMaterial();
    if (!material && !dynamic_cast<engine::TerrainCollider*>(ground)) return;
    const float fr = material ? material->dynamicFriction : globalTerrainFriction;
    // Halves the effect of the material: friction 1 leaves the stiffness as it is, 0.6 gives 0.8
    // and 0 still leaves 0.5.
    const float k = (fr + 1.0f) * 0.5f;
    m_wheel->forwardFriction.stiffness *= k;
    m_wheel->sidewaysFriction.stiffness *= k;
    if (!m_rigidbody) return;
    const Vector3 v = m_rigidbody->GetPointVelocity(m_wheelHit.point);
    // Rolling drag against the motion, growing with the square of the speed and with the load.
    // Speed 10, load 3000 and friction 0.6 give a force of 180.
    m_rigidbody->AddForceAtPosition(v * v.magnitude() * (-m_wheelHit.force) * fr * kRollingResistance,
                                    m_wheelHit.point);
}

}  // namespace game
