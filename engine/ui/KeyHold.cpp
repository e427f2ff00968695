/*
 * Polls the keys once per Update and, when their combined state flips, sends the object a down or
 * an up.
 */
#include "engine/ui/KeyHold.h"

#include <algorithm>

#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

using pointer_handlers::Execute;
using pointer_handlers::Gate;

void KeyHold::Update() {
    const bool down = std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::GetKey(key); });
    // Moving from one held key to another without a gap sends nothing.
    if (down != held_) Send(down);
}

void KeyHold::Send(bool down) {
    // Set before the handlers run, so if one disables this object, the reset in OnDisable isn't
    // overwritten.
    held_ = down;
    PointerEventData data;
    data.pointerId = kKeyPointerId;
    data.pointerPress = gameObject();
    if (down)
        Execute<IPointerDownHandler>(gameObject(), data, Gate::Always,
                                     [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    else
        Execute<IPointerUpHandler>(gameObject(), data, Gate::Always,
                                   [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
}

}  // namespace engine
