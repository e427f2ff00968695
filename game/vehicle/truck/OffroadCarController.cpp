#include "game/vehicle/truck/OffroadCarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/math/Mathf.h"
#include "game/vehicle/truck/TruckActions.h"

namespace game {
namespace {

// A wheel turning this slowly against the throttle is let go, so the throttle can reverse it.
constexpr float kReverseRpm = 20.0f;
constexpr float kRealVelocityScale = 7.0f;
constexpr float kVelocityDivisor = 3.0f;
constexpr float kRpmFallPerSecond = 100.0f;

// At most one step of each chain a frame; the thresholds are strict.
struct Shift {
    int from;
    float realVelocity;
};
constexpr Shift kUpShifts[] = {{1, 30.0f}, {2, 50.0f}, {3, 65.0f}};    // when above
constexpr Shift kDownShifts[] = {{4, 63.0f}, {3, 48.0f}, {2, 28.0f}};  // when below

// Each gear's rpm line: startRpm at the real velocity `base`, rising by perUnit per unit of real velocity.
struct GearRpm {
    float base;
    float perUnit;
    float startRpm;
};
constexpr GearRpm kGearRpm[OffroadCarController::kGearCount] = {
    {0.0f, 80.0f, 1250.0f}, {30.0f, 90.0f, 2000.0f}, {50.0f, 115.0f, 2000.0f}, {65.0f, 130.0f, 2000.0f}};

// The marker's position in `root`'s space. For a marker inside the truck it is composed from the local poses
// in between, which is exact, so a marker that stays put never reads as moved however the truck turns (the
// round trip through world space carries float noise of the world position's size).
engine::Vector3 PositionIn(const engine::Transform& root, const engine::Transform& marker) {
    engine::Vector3 point = marker.localPosition();
    for (const engine::Transform* t = marker.parent(); t; t = t->parent()) {
        if (t == &root) return point;
        point = t->localRotation() * engine::Vector3::Scale(t->localScale(), point) + t->localPosition();
    }
    return root.InverseTransformPoint(marker.position());
}

}  // namespace

void OffroadCarController::Awake() { truck_actions::Bind(); }

void OffroadCarController::Start() {
    m_rigidbody = GetComponent<engine::Rigidbody>();
    for (const Offroad_Wheel& wheel : Wheels) {
        if (wheel.wheelCollider) continue;
        engine::Log::Error("Some of wheels miss wheel collider");
        SetEnabled(false);
    }
    if (!m_rigidbody) {
        engine::Log::Error("Assign rigidbody to the car");
        SetEnabled(false);
    }
    HasUsableMaxSpeed();
}

bool OffroadCarController::HasUsableMaxSpeed() {
    if (MaxSpeed > 0.0f) return true;
    // The torque fade divides by it; a NaN torque would poison the physics.
    engine::Log::Error("MaxSpeed of the car must be above 0");
    SetEnabled(false);
    return false;
}

void OffroadCarController::Move(float motor, float steer, bool hand) {
    throttleInput = hand ? -1.0f : motor;
    steerInput = steer;
}

float OffroadCarController::Speed() const { return m_rigidbody ? m_rigidbody->velocity().magnitude() : 0.0f; }

float OffroadCarController::GetRealVelocity() const { return Speed() * kRealVelocityScale; }

float OffroadCarController::GetVelocity() const { return Speed() / kVelocityDivisor; }

void OffroadCarController::Update() {
    if (!m_rigidbody || !HasUsableMaxSpeed()) return;
    if (!canControl) {
        throttleInput = 0.0f;
        steerInput = 0.0f;
    }
    FollowCenterOfMass();
    const float speedFactor = engine::Mathf::Clamp01(Speed() / MaxSpeed);
    const bool handBrake = engine::InputActions::Held(truck_actions::kHandBrake);
    for (Offroad_Wheel& wheel : Wheels) DriveWheel(wheel, speedFactor, handBrake);

    localVelocity = transform()->InverseTransformDirection(m_rigidbody->velocity());
    isMovingForward = localVelocity.z > 0.0f;

    ShiftGears();
    if (!changingGear) curRpm = RpmFor(curGear, GetRealVelocity());
}

void OffroadCarController::FollowCenterOfMass() {
    if (!CenterOfMass) return;
    const engine::Vector3 local = PositionIn(*transform(), *CenterOfMass);
    if (local != m_rigidbody->centerOfMass()) m_rigidbody->SetCenterOfMass(local);
}

void OffroadCarController::DriveWheel(Offroad_Wheel& wheel, float speedFactor, bool handBrake) {
    engine::WheelCollider* collider = wheel.wheelCollider.get();
    if (!collider) return;
    collider->motorTorque = (1.0f - speedFactor) * (throttleInput * MotorPower);
    if (wheel.Steering) collider->steerAngle = steerInput * SteeringAngle;
    const float rpm = collider->rpm();
    const bool againstRolling = engine::Mathf::Sign(throttleInput) != engine::Mathf::Sign(rpm) &&
                                engine::Mathf::Abs(rpm) > kReverseRpm && throttleInput != 0.0f;
    collider->brakeTorque = againstRolling || handBrake ? BrakingTorque : 0.0f;
    wheel.brakeTorq = collider->brakeTorque;
}

void OffroadCarController::ShiftGears() {
    for (const Shift& shift : kUpShifts) {
        if (curGear != shift.from) continue;
        if (GetRealVelocity() > shift.realVelocity) ++curGear;
        break;
    }
    for (const Shift& shift : kDownShifts) {
        if (curGear != shift.from) continue;
        if (GetRealVelocity() < shift.realVelocity) --curGear;
        break;
    }
}

float OffroadCarController::RpmFor(int gear, float realVelocity) const {
    if (gear < 1 || gear > kGearCount) return 0.0f;
    const GearRpm& line = kGearRpm[gear - 1];
    return (realVelocity - line.base) * line.perUnit + line.startRpm;
}

engine::Routine OffroadCarController::changeGear(float toRpm) {
    changingGear = true;
    while (curRpm > toRpm) {
        curRpm -= kRpmFallPerSecond * engine::Time::deltaTime();
        co_await engine::Wait::NextFrame();
    }
    changingGear = false;
}

}  // namespace game
