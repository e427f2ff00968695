#pragma once
#include "engine/core/Ref.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch. A click flips it; SetIsOn from code does the same. Either way onValueChanged runs only on a
// real change. In a group that allows no switch-off, the one toggle that is on cannot be turned off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // The check mark: shown (tint alpha 1) while on, hidden (alpha 0) while off.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const;
    // Leaves the old group and joins the new one (null: none).
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDetach() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
