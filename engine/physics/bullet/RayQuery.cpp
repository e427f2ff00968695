/*
 * Runs ray and sphere casts through Bullet and keeps the hits that the engine's filter lets
 * through. Wanted turns objects away before their shapes are tested; Accept checks the layer once
 * a hit tells which collider was struck. When only the closest hit is sought, an accepted one
 * shrinks m_closestHitFraction, by which farther ones are then ignored. NearbyObjects needs Find
 * before CastRay, and holds bare object pointers that must still be in the world when the rays are
 * cast.
 */
#include "engine/physics/bullet/RayQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/HeightfieldRay.h"
#include "engine/physics/bullet/HeightfieldShape.h"
#include "engine/physics/bullet/ProxyLookup.h"

namespace engine::detail {
namespace {

bool IsTrigger(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// The layer can't be tested here: a body may carry several colliders on different layers, and
// which one is struck is known only from the hit.
bool Wanted(const btCollisionObject* o, const RayQuery& q) {
    return o != q.ignore && !IsTrigger(o) && (!q.staticOnly || o->isStaticObject());
}

ColliderProxy* Accept(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info, const RayQuery& q) {
    const int partId = info ? info->m_shapePart : -1;
    const int index = info ? info->m_triangleIndex : -1;
    ColliderProxy* c = ColliderOf(o, partId, index);
    if (!c) return nullptr;
    const int layer = c->owner->gameObject()->layer;
    // The range check comes first because shifting a 32-bit mask by a negative count or by 32 and
    // more is undefined. With mask 8, layer 3 gives 8 >> 3 = 1 and passes; layer 2 gives 2, whose
    // low bit is 0.
    if (layer < 0 || layer >= 32 || ((q.layerMask >> layer) & 1u) == 0) return nullptr;
    return c;
}

btVector3 WorldNormal(const btCollisionObject* o, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : o->getWorldTransform().getBasis() * normal;
}

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const RayQuery& query, bool all) : query_(query), all_(all) {
        // Bullet's default convex ray test is off by centimetres on large boxes.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(static_cast<const btCollisionObject*>(proxy->m_clientObject), query_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (!all_ && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        ColliderProxy* c = Accept(r.m_collisionObject, r.m_localShapeInfo, query_);
        // Leaving the fraction alone keeps the ray open behind a refused collider: one refused at
        // 0.2 doesn't hide another at 0.6.
        if (!c) return m_closestHitFraction;
        RayContact hit;
        hit.fraction = static_cast<float>(r.m_hitFraction);
        hit.point = query_.from.lerp(query_.to, r.m_hitFraction);
        hit.normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace).normalized();
        hit.object = r.m_collisionObject;
        hit.collider = c;
        // hasHit() looks at this base-class field, so Closest depends on it being set.
        m_collisionObject = r.m_collisionObject;
        if (all_) {
            hits.push_back(hit);
            // The fraction stays at 1, so farther hits keep being reported and one object can add
            // several.
            return m_closestHitFraction;
        }
        closest = hit;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    // The hit found when looking for the closest only.
    bool Closest(RayContact& hit) const {
        if (!hasHit()) return false;
        hit = closest;
        return true;
    }

    std::vector<RayContact> hits;  // every hit, when asked for all
    RayContact closest;

private:
    const RayQuery& query_;
    bool all_;
};

class SphereCollector : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SphereCollector(const RayQuery& query) : query_(query) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(static_cast<const btCollisionObject*>(proxy->m_clientObject), query_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // A fraction of 0 means the sphere already overlaps the shape at its start; dropping it
        // leaves the limit as it was, so shapes farther along can still be hit.
        if (r.m_hitFraction <= 0 || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        ColliderProxy* c = Accept(r.m_hitCollisionObject, r.m_localShapeInfo, query_);
        if (!c) return m_closestHitFraction;
        best.fraction = static_cast<float>(r.m_hitFraction);
        // Despite the field's name, Bullet gives this point in world space, so unlike the normal
        // it needs no turning.
        best.point = r.m_hitPointLocal;
        best.normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace).normalized();
        best.object = r.m_hitCollisionObject;
        best.collider = c;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    RayContact best;

private:
    const RayQuery& query_;
};

}  // namespace

bool CastRay(const btCollisionWorld& world, const RayQuery& query, RayContact& hit) {
    RayCollector collector(query, false);
    world.rayTest(query.from, query.to, collector);
    return collector.Closest(hit);
}

std::vector<RayContact> CastRayAll(const btCollisionWorld& world, const RayQuery& query) {
    RayCollector collector(query, true);
    world.rayTest(query.from, query.to, collector);
    // Bullet doesn't report hits sorted by distance; those at equal fractions keep the order they
    // came in.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RayContact& a, const RayContact& b) { return a.fraction < b.fraction; });
    // hits is a member, so a plain return would copy it.
    return std::move(collector.hits);
}

void NearbyObjects::Find(btCollisionWorld& world, const btVector3& min, const btVector3& max) {
    struct Collect : btBroadphaseAabbCallback {
        explicit Collect(std::vector<Nearby>& into) : objects(into) {}
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            const btCollisionShape* shape = object->getCollisionShape();
            // Exactly the engine's terrain shape; anything else takes Bullet's own path.
            objects.push_back({object, shape ? HeightfieldShape::Of(shape) : nullptr});
            return true;
        }
        std::vector<Nearby>& objects;
    };
    objects_.clear();
    Collect collect(objects_);
    world.getBroadphase()->aabbTest(min, max, collect);
}

bool NearbyObjects::CastRay(const RayQuery& query, RayContact& hit) const {
    RayCollector collector(query, false);
    const btTransform from(btQuaternion::getIdentity(), query.from);
    const btTransform to(btQuaternion::getIdentity(), query.to);
    btVector3 rayMin = query.from, rayMax = query.from;
    query.Widen(rayMin, rayMax);
    for (const Nearby& nearby : objects_) {
        // Nothing can beat a hit at the very start, since the collector drops fractions equal to
        // its best.
        if (collector.m_closestHitFraction == 0.0f) break;
        btCollisionObject* object = nearby.object;
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // The list covers the whole region, so a single ray still checks its own box against the
        // object's.
        if (!TestAabbAgainstAabb2(rayMin, rayMax, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        // rayTestSingle doesn't ask the callback's filter as rayTest does, so it must be asked
        // here.
        if (!collector.needsCollision(object->getBroadphaseHandle())) continue;
        if (nearby.field) {
            RayTestHeightfield(query.from, query.to, *object, *nearby.field, collector);
            continue;
        }
        btCollisionWorld::rayTestSingle(from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                        collector);
    }
    return collector.Closest(hit);
}

bool CastSphere(const btCollisionWorld& world, float radius, const RayQuery& query, RayContact& hit) {
    if (query.from == query.to) return false;
    const btSphereShape sphere(radius);
    SphereCollector collector(query);
    world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), query.from),
                          btTransform(btQuaternion::getIdentity(), query.to), collector);
    // The collider is set only by an accepted hit; on a miss the caller's hit stays untouched.
    if (!collector.best.collider) return false;
    hit = collector.best;
    return true;
}

}  // namespace engine::detail
