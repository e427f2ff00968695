#pragma once
// A rigid body's state inside the Bullet world; only for the physics module's sources.
#include <btBulletDynamicsCommon.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

struct ColliderProxy;

struct BodyProxy {
    BodyProxy(PhysicsWorld& physicsWorld, Rigidbody& rigidbody) : world(&physicsWorld), owner(&rigidbody) {}

    PhysicsWorld* world;
    Rigidbody* owner;
    btCompoundShape compound{false};
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    // Solid colliders in compound-child order, triggers that follow the body, and its wheels.
    std::vector<ColliderProxy*> solids;
    std::vector<ColliderProxy*> triggers;
    std::vector<WheelCollider*> wheels;
    // Every collider attached, shapeless ones and wheels included.
    std::vector<ColliderProxy*> attached;
    std::uint64_t stamp = 0;
    bool needsRebuild = true;
    Vector3 velocityBeforeStep = Vector3::zero;
    // A body without wheels that moves further than this in one step is swept from where the step began (zero:
    // never), and where the step began.
    btScalar sweepRadius = 0;
    btVector3 stepStart{0, 0, 0};
    std::size_t slot = 0;
    // The inverse of the body's frame about its centre of mass, and the centre it was made for.
    btTransform frameInverse = btTransform::getIdentity();
    Vector3 frameCenter = Vector3::zero;
    bool frameInverseKnown = false;
};

}  // namespace engine::detail
