/*
 * Applies a rigid body's settings, velocities and forces to the Bullet body held through proxy_.
 * OnActivated() asks the current world to add the body, and Leave() asks it to take the body out.
 * While a Bullet body exists, velocities are read from it and forces go straight to it; without
 * one, reads fall back to the stored fields and forces are dropped. Changes to mass, the kinematic
 * flag and the rotation freeze reach the world through Changed(), whereas drag, gravity use and
 * the spin limit are only stored here. Poses go through the Transform.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"

namespace engine {
namespace {

btRigidBody* BodyOf(const std::unique_ptr<detail::BodyProxy>& proxy) { return proxy ? proxy->body.get() : nullptr; }

// I·a in world axes, from the body's inverse inertia; frozen axes give nothing.
btVector3 WorldInertiaTimes(const btRigidBody& body, const btVector3& a) {
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    const btVector3 inv = body.getInvInertiaDiagLocal();
    // Multiplying with the vector on the left applies the transposed basis, which takes world axes
    // to body axes, where the inertia is diagonal.
    btVector3 local = a * basis;
    // Dividing by the inverse inertia multiplies by the inertia: 3 with an inverse of 0.5 gives 6.
    // An inverse of 0 marks an axis that cannot turn, and the test keeps it out of the division.
    for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
    return basis * local;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::WarnOnce(Warning which, const char* what) {
    // Each kind of warning has one bit and is logged once per component. A bad velocity and a
    // later bad position share kBadValue, so the second is ignored silently.
    if (warned_ & which) return;
    warned_ |= which;
    Log::Warning("Rigidbody on \"" + gameObject()->name + "\": " + what);
}

bool Rigidbody::Finite(const Vector3& v, const char* what) {
    if (detail::IsFinite(v)) return true;
    WarnOnce(kBadValue, what);
    return false;
}

void Rigidbody::Changed() {
    if (proxy_) proxy_->world->BodyChanged(*this);
}

void Rigidbody::SetMass(float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        WarnOnce(kBadMass, "mass must be a number above 0; the old mass is kept");
        return;
    }
    mass_ = value;
    Changed();
}

void Rigidbody::SetDrag(float value) {
    if (value >= 0.0f && std::isfinite(value)) drag_ = value;
}

void Rigidbody::SetAngularDrag(float value) {
    if (value >= 0.0f && std::isfinite(value)) angularDrag_ = value;
}

void Rigidbody::SetUseGravity(bool value) { useGravity_ = value; }

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool value) {
    if (freezeRotation_ == value) return;
    freezeRotation_ = value;
    // Runs after the flag is set and clears the spin the body already has, which the freeze would
    // otherwise leave in velocity_'s angular counterpart.
    if (value) SetAngularVelocity(Vector3::zero);
    Changed();
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = BodyOf(proxy_);
    return body ? detail::FromBt(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    if (!Finite(value, "a velocity that is not a number is ignored")) return;
    velocity_ = value;
    // On a kinematic body the value is only stored; while that body is in the world, velocity()
    // still reports what Bullet holds.
    if (btRigidBody* body = BodyOf(proxy_); body && !isKinematic_) {
        body->setLinearVelocity(detail::ToBt(value));
        // Setting a velocity does not wake a sleeping Bullet body, so it would stay put without
        // this.
        body->activate();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = BodyOf(proxy_);
    return body ? detail::FromBt(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (!Finite(value, "an angular velocity that is not a number is ignored")) return;
    angularVelocity_ = freezeRotation_ ? Vector3::zero : value;
    if (btRigidBody* body = BodyOf(proxy_); body && !isKinematic_) {
        body->setAngularVelocity(detail::ToBt(angularVelocity_));
        body->activate();
    }
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    // Infinity passes, which amounts to no limit; NaN and negative values leave the old one.
    if (value >= 0.0f && !std::isnan(value)) maxAngularVelocity_ = value;
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
    if (!Finite(value, "a centre of mass that is not a number is ignored")) return;
    // Saved before the overwrite, because the world needs both the old and the new centre to shift
    // the body's frame.
    const Vector3 from = centerOfMass_;
    centerOfMass_ = value;
    centerOfMassSet_ = true;
    if (proxy_) proxy_->world->CenterOfMassMoved(*this, from);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    Changed();
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass_; }

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::SetPosition(const Vector3& value) {
    if (Finite(value, "a position that is not a number is ignored")) transform()->SetPosition(value);
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(const Quaternion& value) {
    if (detail::IsFinite(value))
        transform()->SetRotation(value.normalized());
    else
        WarnOnce(kBadValue, "a rotation that is not a number is ignored");
}

void Rigidbody::MovePosition(const Vector3& value) {
    if (!Finite(value, "a position that is not a number is ignored")) return;
    // A kinematic body in the world only records the target here, so position() is unchanged on
    // return and a later call before the step replaces the earlier target.
    if (isKinematic_ && proxy_)
        movePosition_ = value;
    else
        SetPosition(value);
}

void Rigidbody::MoveRotation(const Quaternion& value) {
    if (!detail::IsFinite(value)) {
        WarnOnce(kBadValue, "a rotation that is not a number is ignored");
        return;
    }
    if (isKinematic_ && proxy_)
        moveRotation_ = value.normalized();
    else
        SetRotation(value);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!detail::IsFinite(force)) {
        WarnOnce(kBadForce, "a force that is not a number is ignored");
        return;
    }
    btRigidBody* body = BodyOf(proxy_);
    if (!body || isKinematic_) return;
    const btVector3 f = detail::ToBt(force);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        // Bullet divides by the mass, so multiplying first makes the result independent of it: 3
        // m/s² on mass 2 becomes a force of 6, which gives 3 again.
        case ForceMode::Acceleration: body->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body->applyCentralImpulse(f * mass_); break;
    }
    body->activate();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!detail::IsFinite(torque)) {
        WarnOnce(kBadForce, "a torque that is not a number is ignored");
        return;
    }
    btRigidBody* body = BodyOf(proxy_);
    if (!body || isKinematic_) return;
    const btVector3 t = detail::ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        // The rotational match of scaling by mass: the inertia product cancels Bullet's inverse
        // inertia, so the body gains the requested angular acceleration about axes that are free
        // to turn.
        case ForceMode::Acceleration: body->applyTorque(WorldInertiaTimes(*body, t)); break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body->applyTorqueImpulse(WorldInertiaTimes(*body, t)); break;
    }
    body->activate();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!detail::IsFinite(force) || !detail::IsFinite(position)) {
        WarnOnce(kBadForce, "a force that is not a number is ignored");
        return;
    }
    btRigidBody* body = BodyOf(proxy_);
    if (!body || isKinematic_) return;
    const btVector3 f = detail::ToBt(force);
    // Bullet expects the lever arm from the centre of mass, not a world point: a centre at (0, 1,
    // 0) and a position of (0, 1, 2) give (0, 0, 2).
    const btVector3 rel = detail::ToBt(position) - body->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body->applyForce(f, rel); break;
        // Only the mass is cancelled here, so the spin this causes still depends on the body's
        // inertia.
        case ForceMode::Acceleration: body->applyForce(f * mass_, rel); break;
        case ForceMode::Impulse: body->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: body->applyImpulse(f * mass_, rel); break;
    }
    body->activate();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (const btRigidBody* body = BodyOf(proxy_))
        return detail::FromBt(
            body->getVelocityInLocalPoint(detail::ToBt(worldPoint) - body->getCenterOfMassPosition()));
    // The same sum from the stored fields, linear velocity plus ω × r: a spin of (0, 2, 0) at an
    // arm of (1, 0, 0) adds (0, 0, -2).
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void Rigidbody::Sleep() {
    btRigidBody* body = BodyOf(proxy_);
    // Returning before the velocities are cleared leaves a body that may not sleep moving as it
    // was.
    if (!body || body->getActivationState() == DISABLE_DEACTIVATION) return;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // The forced form also activates kinematic bodies, which a plain activate() skips.
    if (btRigidBody* body = BodyOf(proxy_)) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = BodyOf(proxy_);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnActivated() {
    // An existing proxy means the body is already in a world, so a repeated activation must not
    // add it twice.
    if (proxy_) return;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddBody(*this);
}

void Rigidbody::OnDeactivated() { Leave(); }

void Rigidbody::OnDetach() { Leave(); }

void Rigidbody::Leave() {
    // Deactivation, detaching and destruction all end here, often one after another; without a
    // proxy the call does nothing.
    if (proxy_) proxy_->world->RemoveBody(*this);
}

}  // namespace engine
