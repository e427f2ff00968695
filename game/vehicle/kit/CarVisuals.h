#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
class WheelCollider;
struct WheelHit;
struct Collision;
}  // namespace engine

namespace game {

class CarControl;
class CarWheel;
class Skidmarks;

// Per-wheel state of the visuals: 0 FL, 1 FR, 2 RL, 3 RR, 4 ML, 5 MR.
struct WheelVisualData {
    float colliderOffset = 0.0f;
    float skidmarkOffset = 0.0f;
    engine::Vector3 wheelVelocity;
    engine::Vector3 groundSpeed;
    float angularVelocity = 0.0f;
    float lastSuspensionForce = 0.0f;
    float suspensionStress = 0.0f;
    int lastSkidmark = -1;
    float skidmarkTime = 0.0f;
    // Tyre-smoke state: carried, never drawn.
    float skidSmokeTime = 0.0f;
    engine::Vector3 skidSmokePos;
    float skidSmokeIntensity = 0.0f;
    float skidValue = 0.0f;
    // The wheel collider's local angles, kept while its local rotation stays the same to the bit.
    engine::Quaternion wheelRotation;
    engine::Vector3 wheelAngles;
    bool hasWheelAngles = false;
};

// A kit car's wheel visuals and body contacts: places the wheel pivots on the ground, spins the wheel meshes,
// turns the steering wheel, lays skid marks, and publishes per-wheel values and rate-limited impact and
// smoothed drag data (car's local frame) for the damage and the sound. The level around the car may pause it
// (front-end B's change of car) and hears of its first collision with a "RigidObject" (which ends the run).
class CarVisuals : public engine::Behaviour {
public:
    static constexpr const char* kRigidObjectTag = "RigidObject";

    engine::Ref<engine::Transform> PivotFL, PivotFR, PivotRL, PivotRR;
    engine::Ref<engine::Transform> MeshFL, MeshFR, MeshRL, MeshRR;
    engine::Ref<engine::Transform> SteeringWheel;
    engine::Ref<engine::Transform> PivotML, PivotMR;
    engine::Ref<engine::Transform> MeshML, MeshMR;
    std::vector<engine::Ref<engine::Collider>> ignoredColliders;
    float forwardSkidmarksBegin = 1.5f;
    float forwardSkidmarksRange = 1.0f;
    float sidewaysSkidmarksBegin = 1.5f;
    float sidewaysSkidmarksRange = 1.0f;
    float skidmarksWidth = 0.275f;
    float skidmarksOffset = 0.0f;
    bool alwaysDrawSkidmarks = false;
    float forwardSmokeBegin = 5.0f, forwardSmokeRange = 3.0f, sidewaysSmokeBegin = 4.0f, sidewaysSmokeRange = 3.0f;
    float smokeStartTime = 2.0f, smokePeakTime = 8.0f, smokeMaxTime = 10.0f;
    float wheelGroundedBias = 0.02f;
    int steeringWheelMax = 520;
    float impactThreeshold = 0.6f;
    float impactInterval = 0.2f;
    float impactIntervalRandom = 0.4f;
    float impactMinSpeed = 2.0f;
    bool disableRaycast = false;
    bool disableWheelVisuals = false;

    float spinRateFL = 0, spinRateFR = 0, spinRateRL = 0, spinRateRR = 0;
    float skidValueFL = 0, skidValueFR = 0, skidValueRL = 0, skidValueRR = 0;
    float suspensionStressFL = 0, suspensionStressFR = 0, suspensionStressRL = 0, suspensionStressRR = 0;
    engine::Vector3 localImpactPosition;
    engine::Vector3 localImpactVelocity;
    bool localImpactSoftSurface = false;
    engine::Vector3 localDragPosition;
    engine::Vector3 localDragVelocity;
    bool localDragSoftSurface = false;
    engine::Vector3 localDragPositionDiscrete;
    engine::Vector3 localDragVelocityDiscrete;

    engine::Ref<CarControl> m_Car;
    engine::Ref<Skidmarks> m_skidmarks;
    std::array<WheelVisualData, 6> m_wheelData{};
    engine::Ref<CarWheel> m_WheelFL, m_WheelFR, m_WheelRL, m_WheelRR;
    engine::Ref<CarWheel> m_WheelML, m_WheelMR;
    int m_sumImpactCount = 0, m_sumImpactCountSoft = 0;
    engine::Vector3 m_sumImpactPosition, m_sumImpactVelocity;
    float m_lastImpactTime = 0.0f;
    bool IsCollisionRigidObj = false;
    // Set by the level around the car, so the kit knows nothing of a HUD or a save state. `visualsPaused`: the
    // frame update holds still while it is true. `rigidObjectCrash`: the first "RigidObject" hit; false when
    // nothing ended the run. Unset: nothing pauses, and the crash is only logged.
    std::function<bool()> visualsPaused;
    std::function<bool()> rigidObjectCrash;

    void DoWheelVisuals(CarWheel* wheel, engine::Transform* mesh, engine::Transform* pivot, WheelVisualData& data);
    void DoWheelPosition(CarWheel* wheel, engine::Transform* pivot, float steerAngle, WheelVisualData& data);
    void ProcessContacts(const engine::Collision& collision, bool forceImpact);
    void ProcessImpacts();
    void ProcessDrags(const engine::Vector3& dragPosition, const engine::Vector3& dragVelocity, bool soft);

    // `attached` is the collider's attachedRigidbody(), looked up once by the caller.
    static bool IsHardSurface(const engine::Collider* collider, const engine::Rigidbody* attached);
    static bool IsStaticSurface(const engine::Collider* collider, const engine::Rigidbody* attached);
    static float RpmToMs(float rpm, float radius);
    static float MsToRpm(float ms, float radius);
    static float Lin2Log(float x);
    static engine::Vector3 Lin2Log(const engine::Vector3& v);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void DoGroundedWheel(CarWheel& wheel, const engine::WheelCollider& collider, const engine::WheelHit& hit,
                         engine::Transform* pivot, WheelVisualData& data);
    float GroundedSpin(CarWheel& wheel, const engine::WheelCollider& collider, const WheelVisualData& data) const;
    float SkidAmount(CarWheel& wheel, const WheelVisualData& data) const;
    void DoSkid(CarWheel& wheel, const engine::WheelCollider& collider, const engine::WheelHit& hit,
                WheelVisualData& data);
    void MeasureOffset(engine::Transform* pivot, CarWheel* wheel, WheelVisualData& data);
    void CrashObjectRule(const engine::Collision& collision);
    void SetIgnoredLayer(int layer);
    void Publish();
    void TurnSteeringWheel(float left, float right);

    engine::Ref<engine::Rigidbody> body_;
    bool warnedNoSkidmarks_ = false;
    bool warnedMiddle_ = false;
};

}  // namespace game
