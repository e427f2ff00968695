/*
 * Computes fill shapes, slice stops and ellipse outlines as plain numbers in the unit square,
 * without drawing or keeping state. For a radial fill, RadialSweep picks the pivot and angles,
 * RadialFill collects the angles where the outline needs a point, and EdgePoint projects each onto
 * the border of the square. Angles are in degrees, counter-clockwise from the positive x axis.
 */
#include "engine/backend/sdl_gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::window {
namespace {

constexpr float kSmoothStepDeg = 10.0f;

struct Sweep {
    Vector2 centre;
    float startDeg;
    float spanDeg;
};

// Where the sweep of each radial method starts (clockwise) and how far it goes at a full fill.
Sweep RadialSweep(Image::FillMethod method, int origin) {
    // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3.
    const auto k = static_cast<float>(((origin % 4) + 4) % 4);
    switch (method) {
        case Image::FillMethod::Radial90: {
            constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            return {corners[static_cast<int>(k)], 90.0f - 90.0f * k, 90.0f};
        }
        case Image::FillMethod::Radial180: {
            constexpr Vector2 edges[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
            return {edges[static_cast<int>(k)], 180.0f + 90.0f * k, 180.0f};
        }
        default: return {{0.5f, 0.5f}, 270.0f + 90.0f * k, 360.0f};
    }
}

// Where a ray from inside the unit square leaves it.
Vector2 EdgePoint(const Vector2& centre, float angleDeg) {
    const float radians = angleDeg * Mathf::Deg2Rad;
    const Vector2 direction(std::cos(radians), std::sin(radians));
    // Longer than any way out of the unit square, whose diagonal is about 1.41, so the first side
    // reached always replaces it.
    float reach = 4.0f;
    const float span[2] = {direction.x, direction.y};
    const float from[2] = {centre.x, centre.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to these sides never meets them. The tolerance matters for a pivot on the
        // border: at 180° the sine is a tiny rounding error, and if it pointed outward the reach
        // would shrink to 0 and the point would fall onto the pivot.
        if (std::abs(span[axis]) < 1e-6f) continue;
        const float bound = span[axis] > 0 ? 1.0f : 0.0f;
        reach = std::min(reach, (bound - from[axis]) / span[axis]);
    }
    return {Mathf::Clamp01(centre.x + direction.x * reach), Mathf::Clamp01(centre.y + direction.y * reach)};
}

}  // namespace

Rect UiGeometry::LinearFill(Image::FillMethod method, int origin, float amount) {
    const float fill = Mathf::Clamp01(amount);
    // Filling from the far side moves the start, not the size: a horizontal amount of 0.25 shows
    // 0.75 to 1 instead of 0 to 0.25.
    const bool fromFar = origin == 1;
    if (method == Image::FillMethod::Horizontal) return {fromFar ? 1.0f - fill : 0.0f, 0.0f, fill, 1.0f};
    return {0.0f, fromFar ? 1.0f - fill : 0.0f, 1.0f, fill};
}

std::vector<Vector2> UiGeometry::RadialFill(Image::FillMethod method, int origin, bool clockwise, float amount) {
    const float fill = Mathf::Clamp01(amount);
    if (fill <= 0.0f) return {};
    const Sweep sweep = RadialSweep(method, origin);
    // Clockwise turns toward smaller angles; the counter-clockwise sweep covers the same part from its other end.
    const float start = clockwise ? sweep.startDeg : sweep.startDeg - sweep.spanDeg;
    // Radial90 from origin 0 at amount 0.5 runs clockwise from 90° to 45°, or the other way from
    // 0° to 45°.
    const float span = sweep.spanDeg * fill * (clockwise ? -1.0f : 1.0f);
    const float low = std::min(start, start + span);
    const float high = std::max(start, start + span);
    std::vector<float> angles = {start, start + span};
    // Extra points along the way keep the fan smooth where callers bend it onto a round shape.
    for (float a = low + kSmoothStepDeg; a < high; a += kSmoothStepDeg) angles.push_back(a);
    // The square's corners bend the outline: each one inside the sweep becomes a point of the fan.
    constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& corner : corners) {
        const Vector2 toCorner = corner - sweep.centre;
        // A pivot that sits on a corner has no direction to it.
        if (toCorner.sqrMagnitude() < 1e-8f) continue;
        const float base = std::atan2(toCorner.y, toCorner.x) * Mathf::Rad2Deg;
        // atan2 answers within ±180°, while sweeps range from -270° to 540°, so each corner is
        // tried at several full turns. In a sweep from 540° down to 180° the corner at 45° is
        // found as 405°.
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = base + 360.0f * static_cast<float>(turn);
            if (a > low && a < high) angles.push_back(a);
        }
    }
    // The points were gathered out of order, and a fan needs them in sequence around its centre;
    // reversing makes a clockwise fan begin at its start angle.
    std::sort(angles.begin(), angles.end());
    if (clockwise) std::reverse(angles.begin(), angles.end());
    std::vector<Vector2> fan = {sweep.centre};
    for (const float angle : angles) fan.push_back(EdgePoint(sweep.centre, angle));
    return fan;
}

std::array<float, 4> UiGeometry::SliceStops(float size, float lowBorder, float highBorder) {
    if (size <= 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
    float low = std::max(lowBorder, 0.0f) / size;
    float high = std::max(highBorder, 0.0f) / size;
    // Size 10 with borders 8 and 12 gives 0.8 and 1.2, which shrink to 0.4 and 0.6. The inner
    // stops then coincide at 0.4 and the middle part vanishes.
    if (low + high > 1.0f) {
        const float squeeze = 1.0f / (low + high);
        low *= squeeze;
        high *= squeeze;
    }
    return {0.0f, low, 1.0f - high, 1.0f};
}

// Runs counter-clockwise from (1, 0.5) and does not repeat the first point, so a caller that wants
// a closed fan must add it again. Fewer than three segments are raised to three.
std::vector<Vector2> UiGeometry::Ellipse(int segments) {
    std::vector<Vector2> outline;
    const int count = std::max(segments, 3);
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        outline.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    return outline;
}

}  // namespace engine::window
