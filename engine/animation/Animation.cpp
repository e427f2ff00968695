/*
 * Plays named clips on a game object. Adding a clip creates a state, Play enables it and registers
 * the component with the AnimationSystem, and each Advance moves the enabled states on and samples
 * their clips onto the object. Enabled states on different layers can run at once, while starting
 * one ends the others on its layer. States just started are also listed in `fresh_` by raw
 * pointer, so whatever removes a state has to clear it there first.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace engine {

// A name already in use keeps its state and gets the new clip, with its time and playing state
// unchanged. States are held by unique_ptr, so returned pointers stay valid while the vector
// grows.
AnimationState* Animation::AddState(std::shared_ptr<const AnimationClip> added, std::string name) {
    if (AnimationState* existing = GetState(name)) {
        existing->clip = std::move(added);
        return existing;
    }
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(name);
    state->clip = std::move(added);
    states_.push_back(std::move(state));
    return states_.back().get();
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added, std::string name) {
    if (!added) {
        Log::Warning("Animation::AddClip: no clip given for \"" + name + "\"");
        return;
    }
    AddState(std::move(added), std::move(name));
}

// Stores a copy, so later changes to the caller's clip do not reach this animation.
void Animation::AddClip(const AnimationClip& added, std::string name) {
    AddClip(std::make_shared<const AnimationClip>(added), std::move(name));
}

void Animation::RemoveClip(std::string_view name) {
    const AnimationState* state = GetState(name);
    if (!state) return;
    // Has to come before the state is destroyed, or `fresh_` would keep a dangling pointer.
    std::erase(fresh_, state);
    std::erase_if(states_, [state](const std::unique_ptr<AnimationState>& s) { return s.get() == state; });
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state ? state->clip : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (const auto& state : states_)
        if (state->name == name) return state.get();
    return nullptr;
}

const AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : states_)
        if (state->name == name) return state.get();
    return nullptr;
}

// Looks the default clip up by its own name, so a state already added under that name is the one
// that plays.
bool Animation::Play() {
    if (!clip) return false;
    if (!GetState(clip->name)) AddState(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Log::Warning("Animation: no clip named \"" + std::string(name) + "\" on " + gameObject()->name);
        return false;
    }
    // Refused while inactive or disabled, as OnDisable stops all states; a caller has to play
    // again after enabling.
    if (!gameObject()->activeInHierarchy() || !enabled()) return false;
    for (const auto& other : states_) {
        if (other.get() == state || other->layer != state->layer) continue;
        other->enabled = false;
        other->time = 0.0f;
        std::erase(fresh_, other.get());
    }
    // Missing paths are only reported; the clip still plays for the objects it does find.
    for (const std::string& path : state->clip->MissingPaths(*gameObject()))
        Log::Warning("Animation \"" + state->name + "\": nothing at \"" + path + "\" below " + gameObject()->name);
    state->time = 0.0f;
    state->enabled = true;
    // Listed once at most, since Advance removes a single entry; a second one would hold the clip
    // at its start for another step.
    if (std::find(fresh_.begin(), fresh_.end(), state) == fresh_.end()) fresh_.push_back(state);
    Runtime::Current().Service<AnimationSystem>().Register(this);
    return true;
}

void Animation::Stop() {
    for (const auto& state : states_) {
        state->enabled = false;
        state->time = 0.0f;
    }
    fresh_.clear();
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) return;
    state->enabled = false;
    state->time = 0.0f;
    std::erase(fresh_, state);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->time = 0.0f;
}

// The first setting that is not Default wins: the state's, then the component's, then the clip's,
// and finally Once.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (state.clip && state.clip->wrapMode != WrapMode::Default) return state.clip->wrapMode;
    return WrapMode::Once;
}

void Animation::SampleState(AnimationState& state, float at) {
    if (state.clip) state.clip->SampleAnimation(*gameObject(), at);
}

// Poses the object at the states' current times without moving them on.
void Animation::Sample() {
    for (const auto& state : states_)
        if (state->enabled) SampleState(*state, Mathf::Clamp(state->time, 0.0f, state->length()));
}

void Animation::Advance(float dt) {
    // Goes by index because sampling can run code that changes `states_`, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = *states_[i];
        if (!state.enabled) continue;
        // A state's first step after Play shows its starting pose; without this it would begin one
        // `dt` into the clip.
        const auto fresh = std::find(fresh_.begin(), fresh_.end(), &state);
        if (fresh != fresh_.end()) {
            fresh_.erase(fresh);
        } else {
            state.time += dt * state.speed;
        }
        const float length = state.length();
        float at = state.time;
        bool finished = false;
        switch (EffectiveWrap(state)) {
            // `state.time` itself keeps growing and only the sampled time is folded: with length
            // 2, time 5 loops to 1, and time 3 in ping-pong also gives 1. A clip of zero length is
            // sampled at 0.
            case WrapMode::Loop: at = length > 0.0f ? Mathf::Repeat(state.time, length) : 0.0f; break;
            case WrapMode::PingPong: at = length > 0.0f ? Mathf::PingPong(state.time, length) : 0.0f; break;
            case WrapMode::ClampForever: at = Mathf::Clamp(state.time, 0.0f, length); break;
            case WrapMode::Default:
            case WrapMode::Once:
                // A state with negative speed runs backwards and so ends at zero instead of at its
                // length.
                finished = state.speed >= 0.0f ? state.time >= length : state.time <= 0.0f;
                at = Mathf::Clamp(state.time, 0.0f, length);
                break;
        }
        SampleState(state, at);
        if (i >= states_.size() || states_[i].get() != &state) break;  // a sampled property removed clips
        // Ended only after sampling, so a finished clip leaves its final pose on the object even
        // though its time returns to zero.
        if (finished) {
            state.enabled = false;
            state.time = 0.0f;
        }
    }
}

void Animation::OnEnable() {
    Runtime::Current().Service<AnimationSystem>().Register(this);
    if (playAutomatically && clip) Play();
}

// Can run during shutdown, so the runtime and the system are looked up in forms that may give
// null.
void Animation::OnDisable() {
    Stop();
    if (Runtime* runtime = Runtime::TryCurrent())
        if (AnimationSystem* system = runtime->FindService<AnimationSystem>()) system->Unregister(this);
}

void Animation::OnDetach() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (AnimationSystem* system = runtime->FindService<AnimationSystem>()) system->Unregister(this);
}

}  // namespace engine
