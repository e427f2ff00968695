#pragma once
#include <string>

#include "engine/backend/sdl_gl/Window.h"

namespace engine::window {

struct WindowOptions {
    WindowSettings window;
    // Written after `screenshotAfter` seconds of unscaled game time; the run then ends.
    std::string screenshotPath;
    float screenshotAfter = 0.0f;
    // Above 0: every frame advances by this instead of the measured real time, and frames are not paced
    // (tests and benchmarks, so their pictures do not depend on the machine's speed).
    float fixedDt = 0.0f;
    bool audio = true;
};

}  // namespace engine::window
