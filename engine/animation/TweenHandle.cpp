/*
 * Implements the handle's operations on a tween it refers to weakly, and the completion step it
 * shares with the runner. Each call locks the core first, so a handle that is empty or outlived
 * its tween is a no-op.
 */
#include "engine/animation/TweenHandle.h"

#include "engine/animation/TweenCore.h"
#include "engine/core/Object.h"

namespace engine {

void TweenCore::Complete() {
    if (ended) return;
    // Set before the callbacks run, so a completion that kills or completes its own tween again
    // returns at once.
    ended = true;
    if (targetGone()) return;
    // A tween completed during its delay has not read its start value yet; the getter still runs
    // before the end value is set.
    if (!started && capture) capture();
    if (finish) finish();
    if (onComplete) onComplete();
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto core = core_.lock()) core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto core = core_.lock()) core->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
    if (auto core = core_.lock()) core->realTime = realTime;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (auto core = core_.lock()) {
        core->targeted = target != nullptr;
        // The lifeline is shared, so it can still be asked whether the object is alive after the
        // object itself is gone. Null unbinds the tween.
        core->target = target ? target->lifeline() : nullptr;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto core = core_.lock();
    if (!core || core->ended) return;
    if (complete) {
        core->Complete();
    } else {
        core->ended = true;
    }
}

bool TweenHandle::isActive() const {
    auto core = core_.lock();
    return core && !core->ended && !core->targetGone();
}

}  // namespace engine
