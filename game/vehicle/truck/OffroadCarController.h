#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/truck/Offroad_Wheel.h"

namespace game {

// Front-end A's truck drive model: drive torque fading to nothing at MaxSpeed, one steer angle, one pedal that
// brakes against the rolling direction and then reverses, and a four-gear ladder that only feeds the engine
// sound its rpm.
class OffroadCarController : public engine::Behaviour {
public:
    static constexpr int kGearCount = 4;

    bool isMovingForward = false;
    engine::Vector3 localVelocity;

    std::vector<Offroad_Wheel> Wheels;
    float MotorPower = 0;
    float SteeringAngle = 0;
    float BrakingTorque = 0;
    float MaxSpeed = 0;
    engine::Ref<engine::Transform> CenterOfMass;

    void Move(float motor, float steer, bool hand);
    void setCanControl(bool can) { canControl = can; }
    float GetRealVelocity() const;
    float GetVelocity() const;
    float CalculatePitch() const { return curRpm / kPitchRpm; }
    // Lets the rpm fall to toRpm over the next frames instead of following the speed.
    engine::Routine changeGear(float toRpm);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static constexpr float kPitchRpm = 3000.0f;

    float Speed() const;
    bool HasUsableMaxSpeed();
    void FollowCenterOfMass();
    void DriveWheel(Offroad_Wheel& wheel, float speedFactor, bool handBrake);
    void ShiftGears();
    float RpmFor(int gear, float realVelocity) const;

    bool canControl = true;
    float throttleInput = 0;
    float steerInput = 0;
    bool changingGear = false;
    int curGear = 1;
    float curRpm = 0;
    engine::Ref<engine::Rigidbody> m_rigidbody;
};

}  // namespace game
