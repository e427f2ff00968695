#pragma once
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Plays a panel part's open and close clips on the legacy animation beside it.
class UiPanelAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> uiAnimation;
    std::shared_ptr<const engine::AnimationClip> onOpenClip;
    std::shared_ptr<const engine::AnimationClip> onCloseClip;
    bool isOpened = false;

    void PlayOpen();
    void PlayClose();
    void PlayToggle();
    bool isPlaying() const;
    // Seconds; -1 while the clip is not set.
    float OpenTimeLenght() const;
    float CloseTimeLenght() const;
    bool inited() const { return static_cast<bool>(uiAnimation); }

protected:
    void Awake() override;

private:
    void Play(const std::shared_ptr<const engine::AnimationClip>& clip);
    void AddClipOnce(const std::shared_ptr<const engine::AnimationClip>& clip);
};

}  // namespace game
