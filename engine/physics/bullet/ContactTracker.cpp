/*
 * Compares contacts from one step to the next per pair of colliders. Dispatch has Collect rebuild
 * current_ from the manifolds, with index_ giving each pair's slot, checks it against previous_,
 * moves the new list there and passes the pairs to Deliver, which calls the behaviours on both
 * sides. Touching answers from previous_, so it reports the last dispatched step, even when a
 * handler asks during delivery. Colliders can vanish in any handler, so Present is asked again
 * before each call.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include <btBulletDynamicsCommon.h>
#include <functional>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ProxyLookup.h"

namespace engine::detail {
namespace {

// Resting contacts hover within a few millimetres; triggers count only real overlap.
constexpr float kTouchDistance = 0.01f;
constexpr float kTriggerDistance = 0.0f;

bool IsTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// A missing proxy or one without a body counts as standing still, so a static collider contributes
// zero to a relative velocity.
Vector3 VelocityBeforeStep(const ColliderProxy* proxy) {
    return proxy && proxy->body ? proxy->body->velocityBeforeStep : Vector3::zero;
}

// Behaviours beside the collider come first, then those beside its rigidbody. The second group is
// added only when the body sits on another object, otherwise each behaviour would be told twice.
std::vector<Ref<Behaviour>> Receivers(Collider& self) {
    std::vector<Ref<Behaviour>> receivers;
    GameObject* own = self.gameObject();
    for (Behaviour* b : own->GetComponents<Behaviour>()) receivers.emplace_back(b);
    if (Rigidbody* body = self.attachedRigidbody(); body && body->gameObject() != own)
        for (Behaviour* b : body->gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
    return receivers;
}

}  // namespace

// The mix depends on the order of a and b, which is fine because Collect puts each pair in one
// fixed order before building its key.
std::size_t ContactTracker::KeyHash::operator()(const Key& k) const {
    const std::size_t h = std::hash<const void*>{}(k.a);
    return h ^ (std::hash<const void*>{}(k.b) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Inactive counts as absent too, so a pair whose collider was switched off since the last step
// ends without an exit call.
bool ContactTracker::Present(const Ref<Collider>& collider) {
    const Collider* c = collider.get();
    return c && c->proxy_ && c->gameObject()->activeInHierarchy();
}

// With the pair gone from previous_, a collider that comes back and touches again starts with
// Enter, not Stay.
void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(previous_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
    std::erase_if(current_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

std::vector<Collision> ContactTracker::Touching(const Rigidbody& body) const {
    std::vector<Collision> touching;
    for (const Pair& p : previous_) {
        if (!Present(p.a) || !Present(p.b)) continue;
        if (p.a->attachedRigidbody() == &body) touching.push_back(CollisionFor(p, *p.a, *p.b, 1.0f));
        if (p.b->attachedRigidbody() == &body) touching.push_back(CollisionFor(p, *p.b, *p.a, -1.0f));
    }
    return touching;
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
    current_.clear();
    index_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        const bool trigger = IsTriggerObject(objectA) || IsTriggerObject(objectB);
        // With a gap of 0.004 a solid pair counts as touching and a trigger pair does not; a point
        // exactly at the limit counts.
        const float reach = trigger ? kTriggerDistance : kTouchDistance;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            if (p.getDistance() > reach) continue;
            const ColliderProxy* a = ColliderOf(objectA, p.m_partId0, p.m_index0);
            const ColliderProxy* b = ColliderOf(objectB, p.m_partId1, p.m_index1);
            if (!a || !b || a == b) continue;
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            // Bullet's normal points from B to A. Ordering by instance ID gives a pair the same
            // key whichever way round Bullet lists it: IDs 7 and 3 become a = 3, b = 7, and the
            // normal is negated so that it still points toward a.
            if (a->owner->GetInstanceID() > b->owner->GetInstanceID()) {
                std::swap(a, b);
                normal = -normal;
            }
            const Key key{a->owner, b->owner};
            // The size before the push is the slot the new pair will take: with two pairs stored
            // it gets index 2. Later points of the same colliders, even from another manifold,
            // find that slot and join its points.
            auto [it, added] = index_.try_emplace(key, current_.size());
            if (added) current_.push_back(Pair{a->owner, b->owner, trigger, {}});
            const Vector3 mid = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            current_[it->second].points.push_back(Point{mid, normal, p.getDistance()});
        }
    }
}

void ContactTracker::Dispatch(btCollisionDispatcher& dispatcher) {
    Collect(dispatcher);
    // The old keys must be gathered before the loop below moves pairs out of previous_.
    std::unordered_set<Key, KeyHash> before;
    for (const Pair& p : previous_) before.insert(Key{p.a.get(), p.b.get()});

    std::vector<Pair> exits;
    for (Pair& p : previous_)
        if (!index_.contains(Key{p.a.get(), p.b.get()})) exits.push_back(std::move(p));
    // Handlers may change what the world holds; deliver from copies.
    std::vector<Pair> now = current_;
    // Stored before any handler runs, so that a Forget called from one removes the pair from the
    // list the next step compares with.
    previous_ = std::move(current_);
    current_.clear();
    for (const Pair& p : now) Deliver(p, before.contains(Key{p.a.get(), p.b.get()}) ? Phase::Stay : Phase::Enter);
    for (const Pair& p : exits) Deliver(p, Phase::Exit);
}

// Tells side a first, then side b. An exit pair carries the points of the last step in which it
// touched, as it has none in this one.
void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    for (int side = 0; side < 2; ++side) {
        if (!Present(pair.a) || !Present(pair.b)) return;
        Collider& self = side == 0 ? *pair.a : *pair.b;
        Collider& other = side == 0 ? *pair.b : *pair.a;
        const float sign = side == 0 ? 1.0f : -1.0f;
        const Collision collision = pair.trigger ? Collision{} : CollisionFor(pair, self, other, sign);
        for (const Ref<Behaviour>& receiver : Receivers(self)) {
            // The previous receiver may have removed either collider, and self and other are plain
            // references that must not be used after that.
            if (!Present(pair.a) || !Present(pair.b)) return;
            Behaviour* b = receiver.get();
            if (b && b->gameObject()->activeInHierarchy()) Notify(*b, pair, phase, other, collision);
        }
    }
}

Collision ContactTracker::CollisionFor(const Pair& pair, Collider& self, Collider& other, float sign) {
    Collision collision;
    Rigidbody* otherBody = other.attachedRigidbody();
    collision.collider = &other;
    collision.rigidbody = otherBody;
    GameObject* otherObject = otherBody ? otherBody->gameObject() : other.gameObject();
    collision.gameObject = otherObject;
    collision.transform = otherObject->transform();
    // Velocities from before the step, since the solver has already changed them by now. It is
    // other minus self: falling at (0, -5, 0) onto a static collider gives (0, 5, 0).
    collision.relativeVelocity = VelocityBeforeStep(other.proxy_.get()) - VelocityBeforeStep(self.proxy_.get());
    collision.contacts.reserve(pair.points.size());
    for (const Point& p : pair.points)
        collision.contacts.push_back(ContactPoint{p.position, p.normalTowardA * sign, &self, &other, p.separation});
    return collision;
}

void ContactTracker::Notify(Behaviour& receiver, const Pair& pair, Phase phase, Collider& other,
                            const Collision& collision) {
    if (pair.trigger) {
        if (phase == Phase::Enter)
            receiver.OnTriggerEnter(other);
        else if (phase == Phase::Stay)
            receiver.OnTriggerStay(other);
        else
            receiver.OnTriggerExit(other);
    } else {
        if (phase == Phase::Enter)
            receiver.OnCollisionEnter(collision);
        else if (phase == Phase::Stay)
            receiver.OnCollisionStay(collision);
        else
            receiver.OnCollisionExit(collision);
    }
}

}  // namespace engine::detail
