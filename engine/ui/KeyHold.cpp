#include "engine/ui/KeyHold.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The enabled handlers of the object, held by reference: a handler may destroy another.
template <class Handler>
std::vector<Ref<Behaviour>> Receivers(const GameObject& object) {
    std::vector<Ref<Behaviour>> found;
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* behaviour = ComponentCast<Behaviour>(object.GetComponentAtIndex(i));
        if (behaviour && behaviour->isActiveAndEnabled() && dynamic_cast<Handler*>(behaviour))
            found.emplace_back(behaviour);
    }
    return found;
}

template <class Handler, class Call>
void SendTo(GameObject& object, PointerEventData& data, Call call) {
    for (const Ref<Behaviour>& receiver : Receivers<Handler>(object))
        if (Behaviour* behaviour = receiver.get()) call(*dynamic_cast<Handler*>(behaviour), data);
}

}  // namespace

void KeyHold::Update() {
    const bool down = std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::GetKey(key); });
    if (down != held_) Send(down);
}

void KeyHold::Send(bool down) {
    held_ = down;
    PointerEventData data;
    data.pointerId = kKeyPointerId;
    data.pointerPress = gameObject();
    if (down)
        SendTo<IPointerDownHandler>(*gameObject(), data,
                                    [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    else
        SendTo<IPointerUpHandler>(*gameObject(), data,
                                  [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
}

}  // namespace engine
