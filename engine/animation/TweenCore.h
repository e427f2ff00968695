#pragma once
#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Object.h"

namespace engine {

// The state of one tween, shared by the runner and the handles.
struct TweenCore {
    // Reads the start value; sets the value at an eased progress; sets the exact end value.
    std::function<void()> capture;
    std::function<void(float)> apply;
    std::function<void()> finish;
    std::function<void()> onComplete;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool started = false;
    bool ended = false;
    int createdFrame = -1;
    bool targeted = false;
    std::shared_ptr<Lifeline> target;

    bool targetGone() const { return targeted && !(target && target->alive); }
    // Sets the end value and runs the completion, once.
    void Complete();
};

}  // namespace engine
