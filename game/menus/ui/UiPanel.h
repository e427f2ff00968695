#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/ui/UiPanelAnimator.h"
#include "game/menus/ui/UiPanelEvent.h"

namespace game {

// One screen of a menu: open or closed, shown through its canvas group, animated by the animators below it.
// Opening a panel closes the other open panels unless one of the two is additive.
class UiPanel : public engine::Behaviour {
public:
    std::optional<bool> mIsOpen;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool hideOnClose = false;
    bool openAdditive = false;
    bool openOthersOnClose = false;
    std::vector<engine::Ref<UiPanel>> rememberedClosedPanels;
    bool openOnAwake = false;
    bool autoDissable = true;
    bool autoFindAnimators = true;
    std::vector<engine::Ref<UiPanelAnimator>> uiAnimators;
    UiPanelEvent OnOpenEvent;
    UiPanelEvent OnCloseEvent;

    // Open only while the object is active and the open flag is set.
    bool isOpen() const;
    void SetIsOpen(bool value) { mIsOpen = value; }

    void Open(bool _forceAdditive);
    void Close(float waitForSec);
    void CloseImmediate();
    void SetVisiable(bool visible);
    bool isAnyAnimatorPlaying() const;
    void OtherPanelOpened(UiPanel* panel);
    const std::string& localizedName() const { return name(); }
    bool ListsAnimator(const UiPanelAnimator* animator) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void CollectAnimators();
    engine::Routine OpenRoutine();
    engine::Routine CloseRoutine(float waitForSec);
};

}  // namespace game
