#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

// Couples the two wheels of one axle: pushes the more compressed side up and pulls the more extended side
// down, with a force shaped by a bias curve.
class CarAntiRollBar : public engine::Behaviour {
public:
    engine::Ref<engine::WheelCollider> WheelL, WheelR;
    float AntiRoll = 0.0f;
    // The controller writes its anti-roll level here every physics step.
    float AntiRollFactor = 0.0f;
    float AntiRollBias = 0.0f;
    // A wheel without contact gets: 0 no force, 1 the force at the centre of mass, 2 the force at the wheel.
    int StrictMode = 0;

    float getExtensionL() const { return m_extensionL; }
    float getExtensionR() const { return m_extensionR; }
    float getAntiRollForce() const { return m_antiRollForce; }
    float getAntiRollRatio() const { return m_antiRollRatio; }
    float getAntiRollTravel() const { return m_extensionL - m_extensionR; }
    float Bias(float x, float fBias);
    float BiasRaw(float x, float fBias);
    void InitC() { m_lastBias = -1.0f; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    // 0 compressed … 1 fully extended; 1 without contact.
    float Extension(const engine::WheelCollider& wheel, bool& grounded) const;
    void Push(const engine::WheelCollider& wheel, bool grounded, float force);
    bool Usable();

    engine::Ref<engine::Rigidbody> body_;
    float m_extensionL = 0.0f, m_extensionR = 0.0f;
    float m_antiRollForce = 0.0f;
    float m_antiRollRatio = 0.0f;
    float m_lastExponent = 0.0f;
    float m_lastBias = 0.0f;
    bool warned_ = false;
};

}  // namespace game
