#pragma once
#include <cstdint>

namespace engine {

class Runtime;

// Steps a Runtime without a window at a fixed real dt.
class HeadlessLoop {
public:
    static constexpr float kDefaultDt = 1.0f / 60.0f;

    // Runs frames until `seconds` of real time have passed or the game asks to quit; returns the frames run.
    static std::int64_t Run(Runtime& runtime, float seconds, float dt = kDefaultDt);
    // The frames that `seconds` take at `dt`; counted wide, since a long run holds more frames than an int.
    static std::int64_t FrameCount(float seconds, float dt);
};

}  // namespace engine
