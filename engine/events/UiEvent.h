#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The listener list of a widget event (a click, a value change). Listeners run in the order they were added;
// Invoke works on a snapshot, so a listener may add or remove listeners (or destroy the widget) while it runs.
// A listener added with a target object is skipped and dropped once that object is destroyed.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) { return Add(nullptr, std::move(listener)); }
    ListenerId AddListener(const Object* target, Listener listener) {
        return Add(target ? target->lifeline() : nullptr, std::move(listener), target != nullptr);
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.targeted && !(e.target && e.target->alive); });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (entry.targeted && !entry.target->alive) continue;
            if (!Contains(entry.id)) continue;
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Lifeline> target;
        bool targeted;
        Listener listener;
    };

    ListenerId Add(std::shared_ptr<Lifeline> target, Listener listener, bool targeted = false) {
        const ListenerId id = nextId_++;
        if (listener) entries_.push_back({id, std::move(target), targeted, std::move(listener)});
        return id;
    }
    bool Contains(ListenerId id) const {
        for (const Entry& e : entries_)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
