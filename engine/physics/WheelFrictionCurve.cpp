#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/SameBits.h"

namespace engine {
namespace {

// R(V) ≈ a·u / (1 + b·u) with u = V / (2500·dt²) / 2500: the vehicle kit scales its values by 2500·dt² and its
// slope tables map value/2500 to this response.
constexpr float kKitStepFactor = 2500.0f;
constexpr float kKitSlopeUnit = 2500.0f;
constexpr float kForwardA = 28.3f, kForwardB = 0.41f;
constexpr float kSidewaysA = 28.6f, kSidewaysB = 0.78f;

// The Hermite segment's tangents: the start follows the line from the origin, the end is flat.
constexpr float kStartTangentScale = 0.9f;
constexpr float kEndTangentScale = 1.3f;
constexpr int kSolveIterations = 32;

struct Segment {
    float x0, y0, x1, y1;  // end points
    float t0x, t0y, t1x;   // tangents (the end tangent has no height)

    float X(float t) const {
        const float t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * x0 + (t3 - 2 * t2 + t) * t0x + (3 * t2 - 2 * t3) * x1 + (t3 - t2) * t1x;
    }
    float Y(float t) const {
        const float t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * t0y + (3 * t2 - 2 * t3) * y1;
    }
    // X rises with t for every curve these tangents allow, so bisection finds the parameter of a slip. A step
    // that moves neither end would do so again each time after: the ends are as close as floats get.
    float ParameterAt(float slip) const {
        float lo = 0.0f, hi = 1.0f;
        for (int i = 0; i < kSolveIterations; ++i) {
            const float mid = 0.5f * (lo + hi);
            float& end = X(mid) < slip ? lo : hi;
            if (end == mid) break;
            end = mid;
        }
        return 0.5f * (lo + hi);
    }
};

Segment MakeSegment(const WheelFrictionCurve& c, float dt, WheelFrictionCurve::Axis axis) {
    const float x0 = c.extremumSlip, x1 = c.asymptoteSlip;
    const float r0 = WheelFrictionCurve::Response(c.extremumValue, dt, axis);
    const float r1 = WheelFrictionCurve::Response(c.asymptoteValue, dt, axis);
    const float d = x1 - x0;
    const float startScale = (d / x1 + 1.0f) * kStartTangentScale;
    return {x0, r0 * x0, x1, r1 * x1, d * startScale, r0 * d * startScale, d * kEndTangentScale};
}

bool HasSegment(const WheelFrictionCurve& c) { return c.extremumSlip > 0.0f && c.asymptoteSlip > c.extremumSlip; }

}  // namespace

float WheelFrictionCurve::Response(float value, float fixedDeltaTime, Axis axis) {
    if (!(value > 0.0f) || !(fixedDeltaTime > 0.0f)) return 0.0f;
    const float u = value / (kKitStepFactor * fixedDeltaTime * fixedDeltaTime) / kKitSlopeUnit;
    const bool forward = axis == Axis::Forward;
    const float a = forward ? kForwardA : kSidewaysA, b = forward ? kForwardB : kSidewaysB;
    return a * u / (1.0f + b * u);
}

float WheelFrictionCurve::Evaluate(float slip, float fixedDeltaTime, Axis axis) const {
    const float s = std::fabs(slip);
    if (!(s > 0.0f)) return 0.0f;
    if (s <= extremumSlip) return Response(extremumValue, fixedDeltaTime, axis) * s;
    if (s >= asymptoteSlip || !HasSegment(*this)) return Response(asymptoteValue, fixedDeltaTime, axis) * s;
    const Segment seg = MakeSegment(*this, fixedDeltaTime, axis);
    return seg.Y(seg.ParameterAt(s));
}

float WheelFrictionCurve::Peak(float fixedDeltaTime, Axis axis) const {
    const float atExtremum = Response(extremumValue, fixedDeltaTime, axis) * std::max(extremumSlip, 0.0f);
    const float atAsymptote = Response(asymptoteValue, fixedDeltaTime, axis) * std::max(asymptoteSlip, 0.0f);
    float best = std::max(atExtremum, atAsymptote);
    if (!HasSegment(*this)) return best;
    // dY/dt = a·t² + b·t + c; an inner maximum sits where it falls through zero.
    const Segment seg = MakeSegment(*this, fixedDeltaTime, axis);
    const float a = 6 * seg.y0 + 3 * seg.t0y - 6 * seg.y1;
    const float b = -6 * seg.y0 - 4 * seg.t0y + 6 * seg.y1;
    const float c = seg.t0y;
    const auto consider = [&](float t) {
        if (t > 0.0f && t < 1.0f) best = std::max(best, seg.Y(t));
    };
    if (std::fabs(a) < 1e-12f) {
        if (std::fabs(b) > 1e-12f) consider(-c / b);
    } else {
        const float disc = b * b - 4 * a * c;
        if (disc >= 0.0f) {
            const float root = std::sqrt(disc);
            consider((-b + root) / (2 * a));
            consider((-b - root) / (2 * a));
        }
    }
    return best;
}

namespace {
using engine::SameBits;

// Compared bit for bit, so a cached value stands only for the very inputs it was found from.
bool SameBits(const WheelFrictionCurve& a, const WheelFrictionCurve& b) {
    return SameBits(a.extremumSlip, b.extremumSlip) && SameBits(a.extremumValue, b.extremumValue) &&
           SameBits(a.asymptoteSlip, b.asymptoteSlip) && SameBits(a.asymptoteValue, b.asymptoteValue) &&
           SameBits(a.stiffness, b.stiffness);
}
}  // namespace

float WheelFrictionPeak::Of(const WheelFrictionCurve& curve, float fixedDeltaTime, WheelFrictionCurve::Axis axis) {
    if (known_ && axis == axis_ && SameBits(fixedDeltaTime, fixedDeltaTime_) && SameBits(curve, curve_)) return peak_;
    curve_ = curve;
    fixedDeltaTime_ = fixedDeltaTime;
    axis_ = axis;
    peak_ = curve.Peak(fixedDeltaTime, axis);
    known_ = true;
    return peak_;
}

bool WheelFrictionCurve::IsFinite() const {
    return std::isfinite(extremumSlip) && std::isfinite(extremumValue) && std::isfinite(asymptoteSlip) &&
           std::isfinite(asymptoteValue) && std::isfinite(stiffness);
}

}  // namespace engine
