#include "engine/render/GeometryUtility.h"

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
        const float halfH = camera.orthographicSize, halfW = halfH * aspect;
        planes[0] = Plane(r, pos - r * halfW);
        planes[1] = Plane(-r, pos + r * halfW);
        planes[2] = Plane(u, pos - u * halfH);
        planes[3] = Plane(-u, pos + u * halfH);
    } else {
        const float tanV = Mathf::Tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad), tanH = tanV * aspect;
        planes[0] = Plane(r + f * tanH, pos);
        planes[1] = Plane(-r + f * tanH, pos);
        planes[2] = Plane(u + f * tanV, pos);
        planes[3] = Plane(-u + f * tanV, pos);
    }
    planes[4] = Plane(f, pos + f * camera.nearClipPlane);
    planes[5] = Plane(-f, pos + f * camera.farClipPlane);
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const Frustum& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The corner furthest along the plane's normal decides: if even it is outside, the box is.
        const Vector3 reach{Mathf::Abs(p.normal.x) * bounds.extents.x, Mathf::Abs(p.normal.y) * bounds.extents.y,
                            Mathf::Abs(p.normal.z) * bounds.extents.z};
        if (p.GetDistanceToPoint(bounds.center) + reach.x + reach.y + reach.z < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
