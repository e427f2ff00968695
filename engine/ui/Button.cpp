/*
 * Passes a click to the listeners only while active and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
