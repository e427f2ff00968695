/*
 * Turns pointer events, the interactable flag and the canvas groups' verdict into one selection
 * state and fades the target graphic to that state's colour. The pointer handlers only set flags
 * and then call UpdateTint, which works the state out afresh. While enabled, the widget is
 * registered with the event system, whose frame pass uses the stamped UpdateTint to avoid asking
 * the groups each time.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::OnAttach() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Runtime::Current().Service<EventSystem>().RegisterSelectable(this);
    UpdateTint();
}

void Selectable::OnDisable() {
    // Cleared before the tint is updated, so the widget doesn't come back pressed or highlighted
    // when it is enabled again.
    pressed_ = false;
    hovered_ = false;
    if (Runtime* runtime = Runtime::TryCurrent())
        if (EventSystem* events = runtime->FindService<EventSystem>()) events->UnregisterSelectable(this);
    UpdateTint();
}

void Selectable::OnDetach() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (EventSystem* events = runtime->FindService<EventSystem>()) events->UnregisterSelectable(this);
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A press doesn't outlive the switch to not interactable. The hover flag stays, since the
    // pointer may still be over the widget.
    if (!interactable_) pressed_ = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Inherited(*gameObject()).interactable; }

// The order is the priority: disabled hides a press, and a press hides the hover.
Selectable::SelectionState Selectable::StateFor(bool groupsInteractable) const {
    if (!interactable_ || !groupsInteractable) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Selectable::SelectionState Selectable::currentSelectionState() const { return StateFor(IsInteractable()); }

Graphic* Selectable::TintTarget() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();  // the graphic may have been added after us
    Graphic* graphic = targetGraphic.get();
    return graphic && transition == Transition::ColorTint ? graphic : nullptr;
}

void Selectable::ApplyTint(Graphic& graphic, SelectionState state) {
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    graphic.CrossFadeColor(tint * colors.colorMultiplier);
}

void Selectable::UpdateTint() {
    if (Graphic* graphic = TintTarget()) ApplyTint(*graphic, currentSelectionState());
}

void Selectable::UpdateTint(std::uint64_t groupsStamp) {
    Graphic* graphic = TintTarget();
    if (!graphic) return;
    // While the widget's own flag is off the groups can't change the result, so they aren't asked.
    // The old stamp is kept, and a change missed meanwhile is picked up once the flag is on again.
    if (interactable_ && groupsStamp != groupsStamp_) {
        groupsInteractable_ = CanvasGroup::Inherited(*gameObject()).interactable;
        groupsStamp_ = groupsStamp;
    }
    ApplyTint(*graphic, StateFor(groupsInteractable_));
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Only the press is refused. Release, enter and exit are recorded regardless, so the flags
    // match the pointer when the widget becomes interactable again.
    if (!IsActiveAndInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateTint();
}

}  // namespace engine
