#pragma once
#include <optional>

#include "engine/core/Time.h"

namespace game {

// One frame of a frame-rate label: adds the frame's rate to the running sum and, once `timeleft` has run out,
// gives the average over the interval and starts the next one.
template <class Count>
std::optional<float> SampleFrameRate(float& accum, Count& frames, float& timeleft, float updateInterval) {
    const float dt = engine::Time::deltaTime();
    // A frame that took no game time (time scale 0) has no rate to add.
    if (dt <= 0) return std::nullopt;
    timeleft -= dt;
    accum += engine::Time::timeScale() / dt;
    frames = frames + 1;
    if (timeleft > 0) return std::nullopt;
    const float average = accum / static_cast<float>(frames);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
    return average;
}

}  // namespace game
