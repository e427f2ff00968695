#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"

// How a pointer event reaches the handlers of an object: the event system's dispatch, shared with the widgets
// that press objects themselves.
namespace engine::pointer_handlers {

// Whether events that start an interaction may reach the object.
enum class Gate { Interactable, Always };

template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> found;
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* behaviour = ComponentCast<Behaviour>(object.GetComponentAtIndex(i));
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(behaviour)) found.push_back(handler);
    }
    return found;
}

template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<Handler>(*t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Sends to every enabled handler on the object; false when there was none or the gate held it back.
template <class Handler, class Call>
bool Execute(GameObject* target, PointerEventData& data, Gate gate, Call call) {
    if (!target || !target->alive()) return false;
    if (gate == Gate::Interactable && !CanvasGroup::Inherited(*target).interactable) return false;
    std::vector<Ref<Behaviour>> receivers;
    for (Handler* handler : HandlersOn<Handler>(*target)) receivers.emplace_back(dynamic_cast<Behaviour*>(handler));
    if (receivers.empty()) return false;
    for (const Ref<Behaviour>& receiver : receivers) {
        Behaviour* behaviour = receiver.get();
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(behaviour), data);
    }
    return true;
}

template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, Gate gate, Call call) {
    GameObject* target = FindHandlerObject<Handler>(start);
    Execute<Handler>(target, data, gate, call);
    return target;
}

}  // namespace engine::pointer_handlers
