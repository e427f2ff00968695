#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    // The rigid body the collider is attached to, if any.
    Ref<Rigidbody> rigidbody;

    // The rigid body's transform when there is one, else the collider's; null without a hit.
    Transform* transform() const;
};

}  // namespace engine
