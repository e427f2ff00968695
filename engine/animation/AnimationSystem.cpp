/*
 * Drives the registered Animation components from the afterLateUpdate hook, which stays subscribed
 * exactly as long as this object lives.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/HookOrder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.hooks.afterLateUpdate.Add([this] { Tick(); }, HookOrder::kAnimation);
}

AnimationSystem::~AnimationSystem() { runtime_.hooks.afterLateUpdate.Remove(hookId_); }

// Registering the same component twice keeps one entry, so it advances once a frame.
void AnimationSystem::Register(Animation* animation) {
    if (std::none_of(animations_.begin(), animations_.end(),
                     [animation](const Ref<Animation>& a) { return a == animation; }))
        animations_.emplace_back(animation);
}

void AnimationSystem::Unregister(Animation* animation) {
    std::erase_if(animations_, [animation](const Ref<Animation>& a) { return !a || a == animation; });
}

void AnimationSystem::Tick() {
    std::erase_if(animations_, [](const Ref<Animation>& a) { return !a; });
    // Advance may lead to components registering or unregistering, which would invalidate
    // iterators into animations_; the loop walks a copy and rechecks each reference just before
    // use.
    const std::vector<Ref<Animation>> playing = animations_;
    const float dt = Time::deltaTime();
    for (const Ref<Animation>& animation : playing)
        if (animation && animation->isActiveAndEnabled()) animation->Advance(dt);
}

}  // namespace engine
