/*
 * Clips a ray against the box's three pairs of faces, and prints a box as centre and extents. The
 * part of the ray inside all pairs so far is kept as enter..exit, and the ray misses once that
 * range is empty.
 */
#include "engine/math/Bounds.h"

#include <ostream>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min(), hi = max();
    float enter = 0.0f;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing could give 0 / 0.
        if (direction == 0.0f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin) / direction;
        float t1 = (hi[axis] - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        // Starting enter at 0 rejects boxes behind the origin. From x = -3 along +1, a box
        // spanning -1..1 gives enter 2 and exit 4.
        enter = Mathf::Max(enter, t0);
        exit = Mathf::Min(exit, t1);
        if (enter > exit) return false;
    }
    // Measured in lengths of ray.direction; left unwritten on a miss.
    distance = enter;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine
