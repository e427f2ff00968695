/*
 * Presses the action for the first pointer down and releases it when the last one lifts, ignoring
 * repeated downs of the same pointer.
 */
#include "engine/ui/ActionButton.h"

#include <algorithm>

#include "engine/events/PointerEventData.h"
#include "engine/input/InputActions.h"

namespace engine {

void ActionButton::OnPointerDown(PointerEventData& eventData) {
    if (std::find(pointers_.begin(), pointers_.end(), eventData.pointerId) != pointers_.end()) return;
    if (pointers_.empty()) InputActions::Press(action, GetInstanceID());
    pointers_.push_back(eventData.pointerId);
}

void ActionButton::OnPointerUp(PointerEventData& eventData) {
    if (std::erase(pointers_, eventData.pointerId) > 0 && pointers_.empty())
        InputActions::Release(action, GetInstanceID());
}

void ActionButton::OnDisable() {
    if (pointers_.empty()) return;
    // Emptied here so that a pointer-up arriving later finds nothing to erase and does not release
    // the action twice.
    pointers_.clear();
    InputActions::Release(action, GetInstanceID());
}

}  // namespace engine
