/*
 * Records which bodies a carrier holds and where, then puts them back after the carrier has moved.
 * The constructor gathers the pieces from the current world's contacts and stores their poses in
 * the carrier's frame, so it must run before the move and Follow after it. Follow also gives each
 * piece the velocity it would have if fixed to the carrier.
 */
#include "engine/physics/CarriedLoad.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A contact whose normal leans less than 60° from straight down onto the holder holds the other body up.
constexpr float kRestingCos = 0.5f;

// Normals point towards the holder, so a body lying flat on top gives -1 and one touching the side
// about 0, which does not count.
bool RestsOn(const Collision& contact, const Vector3& up) {
    return std::any_of(contact.contacts.begin(), contact.contacts.end(),
                       [&](const ContactPoint& p) { return Vector3::Dot(p.normal, up) < -kRestingCos; });
}

}  // namespace

CarriedLoad::CarriedLoad(Rigidbody* carrier) : carrier_(carrier) {
    if (!carrier) return;
    Gather(*carrier, carrier->transform()->up());
    const Transform& frame = *carrier->transform();
    // Undoing the carrier's rotation makes the stored poses independent of where it later stands.
    const Quaternion back = Quaternion::Inverse(frame.rotation());
    for (Piece& piece : pieces_) {
        const Transform& at = *piece.body->transform();
        piece.position = back * (at.position() - frame.position());
        piece.rotation = back * at.rotation();
    }
}

bool CarriedLoad::Holds(const Rigidbody& body) const {
    return &body == carrier_.get() ||
           std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.body == &body; });
}

// Breadth first from the carrier: each piece found is asked in turn what rests on it.
void CarriedLoad::Gather(const Rigidbody& holder, const Vector3& up) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    // Index 0 is the holder and index n is piece n - 1. The list grows during the loop, so its
    // size is read afresh after each body.
    for (std::size_t next = 0;; ++next) {
        const Rigidbody& current = next == 0 ? holder : *pieces_[next - 1].body;
        for (const Collision& contact : world->Touching(current)) {
            Rigidbody* other = contact.rigidbody.get();
            // Holds keeps out the carrier and pieces already found; without it two touching bodies
            // could add each other forever.
            if (!other || other->isKinematic() || Holds(*other) || contact.collider->isTrigger()) continue;
            const bool inside = contact.contacts.front().thisCollider->isTrigger();
            // The pose is only a placeholder until the constructor fills it in.
            if (inside || RestsOn(contact, up)) pieces_.push_back({other, Vector3::zero, Quaternion::identity});
        }
        if (next >= pieces_.size()) return;
    }
}

void CarriedLoad::Follow() const {
    const Rigidbody* carrier = carrier_.get();
    if (!carrier) return;
    const Transform& frame = *carrier->transform();
    const Vector3 spin = carrier->angularVelocity();
    const Vector3 centre = carrier->worldCenterOfMass();
    for (const Piece& piece : pieces_) {
        Rigidbody* body = piece.body.get();
        if (!body) continue;
        const Vector3 position = frame.position() + frame.rotation() * piece.position;
        body->transform()->SetPositionAndRotation(position, frame.rotation() * piece.rotation);
        // Adds the speed due to turning: spin (0, 2, 0) at offset (1, 0, 0) contributes (0, 0,
        // -2).
        body->SetVelocity(carrier->velocity() + Vector3::Cross(spin, position - centre));
        body->SetAngularVelocity(spin);
    }
}

}  // namespace engine
