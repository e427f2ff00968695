/*
 * Describes an axis-aligned box and answers containment, overlap, distance and ray queries on it.
 * Only the centre and half-size are stored; min, max and size are worked out on each call, and the
 * setters convert back. Growing the box goes through SetMinMax. The tests assume extents that are
 * not negative, which nothing here enforces.
 */
#pragma once
#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box by centre and half-size.
struct Bounds {
    // A default box is a single point at the origin if Vector3 starts at zero, not an empty box,
    // so encapsulating into it keeps that point inside.
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the extents.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
    // Expects min <= max on each axis; otherwise the extents turn negative. The extents are set
    // first because the centre is derived from them: 2..6 gives extents 2, then centre 4.
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    // Both new corners are computed before SetMinMax writes anything. A span of 0..2 taking in 5
    // becomes 0..5, so the centre moves as well.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    // Two opposite corners are enough, as they carry the extremes of all three axes.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    // Each face moves by half the amount: an x of 2 shifts both x faces out by 1. Negative amounts
    // shrink the box.
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // Faces inclusive.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Touching boxes intersect.
    constexpr bool Intersects(const Bounds& o) const {
        // Boxes overlap only if their spans overlap on all three axes; one gap separates them.
        const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // A point inside is its own closest point.
    constexpr Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
    // Is 0 for a point inside or on a face. Staying squared avoids a square root when distances
    // are only compared.
    constexpr float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
    // Slab test; distance is 0 from inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    // For callers that need only hit or miss.
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }

    constexpr bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    constexpr bool operator!=(const Bounds& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace engine
