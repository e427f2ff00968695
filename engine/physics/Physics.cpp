/*
 * Forwards static calls to the world that PhysicsWorld::Current returns, looked up again on each
 * call, so no pointer outlives a change of Runtime. With no world, setters do nothing, gravity
 * reads as zero and queries report no hit. The Ray and Linecast forms reduce to the two basic
 * Raycast calls.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : Vector3::zero;
}

void Physics::SetGravity(const Vector3& value) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // The null hit pointer asks for a yes or no, and the world then skips filling in a RaycastHit.
    return world && world->Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // The hit is written on success only; after a miss it keeps whatever the caller had in it.
    return world && world->Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->RaycastAll(origin, direction, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask) {
    // The direction may have any length because the world normalises it; the distance carries the
    // segment's length. Two equal points give a distance of zero, which the world answers with no
    // hit.
    return Raycast(start, end - start, (end - start).magnitude(), layerMask);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask) {
    return Raycast(start, end - start, hit, (end - start).magnitude(), layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->SphereCast(origin, radius, direction, maxDistance, layerMask, &hit);
}

}  // namespace engine
