#include "engine/physics/bullet/WheelSolver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ProxyLookup.h"
#include "engine/physics/bullet/RayQuery.h"

namespace engine {
namespace {

using Axis = WheelFrictionCurve::Axis;

constexpr float kLoadUnit = 9.81f;  // the tyre force is H × stiffness × load / 9.81
constexpr int kIterations = 10;
constexpr float kSettled = 1e-4f;  // N·s of impulse change in a sweep at which the solve has converged
// Below kHoldSpeed of contact motion the tyre may give its grip-point force whatever the slip (static friction);
// the share fades out toward kReleaseSpeed, above which only the curve acts.
constexpr float kHoldSpeed = 0.25f;
constexpr float kReleaseSpeed = 0.5f;
constexpr float kTiny = 1e-9f;
constexpr float kDegreesPerTurn = 360.0f;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(const btVector3& v) { return Finite(v.x()) && Finite(v.y()) && Finite(v.z()); }

float Clamp(float v, float limit) { return std::clamp(v, -limit, limit); }

struct Inputs {
    float motor, brake, steer;
};

// Velocities of the body as the rows change them during the solve.
struct Motion {
    btVector3 linear;
    btVector3 angular;
    bool movable;

    btVector3 At(const btVector3& rel) const { return linear + angular.cross(rel); }
    void Push(const btRigidBody& body, const btVector3& rel, const btVector3& impulse) {
        if (!movable) return;
        linear += impulse * body.getInvMass();
        angular += body.getInvInertiaTensorWorld() * rel.cross(impulse);
    }
};

struct Contact {
    WheelCollider* wheel = nullptr;
    float radius = 0.0f;
    float inertia = 1.0f;
    float omega = 0.0f;
    float brakeLimit = 0.0f;
    float brakeImpulse = 0.0f;
    bool grounded = false;
    float load = 0.0f;
    btVector3 rel{0, 0, 0};
    btVector3 point{0, 0, 0};
    btVector3 forward{0, 0, 1};
    btVector3 side{1, 0, 0};
    btVector3 groundVelocity{0, 0, 0};
    btRigidBody* ground = nullptr;
    WheelFrictionCurve forwardCurve;
    WheelFrictionCurve sideCurve;
    WheelFrictionPeak* forwardPeak = nullptr;  // the wheel's, kept between steps
    WheelFrictionPeak* sidePeak = nullptr;
    // Largest tyre impulses of this step, from the curves at the starting slips.
    float forwardLimit = 0.0f, sideLimit = 0.0f;
    float forwardDen = 0.0f, sideDen = 0.0f;
    float lockedDen = 0.0f;  // the forward row's with the wheel held still: the body's share alone
    float forwardImpulse = 0.0f, sideImpulse = 0.0f;
    float forwardSlip = 0.0f, sideSlip = 0.0f;
    // The wheel's ray, cast once all the body's rays are known.
    detail::RayQuery ray{};
    btVector3 up{0, 1, 0};
    float scale = 1.0f;
    float travel = 0.0f;
    float steer = 0.0f;
};

// What lies around all the body's rays, found once for them.
void FindNearby(const std::vector<Contact>& contacts, detail::BulletWorld& world, detail::NearbyObjects& nearby) {
    btVector3 min = contacts.front().ray.from, max = min;
    for (const Contact& c : contacts) c.ray.Widen(min, max);
    nearby.Find(world.world(), min, max);
}

void Suspend(const JointSpring& spring, btRigidBody& body, const btVector3& up, float travel, float extension, float dt,
             Contact& c) {
    const bool movable = body.getInvMass() > 0.0f;
    const btVector3 apply = c.rel + body.getCenterOfMassPosition();
    const float normalSpeed = (body.getVelocityInLocalPoint(c.rel) - c.groundVelocity).dot(up);
    float damping = -spring.damper * normalSpeed;
    if (movable) {
        // Never more than stops the suspension's motion within the step.
        const float den = body.computeImpulseDenominator(apply, up);
        if (den > kTiny) damping = Clamp(damping, std::fabs(normalSpeed) / (den * dt));
    }
    const float load = std::max(spring.spring * (spring.targetPosition * travel - extension) + damping, 0.0f);
    c.load = Finite(load) ? load : 0.0f;
    if (movable) body.applyForce(up * c.load, c.rel);
    if (c.ground) {
        c.ground->applyForce(-up * c.load, c.point - c.ground->getCenterOfMassPosition());
        c.ground->activate();
    }
}

void InitRows(Contact& c, const btRigidBody& body, const Motion& motion, float dt) {
    if (!c.grounded) return;
    // The slips this step starts from, with motor and brake already acting on the wheel.
    const float braked = c.omega - std::clamp(c.omega, -c.brakeLimit / c.inertia, c.brakeLimit / c.inertia);
    const btVector3 v = motion.At(c.rel) - c.groundVelocity;
    const float forwardSpeed = v.dot(c.forward);
    const float sideSpeed = v.dot(c.side);
    c.forwardSlip = braked * c.radius - forwardSpeed;
    c.sideSlip = sideSpeed;

    const float speed = std::sqrt(forwardSpeed * forwardSpeed + sideSpeed * sideSpeed);
    const float hold = std::clamp((kReleaseSpeed - speed) / (kReleaseSpeed - kHoldSpeed), 0.0f, 1.0f);
    const float loadImpulse = c.load / kLoadUnit * dt;
    const float forwardHeight =
        std::max(c.forwardCurve.Evaluate(c.forwardSlip, dt, Axis::Forward),
                 hold > 0.0f ? hold * c.forwardPeak->Of(c.forwardCurve, dt, Axis::Forward) : 0.0f);
    const float sideHeight = std::max(c.sideCurve.Evaluate(c.sideSlip, dt, Axis::Sideways),
                                      hold > 0.0f ? hold * c.sidePeak->Of(c.sideCurve, dt, Axis::Sideways) : 0.0f);
    c.forwardLimit = std::max(c.forwardCurve.stiffness, 0.0f) * loadImpulse * forwardHeight;
    c.sideLimit = std::max(c.sideCurve.stiffness, 0.0f) * loadImpulse * sideHeight;

    const btVector3 apply = c.rel + body.getCenterOfMassPosition();
    const float wheelDen = c.radius * c.radius / c.inertia;
    c.lockedDen = motion.movable ? body.computeImpulseDenominator(apply, c.forward) : 0.0f;
    c.forwardDen = c.lockedDen + wheelDen;
    c.sideDen = motion.movable ? body.computeImpulseDenominator(apply, c.side) : 0.0f;
}

// Each of the solve steps returns how much its impulse changed.
float SolveBrake(Contact& c) {
    if (!(c.brakeLimit > 0.0f)) return 0.0f;
    const float next = Clamp(c.brakeImpulse - c.omega * c.inertia, c.brakeLimit);
    const float delta = next - c.brakeImpulse;
    c.omega += delta / c.inertia;
    c.brakeImpulse = next;
    return std::fabs(delta);
}

// A braked wheel whose brake and tyre can both hold: tyre and brake solved together with the wheel at rest,
// as one row against the body alone, since passing the impulse through the light wheel and back through the
// brake row by row converges too slowly for a heavy body to stand still. How much the impulses changed, or
// nothing (and nothing done) when the brake or the tyre would slip.
std::optional<float> SolveLocked(Contact& c, const btRigidBody& body, Motion& motion) {
    if (!c.grounded || !(c.brakeLimit > 0.0f) || !(c.lockedDen > kTiny)) return std::nullopt;
    // The tyre impulse that stops the contact with the wheel at rest, and the brake impulse that keeps it there.
    const float speed = (motion.At(c.rel) - c.groundVelocity).dot(c.forward);
    const float forward = c.forwardImpulse - speed / c.lockedDen;
    if (std::fabs(forward) > c.forwardLimit) return std::nullopt;
    const float delta = forward - c.forwardImpulse;
    const float brake = c.brakeImpulse - (c.omega * c.inertia - delta * c.radius);
    if (std::fabs(brake) > c.brakeLimit) return std::nullopt;
    motion.Push(body, c.rel, c.forward * delta);
    const float change = std::fabs(delta) + std::fabs(brake - c.brakeImpulse);
    c.forwardImpulse = forward;
    c.brakeImpulse = brake;
    c.omega = 0.0f;
    return change;
}

float SolveForward(Contact& c, const btRigidBody& body, Motion& motion) {
    if (!(c.forwardDen > kTiny)) return 0.0f;
    const float slip = c.omega * c.radius - (motion.At(c.rel) - c.groundVelocity).dot(c.forward);
    const float next = Clamp(c.forwardImpulse + slip / c.forwardDen, c.forwardLimit);
    const float delta = next - c.forwardImpulse;
    motion.Push(body, c.rel, c.forward * delta);
    c.omega -= delta * c.radius / c.inertia;
    c.forwardImpulse = next;
    return std::fabs(delta);
}

float SolveSideways(Contact& c, const btRigidBody& body, Motion& motion) {
    if (!(c.sideDen > kTiny)) return 0.0f;
    const float slip = (motion.At(c.rel) - c.groundVelocity).dot(c.side);
    const float next = Clamp(c.sideImpulse - slip / c.sideDen, c.sideLimit);
    const float delta = next - c.sideImpulse;
    motion.Push(body, c.rel, c.side * delta);
    c.sideImpulse = next;
    return std::fabs(delta);
}

}  // namespace

namespace detail {

// The steps that read or write a wheel's private state: WheelCollider's one friend in the solver.
struct WheelAccess {
    // Checks the wheel's settings and aims its ray; false for an inert wheel.
    static bool Aim(WheelCollider& wheel, btRigidBody& body, BulletWorld& world, float dt, Contact& contact);
    // Casts the wheel's ray and applies the suspension force.
    static void Land(Contact& contact, btRigidBody& body, const NearbyObjects& nearby, float dt);
    // False (after a warning, once) for settings that leave the wheel inert; bad inputs become 0.
    static bool ReadSettings(WheelCollider& wheel, Contact& contact, Inputs& inputs);
    static void Finish(Contact& contact, btRigidBody& body, float dt);
};

bool WheelAccess::Aim(WheelCollider& w, btRigidBody& body, detail::BulletWorld& world, float dt, Contact& c) {
    c = Contact{};
    w.grounded_ = false;
    Inputs in;
    if (!ReadSettings(w, c, in)) return false;

    const Transform* t = w.transform();
    c.scale = std::fabs(t->lossyScale().y);
    const btVector3 origin = detail::ToBt(t->TransformPoint(w.center));
    c.up = detail::ToBt(t->up());
    if (!(c.scale > 0.0f) || !Finite(origin) || !Finite(c.up)) return false;
    c.travel = w.suspensionDistance * c.scale;
    c.wheel = &w;
    c.forwardPeak = &w.forwardPeak_;
    c.sidePeak = &w.sidewaysPeak_;
    c.radius = w.radius * c.scale;
    c.inertia = w.mass;
    c.omega = w.angularVelocity_ + in.motor * dt / w.mass;
    c.brakeLimit = std::max(in.brake, 0.0f) * dt;
    c.steer = in.steer;
    w.extension_ = c.travel;
    c.ray =
        detail::RayQuery{origin, origin - c.up * (c.travel + c.radius), world.layerMask(w.gameObject()->layer), &body};
    return true;
}

void WheelAccess::Land(Contact& c, btRigidBody& body, const NearbyObjects& nearby, float dt) {
    WheelCollider& w = *c.wheel;
    detail::RayContact hit;
    if (!nearby.CastRay(c.ray, hit)) return;

    const Transform* t = w.transform();
    const btVector3& up = c.up;
    const float extension = hit.fraction * (c.travel + c.radius) - c.radius;
    w.extension_ = std::clamp(extension, 0.0f, c.travel);
    c.point = hit.point;
    const btVector3 apply = hit.point + up * (w.forceAppPointDistance * c.scale);
    c.rel = apply - body.getCenterOfMassPosition();
    if (const detail::BodyProxy* other = detail::BodyOf(hit.object); other && other->body) {
        const btRigidBody& ground = *other->body;
        c.groundVelocity = ground.getVelocityInLocalPoint(hit.point - ground.getCenterOfMassPosition());
        if (ground.getInvMass() > 0.0f) c.ground = other->body.get();
    }
    Suspend(w.suspensionSpring, body, up, c.travel, extension, dt, c);

    // Turning by no angle leaves the forward as it is, to the bit (its parts are never -0), so most wheels skip it.
    const Vector3 ahead = t->forward();
    const btVector3 heading =
        detail::ToBt(c.steer == 0.0f ? ahead : Quaternion::AngleAxis(c.steer, detail::FromBt(up)) * ahead);
    const btVector3 forward = heading - hit.normal * hit.normal.dot(heading);
    c.grounded = forward.length2() > kTiny;
    c.forward = c.grounded ? forward.normalized() : heading;
    c.side = hit.normal.cross(c.forward);

    w.grounded_ = true;
    WheelHit& h = w.hit_;
    h.point = detail::FromBt(hit.point);
    h.normal = detail::FromBt(hit.normal);
    h.forwardDir = detail::FromBt(c.forward);
    h.sidewaysDir = detail::FromBt(c.side);
    h.force = c.load;
    h.forwardSlip = 0.0f;
    h.sidewaysSlip = 0.0f;
    // Mostly the ground of the step before: its handle is kept rather than made again.
    if (h.collider.get() != hit.collider->owner) h.collider = hit.collider->owner;
}

bool WheelAccess::ReadSettings(WheelCollider& w, Contact& c, Inputs& in) {
    const JointSpring& spring = w.suspensionSpring;
    if (!(w.radius > 0.0f) || !Finite(w.radius)) {
        w.WarnOnce(WheelCollider::kBadRadius, "radius must be a number above 0; the wheel stays inert");
        return false;
    }
    if (!(w.mass > 0.0f) || !Finite(w.mass)) {
        w.WarnOnce(WheelCollider::kBadMass, "mass must be a number above 0; the wheel stays inert");
        return false;
    }
    if (!(w.suspensionDistance > 0.0f) || !Finite(w.suspensionDistance) || !Finite(spring.spring) ||
        !Finite(spring.damper) || !Finite(spring.targetPosition) || !Finite(w.forceAppPointDistance) ||
        !detail::IsFinite(w.center)) {
        w.WarnOnce(WheelCollider::kBadSuspension,
                   "the suspension needs a distance above 0 and finite settings; the wheel stays inert");
        return false;
    }
    in = Inputs{w.motorTorque, w.brakeTorque, w.steerAngle};
    if (!Finite(in.motor) || !Finite(in.brake)) {
        w.WarnOnce(WheelCollider::kBadTorque, "a torque is not a finite number; it is taken as 0");
        if (!Finite(in.motor)) in.motor = 0.0f;
        if (!Finite(in.brake)) in.brake = 0.0f;
    }
    if (!Finite(in.steer)) {
        w.WarnOnce(WheelCollider::kBadSteer, "the steer angle is not a finite number; it is taken as 0");
        in.steer = 0.0f;
    }
    c.forwardCurve = w.forwardFriction;
    c.sideCurve = w.sidewaysFriction;
    if (!c.forwardCurve.IsFinite() || !c.sideCurve.IsFinite()) {
        w.WarnOnce(WheelCollider::kBadCurve, "a friction curve holds a value that is not a number; it gives no grip");
        if (!c.forwardCurve.IsFinite()) c.forwardCurve = WheelFrictionCurve{0, 0, 0, 0, 0};
        if (!c.sideCurve.IsFinite()) c.sideCurve = WheelFrictionCurve{0, 0, 0, 0, 0};
    }
    return true;
}

void WheelAccess::Finish(Contact& c, btRigidBody& body, float dt) {
    WheelCollider& w = *c.wheel;
    if (c.grounded && body.getInvMass() > 0.0f) {
        const btVector3 force = (c.forward * c.forwardImpulse + c.side * c.sideImpulse) / dt;
        if (Finite(force)) {
            body.applyForce(force, c.rel);
            if (c.ground) c.ground->applyForce(-force, c.point - c.ground->getCenterOfMassPosition());
        }
    }
    if (!Finite(c.omega)) c.omega = 0.0f;
    w.angularVelocity_ = c.omega;
    w.spinAngle_ = std::fmod(w.spinAngle_ + c.omega * dt * Mathf::Rad2Deg, kDegreesPerTurn);
    if (w.grounded_) {
        w.hit_.forwardSlip = c.forwardSlip;
        w.hit_.sidewaysSlip = c.sideSlip;
    }
}

}  // namespace detail

void WheelSolver::Update(detail::BodyProxy& proxy, detail::BulletWorld& world, float dt) {
    if (proxy.wheels.empty() || !proxy.body || !(dt > 0.0f)) return;
    btRigidBody& body = *proxy.body;
    // Kept between steps, so a step allocates nothing; Aim resets each entry it fills.
    thread_local std::vector<Contact> contacts;
    thread_local detail::NearbyObjects nearby;
    contacts.resize(proxy.wheels.size());
    std::size_t count = 0;
    for (WheelCollider* wheel : proxy.wheels)
        if (detail::WheelAccess::Aim(*wheel, body, world, dt, contacts[count])) ++count;
    contacts.resize(count);
    if (count > 0) FindNearby(contacts, world, nearby);
    for (Contact& c : contacts) detail::WheelAccess::Land(c, body, nearby, dt);

    // What the body's velocity will be after this step's forces so far (gravity, suspension, the game's).
    Motion motion{body.getLinearVelocity(), body.getAngularVelocity(), body.getInvMass() > 0.0f};
    if (motion.movable) {
        motion.linear += (body.getTotalForce() * body.getInvMass() + body.getGravity()) * dt;
        motion.angular += body.getInvInertiaTensorWorld() * body.getTotalTorque() * dt;
    }
    for (Contact& c : contacts) InitRows(c, body, motion, dt);
    for (int i = 0; i < kIterations; ++i) {
        float change = 0.0f;
        for (Contact& c : contacts) {
            if (const auto locked = SolveLocked(c, body, motion)) {
                change += *locked;
            } else {
                change += SolveBrake(c);
                if (!c.grounded) continue;
                change += SolveForward(c, body, motion);
            }
            change += SolveSideways(c, body, motion);
        }
        if (change < kSettled) break;
    }
    for (Contact& c : contacts) {
        SolveBrake(c);
        detail::WheelAccess::Finish(c, body, dt);
    }
}

}  // namespace engine
