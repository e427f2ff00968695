/*
 * Builds, blends and converts rotations held as quaternions, with angles in degrees at the
 * interface and radians inside. Euler and AngleAxis build on AxisRotation; LookRotation builds on
 * FromBasis, or on FromToRotation when the up vector fixes no roll. SlerpUnclamped hands nearly
 * equal inputs to LerpUnclamped, and RotateTowards turns an angle limit into a slerp fraction.
 * Zero directions and near-zero quaternions give identity instead of a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <ostream>

namespace engine {
namespace {

// Directions within about 0.08 degrees of parallel or opposite count as exactly so.
constexpr float kParallelDot = 1.0f - 1e-6f;
// Below this cos(pitch) the heading and roll axes coincide; the roll is folded into the heading.
constexpr float kGimbalCosine = 5e-4f;
// Above this dot the sine that slerp divides by gets small, and a normalized lerp is practically
// the same; it corresponds to rotations about 3.6 degrees apart.
constexpr float kSlerpLinearDot = 0.9995f;

// The axis must already be unit length. Half the angle goes in: 90 degrees about Y gives (0,
// 0.707, 0, 0.707).
Quaternion AxisRotation(const Vector3& unitAxis, float angleDeg) {
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

// Quaternion of the rotation whose matrix has the orthonormal columns right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // The trace is 4w² - 1. When it is not positive, the largest diagonal term picks the component
    // to solve first, which keeps the divisor s (four times that component) well away from zero. A
    // half turn about Y has trace -1 and takes the u.y branch: s = 4, y = 1, w = 0.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return Quaternion::Normalize(q);
}

// Corrects by one turn at most, which is enough for the -180 to 180 that atan2 yields: -90 becomes
// 270.
float WrapDegrees(float radians) {
    float degrees = radians * Mathf::Rad2Deg;
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle rounds up to exactly 360 in float.
    if (degrees >= 360.0f) degrees -= 360.0f;
    // Adding zero turns -0 into +0.
    return degrees + 0.0f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AxisRotation(Vector3::up, yDeg) * AxisRotation(Vector3::right, xDeg) * AxisRotation(Vector3::forward, zDeg);
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero) return identity;
    return AxisRotation(unit, angleDeg);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    // Up along the view (or zero): no roll to honour, take the shortest turn.
    if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
    // Up is recomputed from f and r because upwards need not be perpendicular to the view, and
    // FromBasis needs orthonormal columns.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d > kParallelDot) return identity;
    // Opposite directions leave the axis open, so any perpendicular one serves. Crossing with
    // right fails when a lies along X, hence the second try with up.
    if (d < -kParallelDot) {
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AxisRotation(axis.normalized(), 180.0f);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The sine and 1 + cosine of the full angle are in the ratio of the half angle's sine and
    // cosine, so normalizing is enough: at 90 degrees, lengths 1 and 1 become 0.707 each.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    // This is the squared length, so dividing the conjugate by it also inverts a non-unit
    // quaternion: w = 2 gives 2 / 4 = 0.5.
    const float norm = Dot(q, q);
    if (norm < 1e-20f) return identity;
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    // q and -q are the same rotation; flipping the end takes the shorter arc and keeps the cosine
    // non-negative for acos.
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    if (cosine > kSlerpLinearDot) return LerpUnclamped(a, end, t);
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sine;
    const float wb = std::sin(t * theta) / sine;
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                      a.w + (b.w * sign - a.w) * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero. With 90 degrees to go and a limit of
    // 30, t is 1/3; the cap at 1 stops overshoot.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // outside its domain. The dot is the cosine of half the angle, hence the doubling.
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > 1.0f - kEqualEpsilon ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float magnitude = std::sqrt(Dot(q, q));
    if (magnitude < 1e-10f) return identity;
    return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Matrix terms of Ry * Rx * Rz.
    const float sinPitch = Mathf::Clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // m10 and m11 are the roll's sine and cosine, each times cos(pitch), so their length is
    // cos(pitch). It is never negative, which limits pitch to -90 to 90.
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const float pitch = std::atan2(sinPitch, cosPitch);
    float heading = 0.0f;
    float roll = 0.0f;
    if (cosPitch > kGimbalCosine) {
        heading = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(m10, m11);
    } else {
        // With roll fixed at 0, the heading is read from the rotated X axis, which stays well
        // defined when forward points straight up or down.
        heading = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    return {WrapDegrees(pitch), WrapDegrees(heading), WrapDegrees(roll)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the sine of half the angle. Near 0 or 360 degrees it vanishes and the axis is
    // arbitrary.
    axis = s < 1e-6f ? Vector3::right : Vector3(q.x / s, q.y / s, q.z / s);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
