/*
 * Turns the physics state of a kit car into what is drawn and heard. Each frame, Update first
 * derives spin, suspension stress and skid for the wheels, copies them to the public fields,
 * settles impacts and drags, and only then moves the wheel pivots and the steering wheel.
 * Collision callbacks run apart from that and only add to sums or smoothed values, which the frame
 * update publishes. The per-wheel records in m_wheelData link frames together: they hold the last
 * suspension force, the last skid mark and the offsets measured in OnEnable, which has to run
 * before any wheel can be placed.
 */
#include "game/vehicle/kit/CarVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/SameBits.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "engine/render/Camera.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/Skidmarks.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Vector3;

constexpr int kIgnoreRaycastLayer = 2;
constexpr int kDefaultLayer = 0;
constexpr float kRadToDeg = 57.29578f;
constexpr float kMovingGround = 0.01f;
// Compared with a squared speed, so drags slower than about 0.032 count as standing still.
constexpr float kDragMoving = 0.001f;
constexpr float kDragPositionRate = 10.0f;
constexpr float kDragVelocityRate = 20.0f;
constexpr float kDragDecayRate = 10.0f;
constexpr float kForwardSkidCap = 2.0f;

// These values index m_wheelData directly, so their order has to match the one documented at
// WheelVisualData.
enum Wheel { kFL, kFR, kRL, kRR, kML, kMR };

// A missing body counts as standing still, which lets callers subtract the velocity of static
// ground without a check of their own.
Vector3 PointVelocity(const engine::Rigidbody* body, const Vector3& point) {
    return body ? body->GetPointVelocity(point) : Vector3::zero;
}

float WheelScale(CarWheel& wheel) { return wheel.transform()->lossyScale().y; }

// The quaternion-to-angles conversion is the dearest step of placing a wheel, and the wheel's local
// rotation rarely changes.
const Vector3& WheelAngles(const engine::Transform& wheel, WheelVisualData& D) {
    const engine::Quaternion& rotation = wheel.localRotation();
    // The flag covers the first call, when the stored rotation is still a default that was never
    // measured. The reference returned below points into D, so it changes with the next refresh.
    if (!D.hasWheelAngles || !SameBits(rotation, D.wheelRotation)) {
        D.wheelRotation = rotation;
        D.wheelAngles = rotation.eulerAngles();
        D.hasWheelAngles = true;
    }
    return D.wheelAngles;
}

}  // namespace

void CarVisuals::OnEnable() {
    m_Car = GetComponent<CarControl>();
    body_ = GetComponent<engine::Rigidbody>();
    // The wheel references and offsets stay untouched on this path, and Update stops at the same
    // missing car.
    if (!m_Car) {
        engine::Log::Warning("CarVisuals on '" + gameObject()->name + "' has no CarControl; wheels stay as they are");
        return;
    }
    m_WheelFL = m_Car->WheelFL;
    m_WheelFR = m_Car->WheelFR;
    m_WheelRL = m_Car->WheelRL;
    m_WheelRR = m_Car->WheelRR;
    m_skidmarks = engine::GameObject::FindObjectOfType<Skidmarks>();
    if (!m_skidmarks && !warnedNoSkidmarks_) {
        warnedNoSkidmarks_ = true;
        engine::Log::Warning("CarVisuals on '" + gameObject()->name + "': no Skidmarks in the scene, no tyre marks");
    }
    // Re-enabling drops old skid mark links and suspension forces. The reset has to come before
    // the measurements below, which write into the same records.
    m_wheelData = {};
    // The middle wheels are not taken from the car here, so their offsets are measured only if the
    // references are already set at this point.
    if (m_WheelML && MeshML) {
        MeasureOffset(PivotML.get(), m_WheelML.get(), m_wheelData[kML]);
        MeasureOffset(PivotMR.get(), m_WheelMR.get(), m_wheelData[kMR]);
    }
    MeasureOffset(PivotFL.get(), m_WheelFL.get(), m_wheelData[kFL]);
    MeasureOffset(PivotFR.get(), m_WheelFR.get(), m_wheelData[kFR]);
    MeasureOffset(PivotRL.get(), m_WheelRL.get(), m_wheelData[kRL]);
    MeasureOffset(PivotRR.get(), m_WheelRR.get(), m_wheelData[kRR]);
    // The sign differs by side so that a positive skidmarksOffset moves the marks outwards. With
    // collider offsets of -0.1 and 0.1 and a setting of 0.05, the left marks sit at -0.15 and the
    // right ones at 0.15.
    m_wheelData[kFL].skidmarkOffset = m_wheelData[kFL].colliderOffset - skidmarksOffset;
    m_wheelData[kRL].skidmarkOffset = m_wheelData[kRL].colliderOffset - skidmarksOffset;
    m_wheelData[kFR].skidmarkOffset = m_wheelData[kFR].colliderOffset + skidmarksOffset;
    m_wheelData[kRR].skidmarkOffset = m_wheelData[kRR].colliderOffset + skidmarksOffset;
}

// Stores how far the pivot sits from its wheel collider along the car's sideways axis. A direction
// transform ignores scale, so the result is a world length that DoWheelPosition can multiply by
// the car's right vector. With either part missing the offset stays 0.
void CarVisuals::MeasureOffset(engine::Transform* pivot, CarWheel* wheel, WheelVisualData& data) {
    if (!pivot || !wheel) return;
    data.colliderOffset = transform()->InverseTransformDirection(pivot->position() - wheel->transform()->position()).x;
}

void CarVisuals::Update() {
    // A pause also holds back impacts and drag decay, while the collision callbacks do not check
    // it and keep adding to their sums.
    if ((visualsPaused && visualsPaused()) || !m_Car) return;
    DoWheelVisuals(m_WheelFL.get(), MeshFL.get(), PivotFL.get(), m_wheelData[kFL]);
    DoWheelVisuals(m_WheelFR.get(), MeshFR.get(), PivotFR.get(), m_wheelData[kFR]);
    DoWheelVisuals(m_WheelRL.get(), MeshRL.get(), PivotRL.get(), m_wheelData[kRL]);
    DoWheelVisuals(m_WheelRR.get(), MeshRR.get(), PivotRR.get(), m_wheelData[kRR]);
    if (m_WheelML && MeshML) {
        const bool paired = m_WheelMR && MeshMR;
        // CarWheel skips its whole physics step unless both curves are set, so a middle wheel
        // without them has no slip values to draw from.
        const bool curves = paired && m_WheelML->ForwardWheelFriction && m_WheelML->SidewaysWheelFriction &&
                            m_WheelMR->ForwardWheelFriction && m_WheelMR->SidewaysWheelFriction;
        if (curves) {
            DoWheelVisuals(m_WheelML.get(), MeshML.get(), PivotML.get(), m_wheelData[kML]);
            DoWheelVisuals(m_WheelMR.get(), MeshMR.get(), PivotMR.get(), m_wheelData[kMR]);
        } else if (!warnedMiddle_) {
            warnedMiddle_ = true;
            engine::Log::Warning("CarVisuals on '" + gameObject()->name +
                                 "': middle wheels without a pair or friction curves are not spun");
        }
    }
    Publish();
    // Impacts go first because they snapshot the smoothed drag, which the zero-velocity call after
    // it then lets fade by one frame.
    ProcessImpacts();
    ProcessDrags(Vector3::zero, Vector3::zero, false);

    const float left = m_Car->getSteerL(), right = m_Car->getSteerR();
    // Keeps the rays cast in DoWheelPosition from hitting the listed colliders. Afterwards they
    // are put on the default layer whatever layer they had before, so the list suits only
    // colliders that belong there.
    SetIgnoredLayer(kIgnoreRaycastLayer);
    DoWheelPosition(m_WheelFL.get(), PivotFL.get(), left, m_wheelData[kFL]);
    DoWheelPosition(m_WheelFR.get(), PivotFR.get(), right, m_wheelData[kFR]);
    DoWheelPosition(m_WheelRL.get(), PivotRL.get(), 0.0f, m_wheelData[kRL]);
    DoWheelPosition(m_WheelRR.get(), PivotRR.get(), 0.0f, m_wheelData[kRR]);
    SetIgnoredLayer(kDefaultLayer);
    TurnSteeringWheel(left, right);
}

void CarVisuals::Publish() {
    spinRateFL = m_wheelData[kFL].angularVelocity;
    spinRateFR = m_wheelData[kFR].angularVelocity;
    spinRateRL = m_wheelData[kRL].angularVelocity;
    spinRateRR = m_wheelData[kRR].angularVelocity;
    skidValueFL = m_wheelData[kFL].skidValue;
    skidValueFR = m_wheelData[kFR].skidValue;
    skidValueRL = m_wheelData[kRL].skidValue;
    skidValueRR = m_wheelData[kRR].skidValue;
    suspensionStressFL = m_wheelData[kFL].suspensionStress;
    suspensionStressFR = m_wheelData[kFR].suspensionStress;
    suspensionStressRL = m_wheelData[kRL].suspensionStress;
    suspensionStressRR = m_wheelData[kRR].suspensionStress;
}

void CarVisuals::SetIgnoredLayer(int layer) {
    for (const auto& collider : ignoredColliders)
        if (collider) collider->gameObject()->layer = layer;
}

void CarVisuals::TurnSteeringWheel(float left, float right) {
    if (!SteeringWheel || m_Car->steerMax == 0.0f) return;
    // The two front wheels can have different angles, so the one on the side being steered towards
    // leads the steering wheel.
    const float a = m_Car->steerInput < 0.0f ? left : right;
    Vector3 angles = SteeringWheel->localEulerAngles();
    // Scales the wheel angle to the steering wheel's own range. An angle of 15 with steerMax 30
    // and steeringWheelMax 520 gives -260 degrees.
    angles.z = -(a * static_cast<float>(steeringWheelMax)) / m_Car->steerMax;
    SteeringWheel->SetLocalEulerAngles(angles);
}

void CarVisuals::DoWheelVisuals(CarWheel* W, engine::Transform* G, engine::Transform* P, WheelVisualData& D) {
    if (!W) return;
    engine::WheelCollider* C = W->getWheelCollider();
    if (!C) return;
    engine::WheelHit hit;
    // Disabled visuals take the airborne path: the mesh still turns at the collider's own speed,
    // but no skid or ground contact is worked out.
    if (disableWheelVisuals || !C->GetGroundHit(hit)) {
        // One rpm is 6 degrees a second, and the rest converts to radians: 60 rpm becomes about
        // 6.28 rad/s.
        D.angularVelocity = C->rpm() * 6.0f * Mathf::PI / 180.0f;
        // Stress is the change in force since the last update. A wheel that leaves the ground
        // under a force of 3000 reports -3000 once and 0 after that.
        D.suspensionStress = -D.lastSuspensionForce;
        D.lastSuspensionForce = 0.0f;
        D.skidValue = 0.0f;
        D.lastSkidmark = -1;
    } else {
        DoGroundedWheel(*W, *C, hit, P, D);
    }
    if (G) G->Rotate(Vector3{D.angularVelocity * kRadToDeg * engine::Time::deltaTime(), 0.0f, 0.0f});
}

void CarVisuals::DoGroundedWheel(CarWheel& W, const engine::WheelCollider& C, const engine::WheelHit& hit,
                                 engine::Transform* P, WheelVisualData& D) {
    D.suspensionStress = hit.force - D.lastSuspensionForce;
    D.lastSuspensionForce = hit.force;
    const engine::Collider* other = hit.collider.get();
    const engine::Rigidbody* otherBody = other ? other->attachedRigidbody() : nullptr;
    // Measured against the ground's own motion, so a car at rest on a moving body shows no wheel
    // speed.
    D.wheelVelocity = PointVelocity(body_.get(), hit.point) - PointVelocity(otherBody, hit.point);
    // The pivot still has the steering angle from the last placement, so in its frame z runs along
    // the wheel's heading and x across it.
    const Vector3 lv = P ? P->InverseTransformDirection(D.wheelVelocity) : D.wheelVelocity;
    D.groundSpeed = {lv.x, 0.0f, lv.z};
    D.angularVelocity = GroundedSpin(W, C, D);
    // Skid marks are laid once a physics step at most, however often the wheel is drawn.
    if (D.lastSkidmark != -1 && D.skidmarkTime < engine::Time::fixedDeltaTime()) {
        // With a step of 0.02 and frames of 0.008, three frames only add up time and the fourth
        // lays a mark for 0.024. The skid value keeps its last result in between.
        D.skidmarkTime += engine::Time::deltaTime();
        return;
    }
    DoSkid(W, C, hit, D);
}

// The drawn spin: the ground speed, sped up by wheelspin past the tyre's peak or slowed by braking into a lock.
float CarVisuals::GroundedSpin(CarWheel& W, const engine::WheelCollider& C, const WheelVisualData& D) const {
    const float scaleY = WheelScale(W);
    const float rolling = C.radius * scaleY;
    const float peak = W.getForwardPeakSlip(), max = W.getForwardMaxSlip();
    const float m = W.motorInput, t = Mathf::Abs(m) - W.brakeInput;
    float v = D.groundSpeed.z;
    if (t < 0.0f) {
        // Fades the spin from full ground speed at the peak slip to a locked wheel at the maximum.
        // With a peak of 1, a maximum of 3 and a net brake of 2, the wheel turns at half speed.
        v = Mathf::InverseLerp(max, peak, -t) * D.groundSpeed.z;
    } else if (t - peak > 0.0f) {
        // Only the drive beyond the peak shows as wheelspin, and the motor's sign sets the
        // direction. A net drive of 4 over a peak of 1 at ground speed 10 gives 13, or -13 in
        // reverse.
        v = (t - peak) + Mathf::Abs(D.groundSpeed.z);
        if (m < 0.0f) v = -v;
    }
    // Service mode overrides both cases with the collider's real speed. The radius and scale
    // cancel out in the division below.
    if (m_Car->serviceMode) v = C.rpm() * C.radius * scaleY * Mathf::PI / 30.0f;
    return rolling != 0.0f ? v / rolling : 0.0f;
}

float CarVisuals::SkidAmount(CarWheel& W, const WheelVisualData& D) const {
    const auto forwardSkid = [this](float ratio) {
        // The ratio is in the units of CarWheel::GetWheelSlipRatio, where 1 is the tyre's peak.
        // With the default begin of 1.5 and range of 1, a ratio of 2 gives 0.5.
        return Mathf::InverseLerp(forwardSkidmarksBegin, forwardSkidmarksBegin + forwardSkidmarksRange, ratio);
    };
    const float forwardRatio = Mathf::Abs(W.getForwardSlipRatio());
    const float fs = forwardSkid(forwardRatio);
    const float ss = Mathf::InverseLerp(sidewaysSkidmarksBegin, sidewaysSkidmarksBegin + sidewaysSkidmarksRange,
                                        Mathf::Abs(W.getSidewaysSlipRatio()));
    const float q = Mathf::Min(forwardSkidmarksBegin, kForwardSkidCap);
    const bool braking = Mathf::Abs(W.motorInput) - W.brakeInput < 0.0f;
    if (!braking || forwardRatio < q) return Mathf::Max(fs, ss);
    // Under hard braking the ground speed takes the place of the slip ratio, so a stopped car with
    // locked wheels leaves no mark. With q at 1.5, speed 0 gives 0 and speed 0.5 gives 0.5.
    return Mathf::Max(forwardSkid(Mathf::Abs(q + D.groundSpeed.z)), ss);
}

void CarVisuals::DoSkid(CarWheel& W, const engine::WheelCollider& C, const engine::WheelHit& hit, WheelVisualData& D) {
    const engine::Collider* other = hit.collider.get();
    const engine::Rigidbody* otherBody = other ? other->attachedRigidbody() : nullptr;
    // Covers all the time gathered since the last mark, or just this frame when a new trail
    // starts.
    const float dt = D.skidmarkTime != 0.0f ? D.skidmarkTime : engine::Time::deltaTime();
    D.skidmarkTime = 0.0f;
    D.skidValue = SkidAmount(W, D);
    if (!IsHardSurface(other, otherBody)) {
        // On soft ground the value is the faster of wheel and ground speed, negated. Readers can
        // tell it by its sign from a skid on a hard surface.
        D.skidValue = -Mathf::Max(Mathf::Abs(D.angularVelocity) * C.radius * WheelScale(W), D.groundSpeed.magnitude());
        D.lastSkidmark = -1;
        return;
    }
    const float spring = C.suspensionSpring.spring;
    const float f = spring > 0.0f ? Mathf::Clamp01(hit.force / spring) : 0.0f;
    float i = f * D.skidValue;
    // Stored before the override below, so alwaysDrawSkidmarks changes what is drawn but not the
    // published skid value.
    D.skidValue = i;
    if (alwaysDrawSkidmarks && D.groundSpeed.magnitude() > kMovingGround) i = f;
    // Marks are laid at world positions, so ground with a rigidbody gets none: it could move out
    // from under them.
    if (i > 0.0f && IsStaticSurface(other, otherBody) && m_skidmarks) {
        const Vector3 at = hit.point + D.wheelVelocity * dt + transform()->right() * D.skidmarkOffset;
        // The returned index is passed back with the next mark to continue the trail; -1 means
        // there is no earlier mark to join.
        D.lastSkidmark = m_skidmarks->AddSkidMark(at, hit.normal, i, skidmarksWidth, D.lastSkidmark);
    } else {
        D.lastSkidmark = -1;
    }
}

void CarVisuals::DoWheelPosition(CarWheel* W, engine::Transform* T, float a, WheelVisualData& D) {
    if (!W || !T) return;
    engine::WheelCollider* C = W->getWheelCollider();
    if (!C) return;
    const float scaleY = WheelScale(*W);
    const float r = C->radius;
    const engine::Transform& wt = *W->transform();
    const Vector3 up = wt.up();
    bool contact = false;
    Vector3 p;
    if (disableRaycast) {
        engine::WheelHit hit;
        contact = C->GetGroundHit(hit);
        p = hit.point;
    } else {
        engine::RaycastHit hit;
        // Reaches to the bottom of the tyre at full suspension travel: a distance of 0.2 and a
        // radius of 0.3 at scale 1 give a ray of 0.5.
        contact = engine::Physics::Raycast(wt.position(), -up, hit, (C->suspensionDistance + r) * scaleY);
        p = hit.point;
    }
    // Both cases meet at full travel, so the wheel does not jump on landing. With radius 0.3,
    // distance 0.2 and bias 0.02, a contact 0.5 below puts the pivot 0.22 below the collider, the
    // same as without contact.
    Vector3 position = contact ? p + up * (r * scaleY - wheelGroundedBias)
                               : wt.position() - up * (wheelGroundedBias + C->suspensionDistance * scaleY);
    position += transform()->right() * D.colliderOffset;
    T->SetPosition(position);
    const Vector3 wheelAngles = WheelAngles(wt, D);
    // Keeps the pivot's own x angle and adds the steering to y only. The rolling is done on the
    // mesh in DoWheelVisuals.
    T->SetLocalEulerAngles({T->localEulerAngles().x, wheelAngles.y + a, wheelAngles.z});
}

bool CarVisuals::IsStaticSurface(const engine::Collider* collider, const engine::Rigidbody* attached) {
    return collider && !attached;
}

bool CarVisuals::IsHardSurface(const engine::Collider* collider, const engine::Rigidbody* attached) {
    if (!collider) return true;
    // Soft means terrain or a collider with a physics material, and only without a rigidbody. No
    // collider at all counts as hard.
    const bool softKind = collider->sharedMaterial() || dynamic_cast<const engine::TerrainCollider*>(collider);
    return !(softKind && !attached);
}

float CarVisuals::RpmToMs(float rpm, float radius) { return Mathf::PI * radius * rpm / 30.0f; }

// Inverse of RpmToMs; the radius must not be 0. A radius of 0.3 turns 600 rpm into about 18.85 and
// back.
float CarVisuals::MsToRpm(float ms, float radius) { return ms * 30.0f / (radius * Mathf::PI); }

// Compresses large values and keeps the sign: -9 becomes about -2.3, and 0 stays 0.
float CarVisuals::Lin2Log(float x) { return Mathf::Log(Mathf::Abs(x) + 1.0f) * Mathf::Sign(x); }

Vector3 CarVisuals::Lin2Log(const Vector3& v) { return Vector3::ClampMagnitude(v, Lin2Log(v.magnitude())); }

void CarVisuals::OnCollisionEnter(const engine::Collision& collision) {
    CrashObjectRule(collision);
    ProcessContacts(collision, true);
}

void CarVisuals::OnCollisionStay(const engine::Collision& collision) { ProcessContacts(collision, false); }

void CarVisuals::CrashObjectRule(const engine::Collision& collision) {
    if (IsCollisionRigidObj || !collision.gameObject || !collision.gameObject->CompareTag(kRigidObjectTag)) return;
    // Set before the handlers run and not cleared in this class, so later hits neither end the run
    // nor play the sound again.
    IsCollisionRigidObj = true;
    if (!rigidObjectCrash || !rigidObjectCrash()) {
        engine::Log::Warning("CarVisuals on '" + gameObject()->name + "': no crash detector with a HUD to end the run");
    }
    auto* sound = GetComponent<CarSound>();
    if (!sound) {
        engine::Log::Warning("CarVisuals on '" + gameObject()->name + "': no CarSound for the crash sound");
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    const Vector3 at = camera ? camera->transform()->position() : transform()->position();
    sound->PlayOneTime(sound->CrashSound, at, 1.0f, 1.0f);
}

void CarVisuals::ProcessContacts(const engine::Collision& collision, bool forceImpact) {
    int impacts = 0, impactsSoft = 0, drags = 0, dragsSoft = 0;
    Vector3 impactPoints, impactVelocities, dragPoints, dragVelocities;
    const engine::Rigidbody* own = body_.get();
    for (const engine::ContactPoint& contact : collision.contacts) {
        const engine::Collider* mine = contact.thisCollider.get();
        const engine::Collider* other = contact.otherCollider.get();
        // The engine may list the pair either way round; after the swap the other collider is the
        // one whose surface and velocity matter.
        if (!mine || mine->attachedRigidbody() != own) std::swap(mine, other);
        if (dynamic_cast<const engine::WheelCollider*>(mine) || dynamic_cast<const engine::WheelCollider*>(other))
            continue;
        const engine::Rigidbody* otherBody = other ? other->attachedRigidbody() : nullptr;
        const Vector3 v = PointVelocity(own, contact.point) - PointVelocity(otherBody, contact.point);
        const float d = Vector3::Dot(v, contact.normal);
        const bool soft = other && !IsHardSurface(other, otherBody);
        // Speed along the normal sorts the contacts. With a threshold of 0.6, -1 is an impact, 0.1
        // is a drag and 1 is ignored as moving apart. On first touch a relative speed above
        // impactMinSpeed makes every contact an impact, even a glancing one.
        if (d < -impactThreeshold ||
            (forceImpact && collision.relativeVelocity.sqrMagnitude() > impactMinSpeed * impactMinSpeed)) {
            ++impacts;
            impactPoints += contact.point;
            impactVelocities += collision.relativeVelocity;
            if (soft) ++impactsSoft;
        } else if (d < impactThreeshold) {
            ++drags;
            dragPoints += contact.point;
            dragVelocities += v;
            if (soft) ++dragsSoft;
        }
    }
    const engine::Transform& car = *transform();
    if (impacts > 0) {
        const float n = static_cast<float>(impacts);
        // One callback counts as one impact however many contacts it has, with their averages
        // stored in the car's frame so that they stay valid as the car moves on.
        ++m_sumImpactCount;
        m_sumImpactPosition += car.InverseTransformPoint(impactPoints / n);
        m_sumImpactVelocity += car.InverseTransformDirection(impactVelocities / n);
        // Integer halves make this a strict majority: of 3 contacts at least 2 must be soft, and
        // of 2 both.
        if (impactsSoft > impacts / 2) ++m_sumImpactCountSoft;
    }
    if (drags > 0) {
        const float n = static_cast<float>(drags);
        ProcessDrags(car.InverseTransformPoint(dragPoints / n), car.InverseTransformDirection(dragVelocities / n),
                     dragsSoft > drags / 2);
    }
}

void CarVisuals::ProcessImpacts() {
    const float now = engine::Time::time();
    if (now - m_lastImpactTime >= impactInterval && m_sumImpactCount > 0) {
        // The position is averaged over the gathered impacts, but the velocity stays a sum, so
        // several hits in one interval read as a stronger one.
        localImpactPosition = m_sumImpactPosition / static_cast<float>(m_sumImpactCount);
        localImpactVelocity = m_sumImpactVelocity;
        localImpactSoftSurface = m_sumImpactCountSoft > m_sumImpactCount / 2;
        localDragPositionDiscrete = localDragPosition;
        localDragVelocityDiscrete = localDragVelocity;
        m_sumImpactCount = m_sumImpactCountSoft = 0;
        m_sumImpactPosition = m_sumImpactVelocity = Vector3::zero;
        // Shifting the stored time varies the next gap. With an interval of 0.2 and a random share
        // of 0.4 the shift is up to 0.08, so the gap lies between 0.12 and 0.28.
        m_lastImpactTime = now + impactInterval * engine::Random::Range(-impactIntervalRandom, impactIntervalRandom);
    } else {
        // An impact is therefore visible for a single update, and readers have to pick it up
        // before the next one.
        localImpactPosition = localImpactVelocity = localDragVelocityDiscrete = Vector3::zero;
    }
}

void CarVisuals::ProcessDrags(const Vector3& dragPosition, const Vector3& dragVelocity, bool soft) {
    const float dt = engine::Time::deltaTime();
    if (dragVelocity.sqrMagnitude() > kDragMoving) {
        // At a frame time of 0.02 the position moves 20 percent of the way to the new contact and
        // the velocity 40 percent.
        localDragPosition = Vector3::Lerp(localDragPosition, dragPosition, dt * kDragPositionRate);
        localDragVelocity = Vector3::Lerp(localDragVelocity, dragVelocity, dt * kDragVelocityRate);
        localDragSoftSurface = soft;
    } else {
        // Only the velocity fades; the last position and surface kind stay, so a fading drag keeps
        // its place.
        localDragVelocity = Vector3::Lerp(localDragVelocity, Vector3::zero, dt * kDragDecayRate);
    }
}

}  // namespace game
