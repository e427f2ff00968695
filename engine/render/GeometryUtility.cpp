/*
 * Builds a camera's six inward planes and tests boxes against them. The box test packs planes into
 * vector lanes, four at a time, and rejects a box as soon as one group has a plane with the whole
 * box behind it.
 */
#include "engine/render/GeometryUtility.h"

#include <cstdint>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

GeometryUtility::Frustum GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const Transform& t = *camera.transform();
    const Vector3 pos = t.position(), f = t.forward(), r = t.right(), u = t.up();
    const float aspect = camera.aspect();
    Frustum planes;
    if (camera.orthographic) {
        // With size 5 and aspect 2 the side planes stand 10 units left and right of the camera.
        const float halfH = camera.orthographicSize, halfW = halfH * aspect;
        planes[0] = Plane(r, pos - r * halfW);
        planes[1] = Plane(-r, pos + r * halfW);
        planes[2] = Plane(u, pos - u * halfH);
        planes[3] = Plane(-u, pos + u * halfH);
    } else {
        const float tanV = Mathf::Tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad), tanH = tanV * aspect;
        // Side planes pass through the camera's position, with normals tilted forward. The left
        // edge direction f - r * tanH is perpendicular to r + f * tanH, since the products tanH
        // and -tanH cancel.
        planes[0] = Plane(r + f * tanH, pos);
        planes[1] = Plane(-r + f * tanH, pos);
        planes[2] = Plane(u + f * tanV, pos);
        planes[3] = Plane(-u + f * tanV, pos);
    }
    planes[4] = Plane(f, pos + f * camera.nearClipPlane);
    planes[5] = Plane(-f, pos + f * camera.farClipPlane);
    return planes;
}

namespace {

using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
using Bits = std::int32_t __attribute__((vector_size(4 * sizeof(float))));
// Checks the size only; the copies below also rely on the normal's x, y, z coming before the
// distance.
static_assert(sizeof(Plane) == sizeof(Lanes), "a plane is its normal and distance");

// Whether the box is outside any of four planes. Each lane adds the same terms in the same order as the plane
// by itself would (fabs differs from Mathf::Abs only in the sign of a zero, which cannot change the outcome).
bool OutsideAny(const Plane& a, const Plane& b, const Plane& c, const Plane& d, const Bounds& box) {
    Lanes rows[4];
    std::memcpy(&rows[0], &a, sizeof(Lanes));
    std::memcpy(&rows[1], &b, sizeof(Lanes));
    std::memcpy(&rows[2], &c, sizeof(Lanes));
    std::memcpy(&rows[3], &d, sizeof(Lanes));
    // The shuffles transpose the planes: xy01 holds a.x, b.x, a.y, b.y, and after the second round
    // nx holds the x of all four planes, with ny, nz and distance likewise.
    const Lanes xy01 = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
    const Lanes xy23 = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
    const Lanes zd01 = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);
    const Lanes zd23 = __builtin_shufflevector(rows[2], rows[3], 2, 6, 3, 7);
    const Lanes nx = __builtin_shufflevector(xy01, xy23, 0, 1, 4, 5);
    const Lanes ny = __builtin_shufflevector(xy01, xy23, 2, 3, 6, 7);
    const Lanes nz = __builtin_shufflevector(zd01, zd23, 0, 1, 4, 5);
    const Lanes distance = __builtin_shufflevector(zd01, zd23, 2, 3, 6, 7);
    // INT32_MAX has all bits but the sign set, so the mask yields absolute values.
    const Bits magnitude = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    const Lanes reachX = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(nx) & magnitude) * box.extents.x;
    const Lanes reachY = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(ny) & magnitude) * box.extents.y;
    const Lanes reachZ = reinterpret_cast<Lanes>(reinterpret_cast<Bits>(nz) & magnitude) * box.extents.z;
    // For normal (1, 0, 0) and distance 0, a box centred at x = -3 with extent 2 reaches -1 and is
    // outside; with extent 3 it reaches 0 and still counts as touching.
    const Lanes furthest =
        nx * box.center.x + ny * box.center.y + nz * box.center.z + distance + reachX + reachY + reachZ;
    const Bits outside = furthest < 0.0f;
    return (outside[0] | outside[1] | outside[2] | outside[3]) != 0;
}

}  // namespace

// Near and far are tested only if the side planes pass; the far plane is repeated to fill the
// spare lanes, which cannot alter the result.
bool GeometryUtility::TestPlanesAABB(const Frustum& planes, const Bounds& bounds) {
    // The corner furthest along a plane's normal decides: if even it is outside, the box is.
    return !OutsideAny(planes[0], planes[1], planes[2], planes[3], bounds) &&
           !OutsideAny(planes[4], planes[5], planes[5], planes[5], bounds);
}

}  // namespace engine
