#pragma once
// Ray and sphere casts with the engine's filtering; only for the physics module's sources.
#include <btBulletCollisionCommon.h>
#include <cstdint>
#include <vector>

namespace engine::detail {

struct ColliderProxy;
class HeightfieldShape;

// A segment from `from` to `to`; hits on colliders whose object's layer is outside the mask, on triggers, on
// `ignore` and on back faces are skipped, and so are convex shapes that contain `from`; with `staticOnly`, so is
// everything that a body moves.
struct RayQuery {
    btVector3 from;
    btVector3 to;
    std::uint32_t layerMask = ~std::uint32_t{0};
    const btCollisionObject* ignore = nullptr;
    bool staticOnly = false;

    // Grows the box to hold the segment.
    void Widen(btVector3& min, btVector3& max) const {
        min.setMin(from);
        min.setMin(to);
        max.setMax(from);
        max.setMax(to);
    }
};

struct RayContact {
    btVector3 point;
    btVector3 normal;
    float fraction = 1.0f;
    const btCollisionObject* object = nullptr;
    ColliderProxy* collider = nullptr;
};

bool CastRay(const btCollisionWorld& world, const RayQuery& query, RayContact& hit);
// Every hit, nearest first.
std::vector<RayContact> CastRayAll(const btCollisionWorld& world, const RayQuery& query);
// A sphere of the given radius swept along the segment; shapes it starts in are skipped.
bool CastSphere(const btCollisionWorld& world, float radius, const RayQuery& query, RayContact& hit);

// The objects whose boxes meet a region, from one broadphase query: short rays that all lie in it (a body's
// wheels) then each test only these instead of walking the broadphase each.
class NearbyObjects {
public:
    void Find(btCollisionWorld& world, const btVector3& min, const btVector3& max);
    // As CastRay, for a segment inside the region.
    bool CastRay(const RayQuery& query, RayContact& hit) const;

private:
    struct Nearby {
        btCollisionObject* object;
        const HeightfieldShape* field;  // set for a terrain, whose rays take the direct walk over its samples
    };
    std::vector<Nearby> objects_;
};

}  // namespace engine::detail
