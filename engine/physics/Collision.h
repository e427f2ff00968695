#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points toward the body that receives the collision.
    Vector3 normal;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
    // Negative while the shapes overlap.
    float separation = 0.0f;
};

// What a behaviour learns about a contact with another collider; "other" is always the far side.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    // The other rigid body's object and transform when there is a body, else the other collider's.
    Ref<GameObject> gameObject;
    Ref<Transform> transform;
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus this side's, taken before the step.
    Vector3 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
