#pragma once
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

// Frustum tests. Planes face inward, in the order left, right, bottom, top, near, far.
class GeometryUtility {
public:
    using Frustum = std::array<Plane, 6>;

    static Frustum CalculateFrustumPlanes(const Camera& camera);
    // True when the box is inside or crosses the frustum (conservative near the corners, as usual).
    static bool TestPlanesAABB(const Frustum& planes, const Bounds& bounds);
};

}  // namespace engine
