#pragma once

namespace engine {

// One tyre curve of a wheel collider. A value V becomes a tyre response R(V) (see Response); the response
// height H(|slip|) rises as R(extremumValue)·|slip| up to the extremum slip, follows a Hermite segment to
// (asymptoteSlip, R(asymptoteValue)·asymptoteSlip) and goes on as R(asymptoteValue)·|slip|. The wheel's force is
// H × stiffness × load / 9.81. Plain data: what is set reads back unchanged.
struct WheelFrictionCurve {
    enum class Axis { Forward, Sideways };

    float extremumSlip = 1.0f;
    float extremumValue = 1000.0f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 500.0f;
    float stiffness = 1.0f;

    // H(|slip|) at a physics step of fixedDeltaTime seconds; slips in m/s. Stiffness is not applied.
    float Evaluate(float slip, float fixedDeltaTime, Axis axis) const;
    // The highest H up to the asymptote slip: what the tyre gives at its grip point.
    float Peak(float fixedDeltaTime, Axis axis) const;
    // The tyre response R of a curve value, for the given step; 0 for values at or below 0.
    static float Response(float value, float fixedDeltaTime, Axis axis);
    // True when every field is a finite number.
    bool IsFinite() const;
};

// A curve's Peak, kept and found again only when the curve, the step or the axis is not the last call's: a
// wheel asks it every step with settings that seldom change.
class WheelFrictionPeak {
public:
    float Of(const WheelFrictionCurve& curve, float fixedDeltaTime, WheelFrictionCurve::Axis axis);

private:
    WheelFrictionCurve curve_;
    float fixedDeltaTime_ = 0.0f;
    WheelFrictionCurve::Axis axis_ = WheelFrictionCurve::Axis::Forward;
    float peak_ = 0.0f;
    bool known_ = false;
};

}  // namespace engine
