/*
 * Holds the on/off state and passes changes from clicks and code through Set, which settles them
 * with the group before showing the check mark and raising the event. Enabling joins the group;
 * disabling or detaching leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Stored before the group is asked, because AnyTogglesOn reads this state.
    isOn_ = value;
    ToggleGroup* owner = group_.get();
    if (owner && owner->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the last toggle that is on restores it and returns without an event. If
        // another is on, as when NotifyToggleOn clears the rest, switching off goes through.
        if (isOn_ || (!owner->AnyTogglesOn() && !owner->allowSwitchOff)) {
            const bool changed = isOn_;
            isOn_ = true;
            owner->NotifyToggleOn(this, notify);
            if (!changed) return;  // the group keeps its last toggle on: nothing changed
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = newGroup;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (!newGroup || !isActiveAndEnabled()) return;
    newGroup->Register(this);
    if (isOn_ && newGroup->isActiveAndEnabled()) newGroup->NotifyToggleOn(this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group_.get()) owner->Register(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group_.get()) owner->Unregister(this);
    Selectable::OnDisable();
}

void Toggle::OnDetach() {
    if (ToggleGroup* owner = group_.get()) owner->Unregister(this);
    Selectable::OnDetach();
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.get()) check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace engine
