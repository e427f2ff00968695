#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

// One pointer's state as handlers see it. Positions are screen pixels, y up from the bottom-left.
// The mouse is pointer -1; each touch uses its finger id.
struct PointerEventData {
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // The topmost raycast target under the pointer now, and when it was pressed.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPressRaycast;
    // The objects that took the press, the drag and the hover.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
};

}  // namespace engine
