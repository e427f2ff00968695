/*
 * Keeps an axle level by comparing how far its two suspensions are extended. On a physics step
 * FixedUpdate measures both sides, bends their difference with the bias curve, scales it by
 * AntiRoll and AntiRollFactor, and pushes the two wheels with opposite forces. The curve's cached
 * exponent lives in this object, so both bias methods write to it.
 */
#include "game/vehicle/kit/CarAntiRollBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "game/vehicle/kit/BiasFunction.h"

namespace game {
namespace {

constexpr int kForceAtCenterOfMass = 1;
constexpr int kForceAtWheel = 2;

}  // namespace

float CarAntiRollBar::BiasRaw(float x, float fBias) { return BiasCache{m_lastBias, m_lastExponent}.Raw(x, fBias); }

float CarAntiRollBar::Bias(float x, float fBias) { return BiasCache{m_lastBias, m_lastExponent}.Bias(x, fBias); }

void CarAntiRollBar::Awake() { body_ = GetComponent<engine::Rigidbody>(); }

// Raw answers biases at or below 0 before it looks at the cache, so -1 matches none that get there
// and the first curved bias computes its exponent.
void CarAntiRollBar::Start() { m_lastBias = -1.0f; }

bool CarAntiRollBar::Usable() const {
    if (!WheelL || !WheelR || !body_) return false;
    // The wheel itself reports a size it cannot work with; the bar just leaves it alone.
    const auto fine = [](const engine::WheelCollider& w) {
        const float scale = w.transform()->lossyScale().y;
        return w.suspensionDistance > 0.0f && std::isfinite(w.suspensionDistance) && std::isfinite(w.radius) &&
               scale != 0.0f && std::isfinite(scale);
    };
    return fine(*WheelL) && fine(*WheelR);
}

float CarAntiRollBar::Extension(const engine::WheelCollider& wheel, bool& grounded) const {
    engine::WheelHit hit;
    grounded = wheel.GetGroundHit(hit);
    if (!grounded) return 1.0f;
    // The contact's height in the wheel's own frame, without inverting the whole transform.
    const engine::Transform& t = *wheel.transform();
    const float localY = engine::Vector3::Dot(hit.point - t.position(), t.up()) / t.lossyScale().y;
    // Subtracting the radius leaves the suspension's travel: a contact 0.5 below the wheel's
    // centre, with radius 0.4 and suspension distance 0.2, gives 0.5, half extended.
    return (-localY - wheel.radius) / wheel.suspensionDistance;
}

void CarAntiRollBar::Push(const engine::WheelCollider& wheel, bool grounded, float force) {
    const engine::Vector3 push = wheel.transform()->up() * force;
    if (grounded || StrictMode == kForceAtWheel)
        body_->AddForceAtPosition(push, wheel.transform()->position());
    else if (StrictMode == kForceAtCenterOfMass)
        body_->AddForceAtPosition(push, body_->worldCenterOfMass());
}

void CarAntiRollBar::FixedUpdate() {
    if (!Usable()) return;
    bool groundedL = false, groundedR = false;
    m_extensionL = Extension(*WheelL, groundedL);
    m_extensionR = Extension(*WheelR, groundedR);
    m_antiRollRatio = Bias(m_extensionL - m_extensionR, AntiRollBias);
    m_antiRollForce = m_antiRollRatio * AntiRoll * AntiRollFactor;
    // With positive settings, a left extension of 0.9 against 0.4 on the right makes the force
    // positive: the left is pulled down, the right pushed up.
    Push(*WheelL, groundedL, -m_antiRollForce);
    Push(*WheelR, groundedR, m_antiRollForce);
}

}  // namespace game
