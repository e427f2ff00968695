#include "engine/backend/headless/HeadlessLoop.h"

#include <cmath>

#include "engine/core/FrameStats.h"
#include "engine/core/Runtime.h"

namespace engine {

int HeadlessLoop::Run(Runtime& runtime, float seconds, float dt) {
    if (!(dt > 0.0f) || !(seconds > 0.0f)) return 0;
    const int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / dt - 1e-6));
    FrameStats* stats = runtime.FindService<FrameStats>();
    int run = 0;
    while (run < frames && !runtime.quitRequested()) {
        if (stats) stats->BeginFrame();
        runtime.Frame(dt);
        if (stats) stats->EndFrame();
        ++run;
    }
    return run;
}

}  // namespace engine
