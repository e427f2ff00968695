#include "game/vehicle/kit/CarAntiRollBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"

namespace game {
namespace {

constexpr float kLinearBias = 0.5f;
constexpr float kMinusInverseLn2 = -1.4427f;
constexpr int kForceAtCenterOfMass = 1;
constexpr int kForceAtWheel = 2;

}  // namespace

float CarAntiRollBar::BiasRaw(float x, float fBias) {
    if (x <= 0.0f) return 0.0f;
    if (x >= 1.0f) return 1.0f;
    // The plain cases come before the cache, which so only ever answers for a bias it computed.
    if (fBias <= 0.0f) return 0.0f;
    if (fBias >= 1.0f) return 1.0f;
    if (fBias == kLinearBias) return x;
    if (fBias != m_lastBias) {
        m_lastExponent = std::log(fBias) * kMinusInverseLn2;
        m_lastBias = fBias;
    }
    return std::pow(x, m_lastExponent);
}

float CarAntiRollBar::Bias(float x, float fBias) {
    const float a = std::fabs(x);
    const float r = fBias <= kLinearBias ? BiasRaw(a, fBias) : 1.0f - BiasRaw(1.0f - a, 1.0f - fBias);
    return x < 0.0f ? -r : r;
}

void CarAntiRollBar::Awake() { body_ = GetComponent<engine::Rigidbody>(); }

void CarAntiRollBar::Start() { m_lastBias = -1.0f; }

bool CarAntiRollBar::Usable() {
    if (!WheelL || !WheelR || !body_) return false;
    const auto fine = [](const engine::WheelCollider& w) {
        return w.suspensionDistance > 0.0f && std::isfinite(w.suspensionDistance) && std::isfinite(w.radius);
    };
    if (fine(*WheelL) && fine(*WheelR)) return true;
    if (!warned_) {
        warned_ = true;
        engine::Log::Warning("CarAntiRollBar on \"" + gameObject()->name +
                             "\": a wheel has no suspension distance; the bar stays inert");
    }
    return false;
}

float CarAntiRollBar::Extension(const engine::WheelCollider& wheel, bool& grounded) const {
    engine::WheelHit hit;
    grounded = wheel.GetGroundHit(hit);
    if (!grounded) return 1.0f;
    const engine::Vector3 local = wheel.transform()->InverseTransformPoint(hit.point);
    return (-local.y - wheel.radius) / wheel.suspensionDistance;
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
    Push(*WheelL, groundedL, -m_antiRollForce);
    Push(*WheelR, groundedR, m_antiRollForce);
}

}  // namespace game
