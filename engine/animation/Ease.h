#pragma once

namespace engine {

// Easing curves for tweens: progress 0..1 in, eased progress out (OutBack overshoots past 1 on the way).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InSine,
    OutSine,
    InOutSine
};

float EaseValue(Ease ease, float t);

}  // namespace engine
