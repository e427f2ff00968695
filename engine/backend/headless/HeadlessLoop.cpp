/*
 * Runs a Runtime for a computed number of fixed steps, bracketing each frame with FrameStats when
 * that service exists, and checks for a quit request before each one.
 */
#include "engine/backend/headless/HeadlessLoop.h"

#include <cmath>

#include "engine/core/FrameStats.h"
#include "engine/core/Runtime.h"

namespace engine {

std::int64_t HeadlessLoop::FrameCount(float seconds, float dt) {
    // The negated tests also turn NaN into zero frames.
    if (!(dt > 0.0f) || !(seconds > 0.0f)) return 0;
    // A partial frame counts as a whole one, 2.5 becoming 3, but the small tolerance keeps a
    // quotient such as 6.0000001 at 6.
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(seconds) / dt - 1e-6));
}

std::int64_t HeadlessLoop::Run(Runtime& runtime, float seconds, float dt) {
    const std::int64_t frames = FrameCount(seconds, dt);
    FrameStats* stats = runtime.FindService<FrameStats>();
    std::int64_t run = 0;
    while (run < frames && !runtime.quitRequested()) {
        if (stats) stats->BeginFrame();
        runtime.Frame(dt);
        if (stats) stats->EndFrame();
        ++run;
    }
    return run;
}

}  // namespace engine
