/*
 * Forwards static time calls to the clock of the current Runtime, looked up anew on each call.
 * Getters return a fallback when there is no Runtime, and setters then do nothing, so a value set
 * too early is lost.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The pointer leads into the Runtime, so it is used at once and not kept.
Clock* Write() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->clock() : nullptr;
}

const Clock* Read() { return Write(); }

}  // namespace

float Time::deltaTime() { return Read() ? Read()->deltaTime() : 0.0f; }
float Time::unscaledDeltaTime() { return Read() ? Read()->unscaledDeltaTime() : 0.0f; }
// The neutral value here is the clock's default step rather than 0, as timeScale() falls back to
// 1.
float Time::fixedDeltaTime() { return Read() ? Read()->fixedDeltaTime() : Clock::kDefaultFixedDeltaTime; }
float Time::timeScale() { return Read() ? Read()->timeScale() : 1.0f; }
float Time::maximumDeltaTime() { return Read() ? Read()->maximumDeltaTime() : Clock::kDefaultMaximumDeltaTime; }
// The clock's value is narrowed to float, which gets coarser as it grows: near 100000 neighbouring
// floats are about 0.008 apart.
float Time::time() { return Read() ? static_cast<float>(Read()->time()) : 0.0f; }
float Time::unscaledTime() { return Read() ? static_cast<float>(Read()->unscaledTime()) : 0.0f; }
float Time::fixedTime() { return Read() ? static_cast<float>(Read()->fixedTime()) : 0.0f; }
float Time::realtimeSinceStartup() { return Read() ? static_cast<float>(Read()->realtimeSinceStartup()) : 0.0f; }
int Time::frameCount() { return Read() ? Read()->frameCount() : 0; }

void Time::SetFixedDeltaTime(float value) {
    if (Clock* clock = Write()) clock->SetFixedDeltaTime(value);
}
void Time::SetTimeScale(float value) {
    if (Clock* clock = Write()) clock->SetTimeScale(value);
}
void Time::SetMaximumDeltaTime(float value) {
    if (Clock* clock = Write()) clock->SetMaximumDeltaTime(value);
}
void Time::SetRealClock(std::function<double()> clock) {
    if (Clock* c = Write()) c->SetRealClock(std::move(clock));
}

}  // namespace engine
