#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class Runtime;

// The Bullet world of one Runtime (a Runtime service). Each fixed step, after the behaviours' FixedUpdate, it
// pushes transforms moved from outside into Bullet, updates the wheels, runs one Bullet step of exactly the
// fixed step, writes the bodies' poses back and then delivers trigger and collision callbacks.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current Runtime's world, made on first use; null (with a warning) when there is no Runtime.
    static PhysicsWorld* Current();

    // One physics step of dt seconds (the Runtime's fixed-step hook calls it).
    void Step(float dt);
    std::uint64_t stepCount() const;

    const Vector3& gravity() const;
    void SetGravity(const Vector3& value);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);

    // What touched the body's colliders in the last step, as its callbacks were told: one entry per pair of
    // colliders, its contact points' normals toward the body; overlaps of triggers included.
    std::vector<Collision> Touching(const Rigidbody& body) const;

    // Nearest hit along a ray; triggers, back faces and shapes around the origin are skipped.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit* hit);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask);
    // Nearest hit of a sphere swept along a ray; shapes the sphere starts in are skipped.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    RaycastHit* hit);

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    Bounds ColliderBounds(const Collider& collider) const;
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    // Moves the body's frame within its colliders, keeping the body where it is and as it moves.
    void CenterOfMassMoved(Rigidbody& body, const Vector3& from);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
