/*
 * Owns the running tweens and steps them from the afterLateUpdate hook. Killing or completing a
 * tween only marks it as ended; Tick removes marked entries at its end, so the queries filter them
 * out until then. Loops that can run user callbacks walk a copy of the list, since those callbacks
 * may add tweens.
 */
#include "engine/animation/TweenRunner.h"

#include <algorithm>

#include "engine/animation/TweenCore.h"
#include "engine/core/HookOrder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

TweenRunner::TweenRunner(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.hooks.afterLateUpdate.Add([this] { Tick(); }, HookOrder::kTweens);
}

TweenRunner::~TweenRunner() { runtime_.hooks.afterLateUpdate.Remove(hookId_); }

std::shared_ptr<TweenCore> TweenRunner::Add() {
    // The list holds the owning reference that keeps the tween alive once the caller has turned
    // its own into a weak handle.
    auto core = std::make_shared<TweenCore>();
    // Made during a frame: that frame's tick leaves it alone.
    core->createdFrame = runtime_.inFrame() ? Time::frameCount() : -1;
    tweens_.push_back(core);
    return core;
}

void TweenRunner::Tick() {
    const int frame = Time::frameCount();
    // Completions may start or kill tweens: work on a snapshot.
    const std::vector<std::shared_ptr<TweenCore>> running = tweens_;
    for (const std::shared_ptr<TweenCore>& tween : running) {
        // Checked for each tween as its turn comes, because a callback earlier in this pass may
        // have killed it or destroyed its target.
        if (tween->ended || tween->targetGone()) {
            tween->ended = true;
            continue;
        }
        if (tween->createdFrame == frame) continue;
        tween->elapsed += tween->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The delay counts in the tween's own clock, scaled or real, because elapsed includes it.
        if (tween->elapsed < tween->delay) continue;
        if (!tween->started) {
            tween->started = true;
            if (tween->capture) tween->capture();
        }
        // Time past the delay counts at once: with delay 0.5, duration 2 and elapsed 1, progress
        // is 0.25, which OutQuad eases to 0.4375. A zero duration goes straight to completion.
        const float progress = tween->duration > 0.0f ? (tween->elapsed - tween->delay) / tween->duration : 1.0f;
        if (progress >= 1.0f) {
            tween->Complete();
            continue;
        }
        if (tween->apply) tween->apply(EaseValue(tween->ease, progress));
    }
    // Erases from the live list, not the snapshot, so tweens started by callbacks during the pass
    // stay.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->ended || t->targetGone(); });
}

void TweenRunner::Kill(const Object* target, bool complete) {
    if (!target) return;
    const std::vector<std::shared_ptr<TweenCore>> running = tweens_;
    for (const std::shared_ptr<TweenCore>& tween : running) {
        // Compares lifelines, the identity SetTarget stored, rather than object pointers.
        if (tween->ended || tween->target != target->lifeline()) continue;
        if (complete) {
            tween->Complete();
        } else {
            tween->ended = true;
        }
    }
}

void TweenRunner::KillAll(bool complete) {
    // Tweens that a completion starts here are not in the copy, so they survive this call.
    const std::vector<std::shared_ptr<TweenCore>> running = tweens_;
    for (const std::shared_ptr<TweenCore>& tween : running) {
        if (tween->ended) continue;
        if (complete) {
            tween->Complete();
        } else {
            tween->ended = true;
        }
    }
}

bool TweenRunner::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<TweenCore>& t) {
        return !t->ended && !t->targetGone() && t->target == target->lifeline();
    });
}

int TweenRunner::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return !t->ended && !t->targetGone();
    }));
}

}  // namespace engine
