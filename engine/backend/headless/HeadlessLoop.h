#pragma once

namespace engine {

class Runtime;

// Steps a Runtime without a window at a fixed real dt.
class HeadlessLoop {
public:
    static constexpr float kDefaultDt = 1.0f / 60.0f;

    // Runs frames until `seconds` of real time have passed or the game asks to quit; returns the frames run.
    static int Run(Runtime& runtime, float seconds, float dt = kDefaultDt);
};

}  // namespace engine
