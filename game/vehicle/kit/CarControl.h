#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/vehicle/kit/CarFrictionCurve.h"

namespace engine {
class GameObject;
class LensFlare;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class CarAntiRollBar;
class CarWheel;

// The kit car's controller: turns the driver's inputs into Ackermann steer angles and per-wheel slip demands,
// limits the steering at speed, applies drag and hands the anti-roll level to the bars. Angles in degrees,
// speeds and slips in m/s.
class CarControl : public engine::Behaviour {
public:
    engine::Ref<engine::LensFlare> LightBR, LightBL;
    engine::Ref<CarWheel> WheelFL, WheelFR, WheelRL, WheelRR;
    engine::Ref<CarAntiRollBar> AntiRollFront, AntiRollRear;
    engine::Ref<engine::Transform> CenterOfMass;
    std::shared_ptr<CarFrictionCurve> ForwardWheelFriction, SidewaysWheelFriction;
    bool optimized = false;
    bool readUserInput = false;
    // Makes sure a starting car carries the bus-stop component of the level play; the level play registers it,
    // since the kit knows nothing of levels.
    static inline std::function<void(engine::GameObject&)> EnsureStopComponent;
    bool reverseRequiresStop = false;

    float steerInput = 0.0f;
    float motorInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;
    // 1 forward, 0 neutral, −1 reverse.
    int gearInput = 0;

    float steerMax = 0.0f;
    float motorMax = 0.0f;
    float brakeMax = 0.0f;
    float autoSteerLevel = 0.0f;
    bool autoMotorMax = false;
    bool autoBrakeMax = false;
    float antiRollLevel = 0.0f;
    float motorPerformancePeak = 0.0f;
    float motorForceFactor = 0.0f;
    float motorBalance = 0.0f;
    float brakeForceFactor = 0.0f;
    float brakeBalance = 0.0f;
    float sidewaysDriftFriction = 0.0f;
    float staticFrictionMax = 0.0f;
    float frontSidewaysGrip = 0.0f, rearSidewaysGrip = 0.0f;
    bool serviceMode = false;
    float airDrag = 0.0f;
    float frictionDrag = 0.0f;
    float rollingFrictionSlip = 0.0f;
    bool tractionV3 = false;
    float maxSpeed = 0.0f;

    bool m_brakeRelease = false;
    float m_motorSlip = 0.0f, m_brakeSlip = 0.0f;
    float m_frontMotorSlip = 0.0f, m_frontBrakeSlip = 0.0f, m_rearMotorSlip = 0.0f, m_rearBrakeSlip = 0.0f;
    float m_steerL = 0.0f, m_steerR = 0.0f;
    float m_steerAngleMax = 0.0f;
    float m_maxRollAngle = 45.0f;

    std::string getGear() const;
    float getMotor() const { return motorInput; }
    float getBrake() const { return brakeInput; }
    float getHandBrake() const { return handbrakeInput; }
    float getSteerL() const { return m_steerL; }
    float getSteerR() const { return m_steerR; }
    float getMaxRollAngle() const { return m_maxRollAngle; }
    void getCar() const {}

    // The steps of the handlers, open for the tools and tests that drive them one at a time.
    void ApplyEnabled(CarWheel* wheel, bool enable);
    void ApplyCommonParameters(CarWheel& wheel);
    void ApplyFrontParameters(CarWheel& wheel);
    void ApplyRearParameters(CarWheel& wheel);
    void ApplyTraction(CarWheel& wheel, float motorSlip, float brakeSlip, float handBrakeInput);
    void CalculateSteerAngles();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // False (after one warning) when a value that the steps divide by is zero, or a wheel is missing; else
    // measures the track and the wheel base.
    bool Usable();
    void SplitDemands();
    void LimitSteering();
    void ApplyDrag();

    engine::Ref<engine::Rigidbody> body_;
    float trackToBase_ = 0.0f;
    bool warned_ = false;
};

}  // namespace game
