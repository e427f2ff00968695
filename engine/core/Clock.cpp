/*
 * Turns each frame's real time into three running times: unscaled, game and fixed. BeginFrame
 * comes first and moves game time on; BeginFixedStep is then called until it returns false, with
 * EndFixedStep after each step, since deltaTime() and time() give the fixed values in between.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Absorbs the rounding of summed float frame times so that an exact multiple of the step still steps.
constexpr double kStepTolerance = 1e-9;
}  // namespace

void Clock::BeginFrame(float realDt) {
    // A NaN would stay in the sums for good, and a negative time would run them backwards; both
    // count as an empty frame.
    if (!std::isfinite(realDt) || realDt < 0.0f) realDt = 0.0f;
    ++frameCount_;
    unscaledDeltaTime_ = realDt;
    unscaledTime_ += realDt;
    frameRealTime_ += realDt;
    // Clamped first, then scaled: a 0.5 s frame with a maximum of 1/3 and a scale of 2 gives about
    // 0.67 s, while unscaled time gets the full 0.5.
    deltaTime_ = std::min(realDt, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
}

bool Clock::BeginFixedStep() {
    // With a step of 0.02 and game time at 0.05, steps end at 0.02 and 0.04; 0.06 is too far, and
    // the remaining 0.01 counts towards the next frame.
    if (fixedTime_ + fixedDeltaTime_ > time_ + kStepTolerance) return false;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

void Clock::SetFixedDeltaTime(float value) {
    // Written as a negation so that NaN is refused too. A zero step would never bring fixed time
    // past game time, and the stepping loop would not end.
    if (!(value > 0.0f)) {
        Log::Warning("fixedDeltaTime must be positive; keeping " + std::to_string(fixedDeltaTime_));
        return;
    }
    fixedDeltaTime_ = value;
}

void Clock::SetTimeScale(float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Log::Warning("timeScale must be zero or positive; keeping " + std::to_string(timeScale_));
        return;
    }
    timeScale_ = value;
}

void Clock::SetMaximumDeltaTime(float value) {
    if (!(value > 0.0f)) {
        Log::Warning("maximumDeltaTime must be positive; keeping " + std::to_string(maximumDeltaTime_));
        return;
    }
    maximumDeltaTime_ = value;
}

double Clock::realtimeSinceStartup() const { return realClock_ ? realClock_() - realClockOrigin_ : frameRealTime_; }

void Clock::SetRealClock(std::function<double()> clock) {
    const double now = realtimeSinceStartup();
    realClock_ = std::move(clock);
    // Shifts the new clock to go on from the old reading: at 12 s, a clock that reads 1000 gets
    // the origin 988 and so reads 12 as well.
    if (realClock_) realClockOrigin_ = realClock_() - now;
}

}  // namespace engine
