#pragma once
// A collider's state inside the Bullet world; only for the physics module's sources.
#include <btBulletCollisionCommon.h>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/physics/bullet/ShapeHolder.h"

namespace engine {
class Collider;
class PhysicsWorld;
}  // namespace engine

namespace engine::detail {

struct BodyProxy;

// Bullet objects carry one of these kinds in their user index and the proxy in their user pointer.
enum ProxyKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderProxy {
    ColliderProxy(PhysicsWorld& physicsWorld, Collider& collider) : world(&physicsWorld), owner(&collider) {}

    PhysicsWorld* world;
    Collider* owner;
    std::unique_ptr<ShapeHolder> shape;
    // A standalone Bullet object: a static collider, or a trigger (which follows its body, if it has one).
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    BodyProxy* body = nullptr;
    // Index among the body's compound children; -1 when not a child.
    int childIndex = -1;
    // Pose relative to the body's object (unscaled); valid while attached.
    btTransform localToBody = btTransform::getIdentity();
    std::uint64_t stamp = 0;
    std::uint64_t version = 0;
    Vector3 scale = Vector3::one;
    bool needsRebuild = true;
    bool wheel = false;  // a wheel collider: a query, never a Bullet object
    std::size_t slot = 0;
};

}  // namespace engine::detail
