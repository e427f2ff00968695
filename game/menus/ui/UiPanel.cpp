/*
 * Moves a panel between open and closed and plays its animators on the way. Open sets the flag,
 * activates the object, then reports to the PanelManager, which calls OtherPanelOpened on the
 * registered panels so that they can close. When Open or Close starts its routine it first stops
 * those running, so a reversal cancels the delay or animation wait in progress.
 */
#include "game/menus/ui/UiPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/menus/ui/PanelManager.h"

namespace game {

bool UiPanel::isOpen() const { return gameObject()->activeInHierarchy() && mIsOpen.value_or(false); }

void UiPanel::Awake() {
    if (PanelManager* manager = PanelManager::Inst()) manager->Register(this);
    mIsOpen = gameObject()->activeInHierarchy();
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
    // The group has to be in place by now, as SetVisiable does nothing without one.
    SetVisiable(*mIsOpen);
    if (autoFindAnimators) CollectAnimators();
    if (openOnAwake) {
        Open(false);
    } else {
        CloseImmediate();
    }
}

// Covers an object or parent switched off directly: without this the panel would count as open as
// soon as it was active again.
void UiPanel::OnDisable() { mIsOpen = false; }

bool UiPanel::ListsAnimator(const UiPanelAnimator* animator) const {
    return std::any_of(uiAnimators.begin(), uiAnimators.end(),
                       [animator](const engine::Ref<UiPanelAnimator>& listed) { return listed == animator; });
}

// An animator below a nested panel belongs to that panel.
void UiPanel::CollectAnimators() {
    const std::vector<UiPanel*> panels = GetComponentsInChildren<UiPanel>(true);
    for (UiPanelAnimator* animator : GetComponentsInChildren<UiPanelAnimator>(true)) {
        // Goes by the lists as they stand, so a nested panel keeps an animator from this one only
        // once it has listed it.
        const bool listed = std::any_of(panels.begin(), panels.end(),
                                        [animator](const UiPanel* panel) { return panel->ListsAnimator(animator); });
        if (!listed) uiAnimators.emplace_back(animator);
    }
}

void UiPanel::Open(bool _forceAdditive) {
    if (isOpen()) return;
    mIsOpen = true;
    gameObject()->SetActive(true);
    SetVisiable(true);
    PanelManager* manager = PanelManager::Inst();
    if (openOthersOnClose && manager) {
        // Taken before CloseAllExcept, after which these panels no longer count as open.
        rememberedClosedPanels.clear();
        for (UiPanel* panel : manager->openedPanels())
            if (panel != this) rememberedClosedPanels.emplace_back(panel);
        manager->CloseAllExcept({this});
    }
    // Set before the report, because the other panels read it to decide whether to close; it stays
    // set for later openings.
    if (_forceAdditive) openAdditive = true;
    if (manager) manager->OnPanelOpened(this);
    if (gameObject()->activeInHierarchy()) {
        StopAllRoutines();
        StartRoutine(OpenRoutine());
    }
    OnOpenEvent.Invoke(this);
}

void UiPanel::Close(float waitForSec) {
    if (!isOpen()) return;
    // Cleared first: reopening the remembered panels reports back to this one, and its nested
    // Close then returns at once.
    mIsOpen = false;
    if (openOthersOnClose) {
        if (PanelManager* manager = PanelManager::Inst()) manager->OpenPanels(rememberedClosedPanels);
    }
    OnCloseEvent.Invoke(this);
    // The object stays active and no close animation plays; Open makes the group visible again.
    if (hideOnClose) {
        SetVisiable(false);
        return;
    }
    // A close listener may have switched the object off already.
    if (!gameObject()->activeInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(CloseRoutine(waitForSec));
}

void UiPanel::CloseImmediate() {
    mIsOpen = false;
    StopAllRoutines();
    gameObject()->SetActive(false);
}

void UiPanel::SetVisiable(bool visible) {
    if (!canvasGroup) return;
    canvasGroup->alpha = visible ? 1.0f : 0.0f;
    canvasGroup->interactable = visible;
    canvasGroup->blocksRaycasts = visible;
}

bool UiPanel::isAnyAnimatorPlaying() const {
    return std::any_of(uiAnimators.begin(), uiAnimators.end(),
                       [](const engine::Ref<UiPanelAnimator>& animator) { return animator && animator->isPlaying(); });
}

void UiPanel::OtherPanelOpened(UiPanel* panel) {
    if (panel == this || !panel || openAdditive || panel->openAdditive) return;
    Close(0.0f);
}

engine::Routine UiPanel::OpenRoutine() {
    for (const engine::Ref<UiPanelAnimator>& animator : uiAnimators)
        if (animator) animator->PlayOpen();
    while (isAnyAnimatorPlaying()) co_await engine::Wait::NextFrame();
}

engine::Routine UiPanel::CloseRoutine(float waitForSec) {
    if (waitForSec > 0.0f) co_await engine::Wait::Seconds(waitForSec);
    for (const engine::Ref<UiPanelAnimator>& animator : uiAnimators)
        if (animator) animator->PlayClose();
    while (isAnyAnimatorPlaying()) co_await engine::Wait::NextFrame();
    // Comes last, so that the close animations are seen to the end.
    if (autoDissable) gameObject()->SetActive(false);
}

}  // namespace game
