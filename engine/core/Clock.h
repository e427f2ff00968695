#pragma once
#include <functional>

namespace engine {

// The Runtime's frame clock: game time from clamped and scaled real frame times, fixed steps from the
// scaled accumulator. Time reads it.
class Clock {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    void BeginFrame(float realDt);
    // True (and fixed time advanced) while a fixed step is due this frame.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Non-positive values are refused.
    void SetFixedDeltaTime(float value);
    float timeScale() const { return timeScale_; }
    // Negative values are refused.
    void SetTimeScale(float value);
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float value);

    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    double realtimeSinceStartup() const;
    int frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Replaces the real clock (seconds, any origin). By default the clock is the sum of the frames' real dt.
    void SetRealClock(std::function<double()> clock);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double frameRealTime_ = 0.0;
    double realClockOrigin_ = 0.0;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    std::function<double()> realClock_;
};

}  // namespace engine
