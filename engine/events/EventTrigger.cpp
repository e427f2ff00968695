/*
 * Stores listeners in entries by event type and runs those that match an incoming pointer event.
 * AddListener reuses an entry where it can, but the list is public and may hold several of one
 * type, so Execute collects them all.
 */
#include "engine/events/EventTrigger.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener,
                               const Object* target) {
    for (Entry& entry : triggers) {
        if (entry.eventID != type) continue;
        // The listener is moved away here, so the loop must end with this entry.
        entry.callback.AddListener(target, std::move(listener));
        return;
    }
    triggers.push_back(Entry{type, {}});
    triggers.back().callback.AddListener(target, std::move(listener));
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& eventData) {
    // Copies, so listeners may add entries (or destroy this object) while they run.
    std::vector<UiEvent<PointerEventData&>> matching;
    for (const Entry& entry : triggers)
        if (entry.eventID == type) matching.push_back(entry.callback);
    for (auto& callback : matching) callback.Invoke(eventData);
}

}  // namespace engine
