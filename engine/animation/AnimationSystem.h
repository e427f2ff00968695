#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Animation;
class Runtime;

// Advances every playing Animation in scaled game time, once a frame on hooks.afterLateUpdate.
class AnimationSystem {
public:
    explicit AnimationSystem(Runtime& runtime);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Register(Animation* animation);
    void Unregister(Animation* animation);
    void Tick();

private:
    Runtime& runtime_;
    int hookId_ = 0;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
