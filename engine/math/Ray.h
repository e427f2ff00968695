/*
 * Pairs an origin with a direction the constructor normalizes, so GetPoint takes a true distance:
 * from (1, 0, 0) toward (0, 0, 5), distance 2 gives (1, 0, 2).
 */
#pragma once
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

// A half-line; the direction is kept normalized.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& out, const Ray& r);

}  // namespace engine
