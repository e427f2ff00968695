/*
 * Converts between a tyre curve's slope parameter and its friction value through 50-entry tables,
 * and finds the top of the curve that joins the grip point to the sliding point. GetPeakValue
 * takes both end values from a table and hands them to GetSpLineMax, which samples the segment.
 * The drawing functions pass the same two points to the canvas. Nothing here keeps state between
 * calls.
 */
#include "game/vehicle/kit/CarWheelFriction.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "game/vehicle/kit/CarFrictionCurve.h"
#include "game/vehicle/kit/debug/GUICanvas.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Vector2;

// Entry i of a table belongs to slope 50 × (i + 1), so the 50 entries span slopes 50 to 2500.
constexpr float kSlopeStep = 50.0f;
constexpr float kSamplesPerSlip = 10.0f;
constexpr int kMinSamples = 10;
// Keeps a far-fetched range from overflowing the sample count.
constexpr float kMaxSamples = 100000.0f;

// Interpolates linearly, with an implied zero at slope 0 and the last entry held above 2500. Slope
// 75 on MCforward gives 0.561 + 25 × (1.114 − 0.561) / 50 = 0.8375.
float Ratio(const CarWheelFriction::Table& C, float s) {
    constexpr int n = CarWheelFriction::kTableSize;
    if (s <= kSlopeStep) return C[0] * s / kSlopeStep;
    if (s >= kSlopeStep * n) return C[n - 1];
    // The two returns above keep i within 1 … 49, so both neighbours exist.
    const int i = static_cast<int>(s / kSlopeStep);
    return C[i - 1] + (s - kSlopeStep * static_cast<float>(i)) * (C[i] - C[i - 1]) / kSlopeStep;
}

}  // namespace

// clang-format off
const CarWheelFriction::Table CarWheelFriction::MCforward = {
    0.561f,  1.114f,  1.659f,  2.195f,  2.724f,  3.246f,  3.759f,  4.266f,  4.765f,  5.257f,
    5.741f,  6.219f,  6.69f,   7.154f,  7.611f,  8.062f,  8.506f,  8.944f,  9.376f,  9.801f,
    10.223f, 10.636f, 11.044f, 11.443f, 11.839f, 12.229f, 12.614f, 12.99f,  13.363f, 13.731f,
    14.095f, 14.452f, 14.805f, 15.153f, 15.496f, 15.834f, 16.167f, 16.495f, 16.819f, 17.138f,
    17.453f, 17.772f, 18.078f, 18.38f,  18.667f, 18.97f,  19.26f,  19.545f, 19.826f, 20.103f};

// Entries must rise strictly in both tables: GetSlope bisects them and divides by the difference
// of neighbours.
const CarWheelFriction::Table CarWheelFriction::MCsideways = {
    0.555f,  1.095f,  1.622f,  2.135f,  2.636f,  3.124f,  3.6f,    4.06f,   4.513f,  4.951f,
    5.382f,  5.793f,  6.199f,  6.602f,  7.002f,  7.348f,  7.723f,  8.096f,  8.419f,  8.782f,
    9.101f,  9.403f,  9.779f,  10.026f, 10.322f, 10.695f, 10.921f, 11.157f, 11.465f, 11.807f,
    12.005f, 12.202f, 12.44f,  12.741f, 13.06f,  13.234f, 13.394f, 13.57f,  13.78f,  14.033f,
    14.333f, 14.567f, 14.707f, 14.835f, 14.969f, 15.119f, 15.291f, 15.489f, 15.714f, 15.966f};
// clang-format on

float CarWheelFriction::GetValue(const Table& C, float Slope, float Slip) { return Ratio(C, Slope) * Slip; }

float CarWheelFriction::GetSlope(const Table& C, float Slip, float Value) {
    constexpr int n = kTableSize;
    const float r = Value / Slip;
    // A ratio that is not a number would leave the search below the table's first entry.
    if (std::isnan(r)) return 0.0f;
    if (r <= C[0]) return kSlopeStep * Mathf::InverseLerp(0.0f, C[0], r);
    if (r >= C[n - 1]) return kSlopeStep * n;
    // Throughout the search C[lo] < r <= C[hi]; the returns above make lo end at 0 or more and hi
    // at n − 1 or less.
    int lo = -1, hi = n;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (C[mid] < r)
            lo = mid;
        else
            hi = mid;
    }
    return kSlopeStep * static_cast<float>(lo + 1) +
           (r - C[lo]) * kSlopeStep * static_cast<float>(hi - lo) / (C[hi] - C[lo]);
}

int CarWheelFriction::GetSpLineSamples(float Slip0, float Slip1) {
    const float d = Slip1 - Slip0;
    // Capped while still a float, because converting a value too big for int is undefined.
    const float wanted = std::fmin(std::floor(d * kSamplesPerSlip), kMaxSamples);
    const int n = wanted > static_cast<float>(kMinSamples) ? static_cast<int>(wanted) : kMinSamples;
    // One more point than intervals: a slip distance of 2 gives 20 intervals and 21 points, a
    // distance of 0.5 the least 10 and 11.
    return n + 1;
}

Vector2 CarWheelFriction::GetSpLineMax(float Slip0, float Value0, float Slip1, float Value1) {
    const float d = Slip1 - Slip0;
    const Vector2 p0(Slip0, Value0), p1(Slip1, Value1);
    // The start tangent continues the line from the origin through the grip point, so Slip0 must
    // not be zero. The end tangent is level.
    const Vector2 t0 = Vector2(d, Value0 / Slip0 * Slip1 - Value0) * ((d / (d + 1.0f) + 1.0f) * MCt0);
    const Vector2 t1 = Vector2(d, 0.0f) * MCt1;
    const int n = GetSpLineSamples(Slip0, Slip1) - 1;
    Vector2 best(0.0f, -std::numeric_limits<float>::infinity());
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float t2 = t * t, t3 = t2 * t;
        const Vector2 p = p0 * (2 * t3 - 3 * t2 + 1) + p1 * (3 * t2 - 2 * t3) + t0 * (t3 - 2 * t2 + t) + t1 * (t3 - t2);
        // Stops at the first drop, so the result is a sampled point, and a curve that falls at
        // once returns its start.
        if (p.y < best.y) return best;
        best = p;
    }
    return best;
}

Vector2 CarWheelFriction::GetPeakValue(const Table& C, float grip, float gripRange, float drift) {
    return GetSpLineMax(1.0f, GetValue(C, grip, 1.0f), gripRange + 1.0f, GetValue(C, drift, gripRange + 1.0f));
}

void CarWheelFriction::DrawFrictionCurve(GUICanvas& canvas, const Table& C, const CarFrictionCurve& curve,
                                         const engine::Color& color) {
    DrawScaledFrictionCurve(canvas, C, curve, 1.0f, color);
}

void CarWheelFriction::DrawScaledFrictionCurve(GUICanvas& canvas, const Table& C, const CarFrictionCurve& curve,
                                               float scale, const engine::Color& color) {
    const float slip0 = scale, slip1 = (curve.gripRange + 1.0f) * scale;
    // Values grow in step with slip, so scaling moves each point along its own line through the
    // origin.
    canvas.FrictionCurve(slip0, GetValue(C, std::max(curve.grip, curve.drift), slip0), slip1,
                         GetValue(C, curve.drift, slip1), curve.driftSlope, color);
}

}  // namespace game
