#pragma once
#include <functional>
#include <memory>

#include "engine/animation/Ease.h"

namespace engine {

class Object;
struct TweenCore;

// A running tween, as Tween's factories return it. Setters chain; a handle whose tween has ended (completed or
// killed) does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Seconds before the tween starts; its start value is read when it starts.
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // True: runs in real time, so it goes on while the time scale is 0.
    TweenHandle& SetUpdate(bool realTime);
    // Runs once when the tween reaches its end (or is killed with complete).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Binds the tween to an object: it ends, silently, when the object is destroyed.
    TweenHandle& SetTarget(const Object* target);

    // Ends the tween; with complete, its end value is set and its completion runs first.
    void Kill(bool complete = false);
    bool isActive() const;

private:
    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
