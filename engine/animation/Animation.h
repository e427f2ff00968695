#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/WrapMode.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AnimationClip;

// Plays named clips on its object (the legacy animation). Playing advances in scaled game time, once a frame
// after LateUpdate (hooks.afterLateUpdate); a clip started during a frame shows its first key at that frame's
// end and moves on from the next frame. A clip that plays Once writes its last key and stops; Loop and PingPong
// go round; ClampForever holds the last key and keeps playing. Deactivating the object stops every clip.
class Animation : public Behaviour {
public:
    // The clip Play() and playAutomatically use (also added under its own name).
    std::shared_ptr<const AnimationClip> clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Adds or replaces the clip under `name`. A null clip is refused with a warning.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void AddClip(const AnimationClip& clip, std::string name);
    void RemoveClip(std::string_view name);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // Null for an unknown name.
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;

    // Plays the default clip. False when there is none or the object is inactive.
    bool Play();
    // Plays the named clip from its start and stops the others on its layer. False (and a warning) for an
    // unknown name, false when the object is inactive.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    void Rewind(std::string_view name);
    // Writes the playing clips at their current times now.
    void Sample();

    // Advances the playing clips by dt and writes them; the animation service calls it each frame.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDetach() override;

private:
    AnimationState* AddState(std::shared_ptr<const AnimationClip> clip, std::string name);
    WrapMode EffectiveWrap(const AnimationState& state) const;
    void SampleState(AnimationState& state, float at);

    std::vector<std::unique_ptr<AnimationState>> states_;
    // States just played: written at their start time once before they advance.
    std::vector<const AnimationState*> fresh_;
};

}  // namespace engine
