#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"
#include "game/vehicle/kit/CarFrictionCurve.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The tyre of one wheel: every physics step it rebuilds its collider's friction curves from the car's
// designed curves and turns the controller's slip demands into motor and brake torque.
class CarWheel : public engine::Behaviour {
public:
    float motorInput = 0.0f;
    float brakeInput = 0.0f;
    float motorForceFactor = 1.0f;
    float brakeForceFactor = 1.0f;
    float sidewaysForceFactor = 1.0f;
    float sidewaysDriftFriction = 0.35f;
    float performancePeak = 2.8f;
    float staticFrictionMax = 1500.0f;
    std::shared_ptr<CarFrictionCurve> ForwardWheelFriction;
    std::shared_ptr<CarFrictionCurve> SidewaysWheelFriction;
    bool optimized = false;
    bool serviceMode = false;
    // Friction of a terrain collider that has no physic material.
    static inline float globalTerrainFriction = 0.4f;

    engine::WheelCollider* getWheelCollider();
    float getForwardPeakSlip() const;
    float getForwardMaxSlip() const;
    float getSidewaysPeakSlip() const;
    float getSidewaysMaxSlip() const;
    engine::Vector2 getSidewaysPeak() const { return m_sidewaysFrictionPeak; }
    engine::Vector2 getSidewaysMax() const;
    float getForwardSlipRatio() const { return m_forwardSlipRatio; }
    float getSidewaysSlipRatio() const { return m_sidewaysSlipRatio; }
    float getDriftFactor() const { return m_driftFactor; }
    void RecalculateStuff();

    // |Slip| as a position on the curve: 0 … 1 rising, 1 … 2 falling, above 2 sliding; with Slip's sign.
    static float GetWheelSlipRatio(float Slip, float PeakSlip, float MaxSlip);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    friend class CarControl;

    engine::WheelFrictionCurve GetWheelFrictionCurve(const CarFrictionCurve& Friction, float Stiffness,
                                                     float SlipFactor) const;
    float SlipToTorque(float Slip) const;
    float GetFixedSlope(float absSlip, float asymSlip, float asymValue, float valueFactor) const;
    // False (after one warning) when the collider's size or scale would be divided by zero.
    bool Usable();
    void AdjustToContact();
    void ApplyGroundMaterial();

    engine::Ref<engine::WheelCollider> m_wheel;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Vector2 m_forwardFrictionPeak{1.0f, 1.0f};
    engine::Vector2 m_sidewaysFrictionPeak{1.0f, 1.0f};
    float m_forwardSlipRatio = 0.0f;
    float m_sidewaysSlipRatio = 0.0f;
    float m_driftFactor = 1.0f;
    engine::WheelHit m_wheelHit;
    bool m_grounded = false;
    float m_DeltaTimeFactor = 1.0f;
    bool warned_ = false;
};

}  // namespace game
