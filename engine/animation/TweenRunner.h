#pragma once
#include <memory>
#include <vector>

namespace engine {

class Object;
class Runtime;
struct TweenCore;

// Advances every tween once a frame on hooks.afterLateUpdate, each in scaled or real time. A tween made during
// a frame starts advancing in the next one.
class TweenRunner {
public:
    explicit TweenRunner(Runtime& runtime);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    std::shared_ptr<TweenCore> Add();
    void Tick();
    void Kill(const Object* target, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    int activeCount() const;

private:
    Runtime& runtime_;
    int hookId_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
