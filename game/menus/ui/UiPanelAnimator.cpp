/*
 * Registers the two clips by name on waking and plays them by that name, so the play calls do
 * nothing until Awake has set uiAnimation.
 */
#include "game/menus/ui/UiPanelAnimator.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

float LengthOf(const std::shared_ptr<const engine::AnimationClip>& clip) { return clip ? clip->length() : -1.0f; }

}  // namespace

void UiPanelAnimator::Awake() {
    engine::Animation* animation = GetComponent<engine::Animation>();
    if (!animation) animation = gameObject()->AddComponent<engine::Animation>();
    // The animation waits for a play call instead of starting with the object.
    animation->playAutomatically = false;
    uiAnimation = animation;
    AddClipOnce(onOpenClip);
    AddClipOnce(onCloseClip);
}

void UiPanelAnimator::AddClipOnce(const std::shared_ptr<const engine::AnimationClip>& clip) {
    // A clip already present under the same name is kept, and that one is played.
    if (clip && !uiAnimation->GetClip(clip->name)) uiAnimation->AddClip(clip, clip->name);
}

void UiPanelAnimator::Play(const std::shared_ptr<const engine::AnimationClip>& clip) {
    if (clip) uiAnimation->Play(clip->name);
}

void UiPanelAnimator::PlayOpen() {
    if (!uiAnimation) return;
    isOpened = true;
    Play(onOpenClip);
}

void UiPanelAnimator::PlayClose() {
    if (!uiAnimation) return;
    isOpened = false;
    Play(onCloseClip);
}

void UiPanelAnimator::PlayToggle() {
    // isOpened follows the last play call, even one whose clip is null, and not whether the
    // animation has ended.
    if (isOpened) {
        PlayClose();
    } else {
        PlayOpen();
    }
}

bool UiPanelAnimator::isPlaying() const { return uiAnimation && uiAnimation->isPlaying(); }

float UiPanelAnimator::OpenTimeLenght() const { return LengthOf(onOpenClip); }

float UiPanelAnimator::CloseTimeLenght() const { return LengthOf(onCloseClip); }

}  // namespace game
