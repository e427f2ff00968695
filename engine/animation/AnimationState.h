#pragma once
#include <memory>
#include <string>

#include "engine/animation/WrapMode.h"

namespace engine {

class AnimationClip;

// One clip as an Animation plays it: its time, speed and wrap mode, and whether it is playing (enabled).
class AnimationState {
public:
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    // Default takes the Animation's mode, then the clip's, then Once.
    WrapMode wrapMode = WrapMode::Default;
    // States on one layer stop each other when played.
    int layer = 0;
    bool enabled = false;

    float length() const;
    float normalizedTime() const;
};

}  // namespace engine
