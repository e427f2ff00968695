/*
 * Keeps a Bullet world in line with the scene's colliders and rigid bodies, steps it from the
 * Runtime's fixed-step hook and answers ray and sphere queries. Changes that need a rebuild set
 * flags, and Sync later resolves attachments and rebuilds what is marked. A body's solid colliders
 * become children of one compound, while its triggers and the colliders without a body get
 * collision objects of their own. A step syncs, applies moves, prepares bodies, simulates,
 * corrects fast bodies, writes transforms back and then dispatches contacts; that order matters,
 * since each stage reads what the one before it left.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HookOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/SameBits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/ContactTracker.h"
#include "engine/physics/bullet/RayQuery.h"
#include "engine/physics/bullet/WheelSolver.h"

namespace engine {
namespace {

using detail::BodyProxy;
using detail::ColliderProxy;

// Longer rays, infinite ones included, are cut to this length so that the end point handed to
// Bullet stays finite.
constexpr float kMaxRayLength = 1.0e5f;
// Bullet's defaults put bodies to sleep at 0.8 m/s.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// Compared with a squared distance, so origins match when they lie less than 0.001 apart; the same
// number bounds how far a quaternion dot product may stray from 1.
constexpr float kPoseEpsilon = 1e-6f;
// Objects enter the broadphase with every group and mask bit set, so these bits rule out no pair;
// layers are decided by the matrix in BulletWorld.
constexpr int kGroupAll = btBroadphaseProxy::AllFilter;
// The share of a body's thinnest half extent that its sweep sphere takes: the sphere stays inside the body.
constexpr btScalar kSweepShare = 0.5f;

// Scale is left out because a Bullet transform has none; it goes into the shape through BuildShape
// instead.
btTransform PoseOf(const Transform& t) { return detail::MakeTransform(t.position(), t.rotation()); }

// The collider's pose in its body's frame, without scale.
btTransform RelativePose(const Transform& body, const Transform& collider) {
    // Both poses are in world units, so the offset already includes the parent's scale: a child at
    // local x = 2 under a body scaled by 3 sits 6 units away.
    return PoseOf(body).inverse() * PoseOf(collider);
}

// A quaternion and its negative are the same rotation, so the absolute value of the dot product is
// what must be close to 1.
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < kPoseEpsilon &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < kPoseEpsilon;
}

// A standalone object's box in the broadphase, widened as Bullet widens it and moved only when it changed: a coin
// spinning on its sphere moves no box, and the broadphase is spared the update. The box is computed once for the
// test and the move.
void UpdateStandaloneAabb(btCollisionWorld& world, btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    // An object that has not been added to the world has no proxy yet; Bullet computes its box
    // when it is added.
    if (!proxy) return;
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
    if (min == proxy->m_aabbMin && max == proxy->m_aabbMax) return;
    world.getBroadphase()->setAabb(proxy, min, max, world.getDispatcher());
}

// A body's drag divides its velocity by (1 + drag·dt) every step; Bullet's damping d scales it by (1 − d)^dt.
float BulletDamping(float drag, float dt) {
    // Written as negated comparisons so that NaN also ends here with no damping.
    if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
    // Solves (1 − d)^dt = 1 / (1 + drag·dt) for d. With drag 1 and dt 0.02 that is 1 − (1 /
    // 1.02)^50, about 0.63.
    return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

// Wheels hold a vehicle above the ground, so only bodies without them are swept.
btScalar SweepRadius(const detail::BodyProxy& b) {
    // A radius of zero switches the sweep off in StopTunnelling.
    if (b.owner->isKinematic() || !b.wheels.empty() || b.compound.getNumChildShapes() == 0) return 0;
    btVector3 min, max;
    b.compound.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    // A compound whose box has half extents 0.5, 0.1 and 1 gets a radius of 0.05.
    return kSweepShare * half[half.minAxis()];
}

// Removes in constant time by moving the last item into the hole and correcting its slot, so the
// list order changes. The item must be in the list and its slot must be its index; removing the
// last item works too, as it just replaces itself.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    const std::size_t slot = item->slot;
    list[slot] = list.back();
    list[slot]->slot = slot;
    list.pop_back();
}

}  // namespace

// The world's state, and the passes that bring Bullet up to date with the scene. Proxies belong to
// their Collider or Rigidbody through proxy_; the lists here hold plain pointers, so a proxy must
// leave its list before it is destroyed.
struct PhysicsWorld::Impl {
    explicit Impl(Runtime& owner) : runtime(owner) {}

    Runtime& runtime;
    int hookId = 0;
    detail::BulletWorld bullet;
    detail::ContactTracker contacts;
    std::vector<ColliderProxy*> colliders;
    std::vector<BodyProxy*> bodies;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Asks the next Sync to look up every collider's rigid body again.
    bool attachmentsDirty = false;
    // Set along with any needsRebuild mark; without it Sync returns before its rebuild passes and
    // the mark would wait.
    bool structureDirty = false;
    // Asks the next Sync to re-enter all objects into the broadphase under the new layer matrix.
    bool layersDirty = false;
    // The frame of the last sync or step; queries in that frame reuse its result while the
    // structure is unchanged.
    int syncedFrame = -1;
    std::uint64_t steps = 0;

    btDiscreteDynamicsWorld& world() { return bullet.world(); }

    void Sync();
    void ResolveAttachments();
    void Attach(ColliderProxy& c, BodyProxy* body);
    void MarkForRebuild(ColliderProxy& c);
    void ColliderMoved(ColliderProxy& c, const Transform& t, std::uint64_t stamp);
    void RebuildBody(BodyProxy& b);
    void MoveCenterOfMass(BodyProxy& b, const Vector3& from);
    btVector3 LocalInertia(const BodyProxy& b) const;
    void BuildChildren(BodyProxy& b);
    void CreateBody(BodyProxy& b, const btVector3& inertia, const btTransform& oldComPose, bool hadBody);
    void RebuildStandalone(ColliderProxy& c);
    void RemoveStandalone(ColliderProxy& c);
    void RemoveFromWorld(BodyProxy& b);
    void PlaceStandalone(ColliderProxy& c);
    void Readd();
    void EnsureSynced();
    void SyncBodies(bool applyMoves);
    void PrepareBodies(float dt);
    void StopTunnelling();
    void WriteBack();
    void RefreshStamps(BodyProxy& b);
    btTransform BodyFrame(const BodyProxy& b) const;
    const btTransform& FrameInverse(BodyProxy& b) const;
    RaycastHit MakeHit(const detail::RayContact& contact, float length) const;
};

// ---- lifetime ----

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {
    // The hook captures this world's address, so the destructor has to remove it.
    impl_->hookId = runtime.hooks.fixedStep.Add([this](float dt) { Step(dt); }, HookOrder::kPhysicsStep);
}

PhysicsWorld::~PhysicsWorld() {
    // The hook goes first so that no further step can be called on a world being taken apart.
    impl_->runtime.hooks.fixedStep.Remove(impl_->hookId);
    // Anything still registered loses its link to this world rather than keep a dangling one.
    while (!impl_->colliders.empty()) RemoveCollider(*impl_->colliders.back()->owner);
    while (!impl_->bodies.empty()) RemoveBody(*impl_->bodies.back()->owner);
}

PhysicsWorld* PhysicsWorld::Current() {
    // Callers must test the result, since it is null when there is no current Runtime.
    if (Runtime* runtime = Runtime::TryCurrent()) return &runtime->Service<PhysicsWorld>();
    Log::Warning("Physics: there is no Runtime, so there is no physics world");
    return nullptr;
}

std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }
const Vector3& PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vector3& value) {
    // A NaN or infinite component would spread into the velocity of each falling body, so the
    // previous gravity stays in force.
    if (detail::IsFinite(value))
        impl_->gravity = value;
    else
        Log::Warning("Physics: a gravity that is not a number is ignored");
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !impl_->bullet.LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    constexpr int n = detail::BulletWorld::kLayerCount;
    if (layer1 < 0 || layer1 >= n || layer2 < 0 || layer2 >= n) {
        Log::Warning("Physics: layers run from 0 to 31");
        return;
    }
    // Colliding is the opposite of ignoring, so when the two flags differ the pair is already as
    // requested, and the costly re-entry of all objects is spared.
    if (impl_->bullet.LayersCollide(layer1, layer2) != ignore) return;
    impl_->bullet.SetLayersCollide(layer1, layer2, !ignore);
    // EnsureSynced tests structureDirty and not layersDirty, so both are set to let a query in the
    // same frame pick up the new matrix.
    impl_->layersDirty = impl_->structureDirty = true;
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>(*this, collider);
    proxy->wheel = collider.isWheel();
    // The index is taken before the push, so it is the place the proxy is about to fill;
    // SwapRemove depends on it.
    proxy->slot = impl_->colliders.size();
    impl_->colliders.push_back(proxy.get());
    collider.proxy_ = std::move(proxy);
    // The rigid body is looked up at the next Sync, so colliders and bodies can be registered in
    // either order.
    impl_->attachmentsDirty = impl_->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderProxy* c = collider.proxy_.get();
    // Contacts, the body's compound and the world all let go of the collider before its proxy, and
    // the shape held there, is destroyed.
    impl_->contacts.Forget(collider);
    impl_->Attach(*c, nullptr);
    impl_->RemoveStandalone(*c);
    SwapRemove(impl_->colliders, c);
    collider.proxy_.reset();
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    ColliderProxy* c = collider.proxy_.get();
    // Both marks are needed: a solid collider is rebuilt through its body's compound, a collider
    // without a body on its own.
    c->needsRebuild = true;
    if (c->body) c->body->needsRebuild = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    auto proxy = std::make_unique<BodyProxy>(*this, rigidbody);
    proxy->slot = impl_->bodies.size();
    impl_->bodies.push_back(proxy.get());
    rigidbody.proxy_ = std::move(proxy);
    // Colliders registered earlier may belong to this body, so attachments are looked up again.
    impl_->attachmentsDirty = impl_->structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyProxy* b = rigidbody.proxy_.get();
    // While a Bullet body exists it holds the current velocities. They are copied back so that
    // CreateBody can start from them if this rigid body is registered again.
    if (b->body) {
        rigidbody.velocity_ = detail::FromBt(b->body->getLinearVelocity());
        rigidbody.angularVelocity_ = detail::FromBt(b->body->getAngularVelocity());
    }
    // Attach takes each one off the list.
    for (const std::vector<ColliderProxy*> attached = b->attached; ColliderProxy * c : attached) {
        impl_->contacts.Forget(*c->owner);
        impl_->Attach(*c, nullptr);
    }
    // Attach has already taken the body out if it had colliders; this call covers a body with
    // none, and does nothing the second time.
    impl_->RemoveFromWorld(*b);
    SwapRemove(impl_->bodies, b);
    rigidbody.movePosition_.reset();
    rigidbody.moveRotation_.reset();
    rigidbody.proxy_.reset();
    // The released colliders may now belong to another rigid body or stand alone, which the next
    // Sync finds out.
    impl_->attachmentsDirty = impl_->structureDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody) {
    rigidbody.proxy_->needsRebuild = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::CenterOfMassMoved(Rigidbody& rigidbody, const Vector3& from) {
    BodyProxy& b = *rigidbody.proxy_;
    // A body waiting for its rebuild takes the new centre there.
    if (b.needsRebuild || !b.body || !b.inWorld) {
        BodyChanged(rigidbody);
        return;
    }
    impl_->MoveCenterOfMass(b, from);
}

// ---- structure ----

void PhysicsWorld::Impl::Attach(ColliderProxy& c, BodyProxy* body) {
    // This early return lets ResolveAttachments call Attach for the whole list and disturb only
    // the colliders whose body changed.
    if (c.body == body) return;
    if (BodyProxy* old = c.body) {
        // The old compound still points at this collider's shape: take the body out until it is rebuilt.
        RemoveFromWorld(*old);
        std::erase(old->solids, &c);
        std::erase(old->triggers, &c);
        std::erase(old->attached, &c);
        if (c.wheel) std::erase(old->wheels, static_cast<WheelCollider*>(c.owner));
        old->needsRebuild = true;
    }
    c.body = body;
    c.childIndex = -1;
    // Marked even when there is no new body, so that Sync then gives the collider an object of its
    // own.
    c.needsRebuild = true;
    if (body) {
        body->attached.push_back(&c);
        body->needsRebuild = true;
    }
    structureDirty = true;
}

void PhysicsWorld::Impl::ResolveAttachments() {
    for (ColliderProxy* c : colliders) {
        Rigidbody* rigidbody = c->owner->attachedRigidbody();
        // A rigid body that is not registered here has no proxy, and its colliders are treated as
        // having no body.
        Attach(*c, rigidbody ? rigidbody->proxy_.get() : nullptr);
    }
    attachmentsDirty = false;
}

void PhysicsWorld::Impl::MarkForRebuild(ColliderProxy& c) {
    c.needsRebuild = true;
    if (c.body) c.body->needsRebuild = true;
    structureDirty = true;
}

// Handles a changed transform by the smallest update that will do, tested in this order: another
// body, another scale, another place within the body, and last a plain move.
void PhysicsWorld::Impl::ColliderMoved(ColliderProxy& c, const Transform& t, std::uint64_t stamp) {
    c.stamp = stamp;
    Rigidbody* rigidbody = c.owner->attachedRigidbody();
    // A changed parent can put the collider under a different rigid body, or under none.
    if ((rigidbody ? rigidbody->proxy_.get() : nullptr) != c.body) {
        Attach(c, rigidbody ? rigidbody->proxy_.get() : nullptr);
        return;
    }
    // Scale is built into the shape, so a new scale needs a new shape and not just a new pose.
    if (!(t.lossyScale() == c.scale)) {
        MarkForRebuild(c);
        return;
    }
    if (c.body) {
        // A collider carried along by its body keeps its relative pose and needs no rebuild.
        // Wheels are not children of the compound, so their place in it cannot go stale.
        if (!c.wheel && !SamePose(RelativePose(*c.body->owner->transform(), t), c.localToBody)) {
            c.body->needsRebuild = true;
            structureDirty = true;
        }
        return;
    }
    PlaceStandalone(c);
}

// Every change that asks for a rebuild marks the structure dirty, so a step without one skips the rebuild passes.
void PhysicsWorld::Impl::Sync() {
    if (layersDirty) Readd();
    if (attachmentsDirty) ResolveAttachments();
    // Every collider on every step: only one whose source or pose changed costs more than two comparisons.
    for (ColliderProxy* c : colliders) {
        // The source version also catches edits made in place, such as new vertices in a mesh that
        // is still the same object.
        if (c->owner->sourceVersion() != c->version) MarkForRebuild(*c);
        const Transform& t = *c->owner->transform();
        if (const std::uint64_t stamp = t.changeStamp(); stamp != c->stamp) ColliderMoved(*c, t, stamp);
        if (!c->body && c->wheel)
            static_cast<WheelCollider*>(c->owner)->WarnOnce(WheelCollider::kNoBody,
                                                            "it needs a rigid body on its object or a parent");
    }
    if (!structureDirty) return;
    // Bodies come first: RebuildBody drops the separate objects of its solid colliders and
    // rebuilds its triggers itself.
    for (BodyProxy* b : bodies)
        if (b->needsRebuild) RebuildBody(*b);
    // What is left are colliders without a body. A wheel has no shape to place in the world, so it
    // is passed over.
    for (ColliderProxy* c : colliders)
        if (c->needsRebuild && !c->body && !c->wheel) RebuildStandalone(*c);
    structureDirty = false;
}

// Brings the world up to date for a query, at most once per frame unless the structure is dirty. A
// transform moved later in the same frame does not by itself cause another sync.
void PhysicsWorld::Impl::EnsureSynced() {
    const int frame = Time::frameCount();
    if (!structureDirty && frame == syncedFrame) return;
    Sync();
    // Pending kinematic moves are left for the next step, where Bullet turns the distance into a
    // velocity.
    SyncBodies(false);
    syncedFrame = frame;
}

// Pairs are made when objects enter the broadphase, so a new matrix needs every object to enter again.
void PhysicsWorld::Impl::Readd() {
    for (BodyProxy* b : bodies)
        if (b->inWorld) {
            // The same body object goes out and in again, so its pose and velocities are kept.
            world().removeRigidBody(b->body.get());
            world().addRigidBody(b->body.get(), kGroupAll, kGroupAll);
        }
    for (ColliderProxy* c : colliders)
        if (c->objectInWorld) {
            world().removeCollisionObject(c->object.get());
            world().addCollisionObject(c->object.get(), kGroupAll, kGroupAll);
        }
    layersDirty = false;
}

// Bullet puts a body's origin at its centre of mass. The transform's pose times this frame is
// Bullet's pose, and the inverse leads back: with a centre of (0, −0.5, 0), an upright object at
// height 2 has its Bullet body at 1.5.
btTransform PhysicsWorld::Impl::BodyFrame(const BodyProxy& b) const {
    return btTransform(btQuaternion::getIdentity(), detail::ToBt(b.owner->centerOfMass_));
}

// Made again only when the centre of mass changes, bit for bit, so the poses come out exactly as before.
const btTransform& PhysicsWorld::Impl::FrameInverse(BodyProxy& b) const {
    const Vector3& center = b.owner->centerOfMass_;
    if (!b.frameInverseKnown || !SameBits(center, b.frameCenter)) {
        b.frameInverse = BodyFrame(b).inverse();
        b.frameCenter = center;
        b.frameInverseKnown = true;
    }
    return b.frameInverse;
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyProxy& b) {
    if (!b.inWorld) return;
    // The body object itself stays alive, so a later rebuild can still read its pose and
    // velocities.
    world().removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
    // The compound's children and then the body object are about to be replaced, and Bullet must
    // not hold on to either meanwhile.
    RemoveFromWorld(b);
    b.solids.clear();
    b.triggers.clear();
    b.wheels.clear();
    // The body's own colliders only, so a rebuild costs the same however many others the world holds; in
    // registration order, as the compound's children always were.
    std::sort(b.attached.begin(), b.attached.end(),
              [](const ColliderProxy* x, const ColliderProxy* y) { return x->slot < y->slot; });
    for (ColliderProxy* c : b.attached) {
        if (c->wheel)
            b.wheels.push_back(static_cast<WheelCollider*>(c->owner));
        else if (c->owner->isTrigger())
            b.triggers.push_back(c);
        else
            b.solids.push_back(c);
    }
    // Read before CreateBody replaces the body, since the old pose is needed to correct the
    // velocity.
    const bool hadBody = b.body != nullptr;
    const btTransform oldComPose = hadBody ? b.body->getWorldTransform() : btTransform::getIdentity();
    // This has to come first: it fills the compound that LocalInertia measures and settles the
    // centre of mass that CreateBody places the body by.
    BuildChildren(b);

    CreateBody(b, LocalInertia(b), oldComPose, hadBody);
    b.sweepRadius = SweepRadius(b);
    // Triggers take their pose from the Bullet body, so they wait until the new one exists.
    for (ColliderProxy* c : b.triggers) RebuildStandalone(*c);
    // Recording the current stamps keeps the next Sync from treating these transforms as moved.
    RefreshStamps(b);
    b.needsRebuild = false;
}

btVector3 PhysicsWorld::Impl::LocalInertia(const BodyProxy& b) const {
    const Rigidbody& owner = *b.owner;
    btVector3 inertia(0, 0, 0);
    // Bullet reads zero inertia as no response to torque, which is what a kinematic or
    // rotation-frozen body needs.
    if (owner.isKinematic_ || owner.freezeRotation_) return inertia;
    if (b.compound.getNumChildShapes() > 0) {
        // Bullet estimates this from the compound's bounding box, about the compound's origin,
        // which BuildChildren has placed at the centre of mass.
        b.compound.calculateLocalInertia(owner.mass_, inertia);
    } else {
        // A solid ball has 0.4·m·r², and 0.4 · 0.25 is 0.1, so a body of 10 kg gets 1 kg·m² about
        // each axis.
        constexpr float kNoShapeInertia = 0.1f;  // a solid ball of 0.5 m radius
        inertia = btVector3(1, 1, 1) * (kNoShapeInertia * owner.mass_);
    }
    return inertia;
}

// Applies a new centre of mass in place, without rebuilding shapes or body. The owner already
// holds the new centre and the argument is the old one; the body must exist and be in the world,
// which CenterOfMassMoved checks first.
void PhysicsWorld::Impl::MoveCenterOfMass(BodyProxy& b, const Vector3& from) {
    Rigidbody& owner = *b.owner;
    btRigidBody& body = *b.body;
    // The children sit in the body's frame: they shift by the opposite of the frame's move.
    const btTransform shift(btQuaternion::getIdentity(), detail::ToBt(from - owner.centerOfMass_));
    for (int i = 0; i < b.compound.getNumChildShapes(); ++i)
        b.compound.updateChildTransform(i, shift * b.compound.getChildTransform(i), false);
    // The child updates above were told not to recompute the box, so it is done once here for all
    // of them.
    b.compound.recalculateLocalAabb();
    if (!owner.isKinematic_) {
        const btVector3 inertia = LocalInertia(b);
        body.setMassProps(owner.mass_, inertia);
        // The world-space tensor is derived from the mass properties and would keep the old
        // inertia until refreshed.
        body.updateInertiaTensor();
    }
    const btTransform oldComPose = body.getWorldTransform();
    const btTransform pose = PoseOf(*owner.transform()) * BodyFrame(b);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    if (!owner.isKinematic_) {
        // The velocity of the material points stays.
        const btVector3 angular = body.getAngularVelocity();
        // With a spin of 2 rad/s about y and a centre moved 0.5 m along x, the cross product adds
        // −1 m/s along z.
        body.setLinearVelocity(body.getLinearVelocity() + angular.cross(pose.getOrigin() - oldComPose.getOrigin()));
    }
    // Contact points are kept in the body's frame, which has moved.
    world().getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                                            &bullet.dispatcher());
    world().updateSingleAabb(&body);
    // A trigger's localToBody is relative to the transform, not to the centre, so it stays valid;
    // FrameInverse notices the new centre by itself.
    for (ColliderProxy* c : b.triggers) PlaceStandalone(*c);
    // A sleeping body would otherwise stay at rest although its balance has changed.
    body.activate();
}

// Works in two passes because the centre of mass depends on all the shapes: the first builds them
// and sums their volumes, the second adds them to the compound relative to that centre.
void PhysicsWorld::Impl::BuildChildren(BodyProxy& b) {
    while (b.compound.getNumChildShapes() > 0) b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
    Rigidbody& owner = *b.owner;
    const Transform& bodyTransform = *owner.transform();
    // Bullet does not support triangle meshes on dynamic bodies, so a non-kinematic body asks for
    // convex shapes.
    const bool convex = !owner.isKinematic_;
    std::vector<ColliderProxy*> built;
    btVector3 weighted(0, 0, 0);
    float volume = 0.0f;
    for (ColliderProxy* c : b.solids) {
        const Transform& t = *c->owner->transform();
        c->scale = t.lossyScale();
        c->localToBody = RelativePose(bodyTransform, t);
        c->shape = c->owner->BuildShape(c->scale, convex);
        c->version = c->owner->sourceVersion();
        c->needsRebuild = false;
        c->childIndex = -1;
        // A collider that stood alone until now may still have its own object, which would stay in
        // the world as a second copy beside the compound.
        RemoveStandalone(*c);
        // A source with nothing to build, such as an empty mesh, gives no child. The collider
        // stays in the attached list, so a later change can still bring it in.
        if (!c->shape) continue;
        const btTransform inBody = c->localToBody * c->shape->offset;
        // Each shape counts by its volume: volume 1 at x = 0 and volume 3 at x = 4 put the centre
        // at x = 3.
        weighted += inBody.getOrigin() * c->shape->volume;
        volume += c->shape->volume;
        built.push_back(c);
    }
    // A centre set explicitly is kept. Otherwise a total volume of zero falls back to the
    // transform's origin, which also avoids a division by zero.
    if (!owner.centerOfMassSet_)
        owner.centerOfMass_ = volume > 0.0f ? detail::FromBt(weighted / volume) : Vector3::zero;
    const btTransform toFrame = BodyFrame(b).inverse();
    // Colliders without a shape drop out here, so positions in solids and child indices in the
    // compound agree.
    b.solids = built;
    for (std::size_t i = 0; i < built.size(); ++i) {
        built[i]->childIndex = static_cast<int>(i);
        b.compound.addChildShape(toFrame * built[i]->localToBody * built[i]->shape->offset,
                                 built[i]->shape->shape.get());
    }
}

void PhysicsWorld::Impl::CreateBody(BodyProxy& b, const btVector3& inertia, const btTransform& oldComPose,
                                    bool hadBody) {
    Rigidbody& owner = *b.owner;
    // The stored velocities serve a body created for the first time; a rebuild takes the live ones
    // from the old body below.
    btVector3 linear = detail::ToBt(owner.velocity_), angular = detail::ToBt(owner.angularVelocity_);
    const btTransform pose = PoseOf(*owner.transform()) * BodyFrame(b);
    if (hadBody) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
        // The centre of mass may have moved: keep the velocity of the material points.
        linear += angular.cross(pose.getOrigin() - oldComPose.getOrigin());
    }
    // A body without solid colliders still needs some shape in Bullet, so it gets the placeholder
    // kept in its proxy.
    btCollisionShape* shape = b.compound.getNumChildShapes() > 0 ? static_cast<btCollisionShape*>(&b.compound)
                                                                 : static_cast<btCollisionShape*>(&b.empty);
    // Bullet treats a mass of zero as immovable by forces and contacts.
    const float mass = owner.isKinematic_ ? 0.0f : owner.mass_;
    // No motion state is given: poses are set on the body directly, and WriteBack reads them from
    // there.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    // This destroys the old body, which RebuildBody has already taken out of the world and whose
    // velocities were read above.
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    // The index tells which proxy type the user pointer leads to: a body here, a collider in
    // RebuildStandalone.
    body.setUserIndex(detail::kBodyObject);
    body.setUserPointer(&b);
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // A mass of zero made Bullet flag the body as static; a body moved by code has to be kinematic
    // instead.
    if (owner.isKinematic_)
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Such a body stays awake whatever its speed, so the sleeping thresholds set above do not
    // apply to it.
    if (owner.isKinematic_ || !b.wheels.empty()) body.setActivationState(DISABLE_DEACTIVATION);
    if (owner.freezeRotation_) {
        // A zero factor blocks new spin but does not stop spin already present, so the
        // carried-over velocity is cleared as well.
        body.setAngularFactor(0.0f);
        angular.setZero();
    }
    if (!owner.isKinematic_) {
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
    }
    world().addRigidBody(&body, kGroupAll, kGroupAll);
    b.inWorld = true;
}

// Works for a collider with or without an object. Bullet keeps a plain pointer, so the object
// leaves the world before it is destroyed.
void PhysicsWorld::Impl::RemoveStandalone(ColliderProxy& c) {
    if (c.objectInWorld) world().removeCollisionObject(c.object.get());
    c.objectInWorld = false;
    c.object.reset();
}

// Gives a collider its own collision object. It serves colliders without a body and the triggers
// of a body, which stay outside the compound so that they add neither mass nor contact response.
void PhysicsWorld::Impl::RebuildStandalone(ColliderProxy& c) {
    RemoveStandalone(c);
    const Transform& t = *c.owner->transform();
    c.scale = t.lossyScale();
    // Neither kind is a dynamic object to Bullet, so a mesh may keep its triangles unless it asks
    // for a hull itself.
    c.shape = c.owner->BuildShape(c.scale, false);
    c.version = c.owner->sourceVersion();
    c.stamp = t.changeStamp();
    c.needsRebuild = false;
    if (c.body) c.localToBody = RelativePose(*c.body->owner->transform(), t);
    // The version and stamp are recorded by now, so a collider with nothing to build is not tried
    // again until it changes.
    if (!c.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape->shape.get());
    o.setUserIndex(detail::kColliderObject);
    o.setUserPointer(&c);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // A body's trigger travels with it and is therefore kinematic; a collider without a body
    // counts as static.
    flags |= c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still detects overlaps with such an object but does not push anything apart.
    if (c.owner->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setActivationState(DISABLE_DEACTIVATION);
    // Placed before it is added, so that Bullet's first broadphase box is already at the right
    // spot.
    PlaceStandalone(c);
    world().addCollisionObject(&o, kGroupAll, kGroupAll);
    c.objectInWorld = true;
}

void PhysicsWorld::Impl::PlaceStandalone(ColliderProxy& c) {
    if (!c.object) return;
    btTransform pose;
    // A trigger follows the Bullet body and not its own transform, because during a step the body
    // moves before the transform is written. The chain goes from the centre of mass back to the
    // body's transform and then out to the collider.
    if (c.body && c.body->body)
        pose = c.body->body->getWorldTransform() * FrameInverse(*c.body) * c.localToBody;
    else
        pose = PoseOf(*c.owner->transform());
    c.object->setWorldTransform(pose * c.shape->offset);
    if (c.objectInWorld) UpdateStandaloneAabb(world(), *c.object);
}

// Writing a body's transform also changes the stamps of the colliders below it. Recording them all
// keeps the next sync from taking the physics' own writes for moves made by the game.
void PhysicsWorld::Impl::RefreshStamps(BodyProxy& b) {
    b.stamp = b.owner->transform()->changeStamp();
    for (ColliderProxy* c : b.attached) c->stamp = c->owner->transform()->changeStamp();
}

// ---- stepping ----

void PhysicsWorld::Impl::SyncBodies(bool applyMoves) {
    for (BodyProxy* b : bodies) {
        if (!b->inWorld) continue;
        btRigidBody& body = *b->body;
        Rigidbody& owner = *b->owner;
        // WriteBack records its own changes, so a differing stamp means that something else moved
        // the object. Setting the interpolation pose as well makes it a teleport: Bullet sees no
        // distance covered and derives no velocity from it.
        if (b->owner->transform()->changeStamp() != b->stamp) {
            const btTransform pose = PoseOf(*owner.transform()) * BodyFrame(*b);
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.activate();
            RefreshStamps(*b);
        }
        if (applyMoves && owner.isKinematic_ && (owner.movePosition_ || owner.moveRotation_)) {
            // Bullet derives a kinematic body's velocity from how far it moved since the last step.
            const Vector3 position = owner.movePosition_.value_or(owner.transform()->position());
            const Quaternion rotation = owner.moveRotation_.value_or(owner.transform()->rotation());
            // The interpolation pose is left behind on purpose, as it is the start of the move:
            // 0.1 m in a step of 0.02 s gives 5 m/s.
            body.setWorldTransform(detail::MakeTransform(position, rotation) * BodyFrame(*b));
        }
        // Comes after both kinds of move, so triggers land at the body's final pose for this step.
        for (ColliderProxy* c : b->triggers) PlaceStandalone(*c);
    }
}

void PhysicsWorld::Impl::PrepareBodies(float dt) {
    const btVector3 g = detail::ToBt(gravity);
    world().setGravity(g);
    for (BodyProxy* b : bodies) {
        if (!b->inWorld) continue;
        btRigidBody& body = *b->body;
        const Rigidbody& owner = *b->owner;
        // These settings are repeated on every step, so changes to gravity, drag or useGravity_
        // need no rebuild.
        if (owner.useGravity_) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(g);
        } else {
            // The flag keeps Bullet's world from handing its gravity to this body, and the zero
            // clears what the body already had.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        // The damping depends on the step length as well as on the drag, so it cannot be stored
        // once.
        body.setDamping(BulletDamping(owner.drag_, dt), BulletDamping(owner.angularDrag_, dt));
    }
    for (BodyProxy* b : bodies)
        if (b->inWorld) WheelSolver::Update(*b, bullet, dt);
    for (BodyProxy* b : bodies) {
        if (!b->inWorld) continue;
        // Taken after the wheel update, so a velocity change made there belongs to the state
        // before the step.
        b->velocityBeforeStep = detail::FromBt(b->body->getLinearVelocity());
        b->stepStart = b->body->getWorldTransform().getOrigin();
    }
}

// A small body fast enough to pass through a thin wall or into a hillside within one step stops where a sphere
// inside it, swept along its step, first meets static geometry, and keeps only the part of its velocity that runs
// along that surface; the contacts of the next step take it from there.
void PhysicsWorld::Impl::StopTunnelling() {
    for (BodyProxy* b : bodies) {
        const btScalar radius = b->sweepRadius;
        // Leaves out bodies that SweepRadius excluded and bodies that are asleep and have not
        // moved.
        if (!b->inWorld || radius <= 0 || !b->body->isActive()) continue;
        btRigidBody& body = *b->body;
        const btVector3 motion = body.getWorldTransform().getOrigin() - b->stepStart;
        // A move no longer than the sphere's radius is left to ordinary contacts. With a radius of
        // 0.05 and a step of 0.02 s, sweeping starts above 2.5 m/s.
        if (motion.length2() <= radius * radius) continue;
        detail::RayQuery query;
        query.from = b->stepStart;
        query.to = body.getWorldTransform().getOrigin();
        query.layerMask = bullet.layerMask(b->owner->gameObject()->layer);
        query.ignore = &body;
        query.staticOnly = true;
        detail::RayContact hit;
        // A normal that does not face the motion means the body is leaving the surface or sliding
        // along it, and it must not be held there.
        if (!detail::CastSphere(world(), radius, query, hit) || hit.normal.dot(motion) >= 0) continue;
        btTransform pose = body.getWorldTransform();
        // The fraction is the share of the step covered before the hit: for a motion of 2 m and a
        // fraction of 0.25 the body ends 0.5 m from its start.
        pose.setOrigin(b->stepStart + motion * hit.fraction);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        const btVector3 velocity = body.getLinearVelocity();
        const btScalar into = velocity.dot(hit.normal);
        // A velocity of (3, −4, 0) against a floor with normal (0, 1, 0) has −4 going in, and (3,
        // 0, 0) remains. A body that already bounced off keeps its velocity.
        if (into < 0) body.setLinearVelocity(velocity - hit.normal * into);
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (BodyProxy* b : bodies) {
        if (!b->inWorld) continue;
        btRigidBody& body = *b->body;
        Rigidbody& owner = *b->owner;
        Transform& t = *owner.transform();
        // A kinematic transform is written only when a move was requested, and the request is then
        // cleared so that it counts for one step.
        if (owner.isKinematic_) {
            if (!owner.movePosition_ && !owner.moveRotation_) continue;
            t.SetPositionAndRotation(owner.movePosition_.value_or(t.position()),
                                     owner.moveRotation_.value_or(t.rotation()));
            owner.movePosition_.reset();
            owner.moveRotation_.reset();
            RefreshStamps(*b);
            continue;
        }
        // A sleeping body has not moved, so its transform and stamps are left alone.
        if (!body.isActive()) continue;
        const btVector3 angular = body.getAngularVelocity();
        const float limit = owner.maxAngularVelocity_;
        // Scaling the whole vector keeps the axis: a spin of 14 under a limit of 7 is halved.
        if (angular.length2() > limit * limit) body.setAngularVelocity(angular * (limit / angular.length()));
        // Bullet's pose is that of the centre of mass, so the frame is undone to get the
        // transform's pose.
        const btTransform pose = body.getWorldTransform() * FrameInverse(*b);
        t.SetPositionAndRotation(detail::FromBt(pose.getOrigin()), detail::FromBt(pose.getRotation()));
        RefreshStamps(*b);
    }
}

void PhysicsWorld::Step(float dt) {
    // Also turns away NaN and infinity, which would spoil the pose of every moving body.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    Impl& s = *impl_;
    s.Sync();
    s.SyncBodies(true);
    s.PrepareBodies(dt);
    // One substep exactly as long as dt, so Bullet neither splits the step nor leaves a remainder
    // to interpolate.
    s.world().stepSimulation(dt, 1, dt);
    // Has to run before WriteBack, so that transforms receive the corrected pose.
    s.StopTunnelling();
    s.WriteBack();
    ++s.steps;
    // The world is up to date after a step, so queries in this frame need no further sync unless
    // the structure changes.
    s.syncedFrame = Time::frameCount();
    // Dispatched last, when transforms and the step count already show the finished step.
    s.contacts.Dispatch(s.bullet.dispatcher());
}

// ---- queries ----

std::vector<Collision> PhysicsWorld::Touching(const Rigidbody& body) const { return impl_->contacts.Touching(body); }

Bounds PhysicsWorld::ColliderBounds(const Collider& collider) const {
    impl_->EnsureSynced();
    const ColliderProxy& c = *collider.proxy_;
    // A wheel has no Bullet shape to measure, so its box is a cube around the wheel's pose: a
    // scaled radius of 0.4 gives sides of 0.8.
    if (collider.isWheel()) {
        const auto& wheel = static_cast<const WheelCollider&>(collider);
        Vector3 position;
        Quaternion rotation;
        wheel.GetWorldPose(position, rotation);
        const float r = std::fabs(wheel.radius * collider.transform()->lossyScale().y);
        return Bounds(position, Vector3::one * (2.0f * r));
    }
    btTransform pose;
    // A collider with its own object uses that pose, and a solid one goes through its body's
    // compound. With neither, the result is a box of zero size at the transform.
    if (c.object) {
        pose = c.object->getWorldTransform();
    } else if (c.body && c.body->body && c.childIndex >= 0) {
        pose = c.body->body->getWorldTransform() * c.body->compound.getChildTransform(c.childIndex);
    } else {
        return Bounds(collider.transform()->position(), Vector3::zero);
    }
    btVector3 min, max;
    c.shape->shape->getAabb(pose, min, max);
    return Bounds(detail::FromBt((min + max) * 0.5f), detail::FromBt(max - min));
}

RaycastHit PhysicsWorld::Impl::MakeHit(const detail::RayContact& contact, float length) const {
    RaycastHit hit;
    hit.point = detail::FromBt(contact.point);
    hit.normal = detail::FromBt(contact.normal);
    // The fraction runs from 0 to 1 along the query: 0.25 of a length of 20 is a distance of 5.
    // For a sphere cast it is the path of the sphere's centre.
    hit.distance = contact.fraction * length;
    hit.collider = contact.collider->owner;
    hit.rigidbody = contact.collider->owner->attachedRigidbody();
    return hit;
}

namespace {

// Turns the caller's arguments into a Bullet segment and returns false for ones that cannot form a
// ray: a non-finite origin, no direction, or a distance that is zero, negative or NaN. The length
// goes back to the caller because MakeHit needs it.
bool MakeQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               detail::RayQuery& query, float& length) {
    const Vector3 dir = direction.normalized();
    if (!detail::IsFinite(origin) || dir == Vector3::zero || !(maxDistance > 0.0f)) return false;
    length = std::min(maxDistance, kMaxRayLength);
    query.from = detail::ToBt(origin);
    query.to = detail::ToBt(origin + dir * length);
    // The mask is taken bit by bit, so ~0 becomes all 32 layers.
    query.layerMask = static_cast<std::uint32_t>(layerMask);
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           RaycastHit* hit) {
    detail::RayQuery query;
    float length = 0.0f;
    // Unusable arguments are turned away before the sync, so they cost no update of the world.
    if (!MakeQuery(origin, direction, maxDistance, layerMask, query, length)) return false;
    impl_->EnsureSynced();
    detail::RayContact contact;
    if (!detail::CastRay(impl_->world(), query, contact)) return false;
    if (hit) *hit = impl_->MakeHit(contact, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask) {
    std::vector<RaycastHit> hits;
    detail::RayQuery query;
    float length = 0.0f;
    if (!MakeQuery(origin, direction, maxDistance, layerMask, query, length)) return hits;
    impl_->EnsureSynced();
    // Hits are added in the order CastRayAll returns them; nothing is sorted here.
    for (const detail::RayContact& contact : detail::CastRayAll(impl_->world(), query))
        hits.push_back(impl_->MakeHit(contact, length));
    return hits;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, RaycastHit* hit) {
    detail::RayQuery query;
    float length = 0.0f;
    // The negated comparison rejects NaN together with zero and negative radii, and isfinite
    // rejects infinity.
    if (!(radius > 0.0f) || !std::isfinite(radius) ||
        !MakeQuery(origin, direction, maxDistance, layerMask, query, length))
        return false;
    impl_->EnsureSynced();
    detail::RayContact contact;
    if (!detail::CastSphere(impl_->world(), radius, query, contact)) return false;
    if (hit) *hit = impl_->MakeHit(contact, length);
    return true;
}

}  // namespace engine
