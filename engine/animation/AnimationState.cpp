/*
 * Derives length and normalized time from the clip; a missing or zero-length clip gives 0 instead
 * of dividing by zero.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/AnimationClip.h"

namespace engine {

float AnimationState::length() const { return clip ? clip->length() : 0.0f; }

float AnimationState::normalizedTime() const {
    const float clipLength = length();
    return clipLength > 0.0f ? time / clipLength : 0.0f;
}

}  // namespace engine
