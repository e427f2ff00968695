#include "engine/physics/bullet/HeightfieldRay.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <cmath>
#include <cstddef>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/HeightfieldShape.h"

namespace engine::detail {
namespace {

// Bullet's: a ray shorter than this hits nothing, and one whose ground track is shorter goes straight down.
// Compared in double, as Bullet compares them.
constexpr double kShortest = 0.0001;
// Bullet's step parameter of an axis the ray never crosses.
constexpr float kNever = 9999999;

// Bullet's triangle ray test, reporting each hit as its world ray test does (normal turned into world space).
class TriangleRay {
public:
    TriangleRay(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                btCollisionWorld::RayResultCallback& callback)
        : from_(from),
          to_(to),
          flags_(callback.m_flags),
          hitFraction_(callback.m_closestHitFraction),
          object_(object),
          basis_(object.getWorldTransform().getBasis()),
          callback_(callback) {}

    void Test(const btVector3& vert0, const btVector3& vert1, const btVector3& vert2, int partId, int triangleIndex) {
        const btVector3 v10 = vert1 - vert0;
        const btVector3 v20 = vert2 - vert0;
        btVector3 normal = v10.cross(v20);
        const btScalar dist = vert0.dot(normal);
        const btScalar distA = normal.dot(from_) - dist;
        const btScalar distB = normal.dot(to_) - dist;
        if (distA * distB >= btScalar(0)) return;  // both ends on one side
        const bool back = distA <= btScalar(0);
        if ((flags_ & btTriangleRaycastCallback::kF_FilterBackfaces) != 0 && back) return;
        const btScalar distance = distA / (distA - distB);
        if (!(distance < hitFraction_)) return;
        // Inside the triangle, with a tolerance scaled to its size so a ray along an edge still hits.
        const btScalar tolerance = normal.length2() * btScalar(-0.0001);
        btVector3 point;
        point.setInterpolate3(from_, to_, distance);
        const btVector3 v0p = vert0 - point;
        const btVector3 v1p = vert1 - point;
        if (!(v0p.cross(v1p).dot(normal) >= tolerance)) return;
        const btVector3 v2p = vert2 - point;
        if (!(v1p.cross(v2p).dot(normal) >= tolerance)) return;
        if (!(v2p.cross(v0p).dot(normal) >= tolerance)) return;
        normal.normalize();
        const bool flip = (flags_ & btTriangleRaycastCallback::kF_KeepUnflippedNormal) == 0 && back;
        hitFraction_ = Report(flip ? -normal : normal, distance, partId, triangleIndex);
    }

private:
    btScalar Report(const btVector3& normal, btScalar fraction, int partId, int triangleIndex) {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = partId;
        info.m_triangleIndex = triangleIndex;
        btCollisionWorld::LocalRayResult result(&object_, &info, basis_ * normal, fraction);
        return callback_.addSingleResult(result, true);
    }

    btVector3 from_, to_;
    unsigned int flags_;
    btScalar hitFraction_;
    const btCollisionObject& object_;
    btMatrix3x3 basis_;
    btCollisionWorld::RayResultCallback& callback_;
};

// The field's cells in Bullet's grid units (cell corners on whole numbers, from 0) and its vertices in the
// shape's frame, as its getVertex places them.
class FieldCells {
public:
    explicit FieldCells(const HeightfieldShape& shape)
        : samples_(shape.samples()),
          perRow_(shape.resolution()),
          cells_(shape.resolution() - 1),
          corner_(-static_cast<btScalar>(cells_) / btScalar(2.0)),
          originHeight_(shape.localOrigin().y()),
          scaling_(shape.getLocalScaling()) {}

    // Both triangles of a cell, in Bullet's order and split, named by column and row.
    void Test(int x, int z, TriangleRay& ray) const {
        if (x < 0 || z < 0 || x >= cells_ || z >= cells_) return;
        const btVector3 near = Vertex(x, z), right = Vertex(x + 1, z);
        const btVector3 far = Vertex(x, z + 1), farRight = Vertex(x + 1, z + 1);
        ray.Test(near, far, right, x, z);
        ray.Test(right, far, farRight, x, z);
    }

private:
    btVector3 Vertex(int x, int z) const {
        const float height = samples_[static_cast<std::size_t>(z * perRow_ + x)];
        return btVector3(corner_ + x, height - originHeight_, corner_ + z) * scaling_;
    }

    const float* samples_;
    int perRow_;
    int cells_;
    btScalar corner_;
    btScalar originHeight_;
    btVector3 scaling_;
};

int Floor(btScalar v) { return static_cast<int>(std::floor(v)); }

// Where a walk along one axis first crosses a grid line, and how far apart its crossings lie, in units of the
// ray's ground track.
struct Lane {
    int step;
    btScalar delta;
    btScalar cross;

    Lane(btScalar begin, btScalar direction)
        : step(direction > 0   ? 1
               : direction < 0 ? -1
                               : 0),
          delta(step != 0 ? 1.f / btFabs(direction) : kNever),
          cross(step == 0   ? kNever
                : step == 1 ? (std::ceil(begin) - begin) * delta
                            : (begin - std::floor(begin)) * delta) {}
};

// Bullet's grid walk: every cell under the ray's ground track, from its start to its end.
void WalkCells(const btVector3& begin, const btVector3& end, const FieldCells& field, TriangleRay& ray) {
    if (static_cast<double>(begin.distance(end)) < kShortest) return;
    btScalar directionX = end.x() - begin.x();
    btScalar directionZ = end.z() - begin.z();
    const btScalar flat = btSqrt(directionX * directionX + directionZ * directionZ);
    if (static_cast<double>(flat) < kShortest) {
        directionX = 0;
        directionZ = 0;
    } else {
        directionX /= flat;
        directionZ /= flat;
    }
    Lane laneX(begin.x(), directionX), laneZ(begin.z(), directionZ);
    int x = Floor(begin.x()), z = Floor(begin.z());
    // A start on a grid line: the cell behind it is not on the way.
    if (laneX.cross == 0) {
        laneX.cross += laneX.delta;
        if (laneX.step == -1) --x;
    }
    if (laneZ.cross == 0) {
        laneZ.cross += laneZ.delta;
        if (laneZ.step == -1) --z;
    }
    for (;;) {
        const int cellX = x, cellZ = z;
        btScalar param;
        if (laneX.cross < laneZ.cross) {
            x += laneX.step;
            param = laneX.cross;
            laneX.cross += laneX.delta;
        } else {
            z += laneZ.step;
            param = laneZ.cross;
            laneZ.cross += laneZ.delta;
        }
        field.Test(cellX, cellZ, ray);
        if (param > flat) return;
    }
}

}  // namespace

void RayTestHeightfield(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                        const HeightfieldShape& shape, btCollisionWorld::RayResultCallback& callback) {
    const btTransform toShape = object.getWorldTransform().inverse();
    const btVector3 localFrom = toShape * from;
    const btVector3 localTo = toShape * to;
    // Bullet's walk would never end on a ray that is not a number.
    if (!IsFinite(localFrom) || !IsFinite(localTo)) return;
    TriangleRay ray(localFrom, localTo, object, callback);
    const FieldCells field(shape);

    btVector3 begin = localFrom / shape.getLocalScaling();
    btVector3 end = localTo / shape.getLocalScaling();
    begin += shape.localOrigin();
    end += shape.localOrigin();
    const int beginX = Floor(begin.x()), beginZ = Floor(begin.z());
    if (beginX == Floor(end.x()) && beginZ == Floor(end.z())) {
        field.Test(beginX, beginZ, ray);  // most rays stay in one cell: a wheel's points nearly straight down
        return;
    }
    WalkCells(begin, end, field, ray);
}

}  // namespace engine::detail
