#pragma once
#include <functional>

namespace engine {

// The current Runtime's clock. Inside FixedUpdate, deltaTime() is fixedDeltaTime() and time() is fixedTime().
// Without a Runtime everything reads 0.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float timeScale();
    static void SetTimeScale(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static void SetRealClock(std::function<double()> clock);
};

}  // namespace engine
