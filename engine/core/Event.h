#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies a handler for unsubscription: a name, or a member-function pointer.
class MethodId {
public:
    MethodId(const char* name) : key_(name) {}
    MethodId(std::string name) : key_(std::move(name)) {}
    MethodId(std::string_view name) : key_(name) {}
    template <class M>
    requires std::is_member_function_pointer_v<M> MethodId(M method) : key_(typeid(M).name()) {
        key_.push_back('#');
        key_.append(reinterpret_cast<const char*>(&method), sizeof(method));
    }
    bool operator==(const MethodId&) const = default;

private:
    std::string key_;
};

// Multicast event. Subscribing and unsubscribing replace the subscriber list as a whole, so a raise runs the list
// it began with: one removed meanwhile still runs this time, one added waits for the next raise. Handlers whose
// target was destroyed are never called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // `target` (may be null for free handlers) and `method` identify the subscription.
    void Subscribe(const Object* target, MethodId method, Handler handler) {
        List next = LiveEntries();
        next.push_back(std::make_shared<const Entry>(
            Entry{target, target ? target->lifeline() : nullptr, std::move(method), std::move(handler)}));
        Replace(std::move(next));
    }
    template <class T, class... P>
    void Subscribe(T* target, void (T::*method)(P...)) {
        Subscribe(target, MethodId(method), [target, method](Args... args) { (target->*method)(args...); });
    }
    // Removes the latest matching subscription; false when there is none.
    bool Unsubscribe(const Object* target, const MethodId& method) {
        List next = LiveEntries();
        for (auto it = next.rbegin(); it != next.rend(); ++it) {
            if ((*it)->target == target && (*it)->method == method) {
                next.erase(std::prev(it.base()));
                Replace(std::move(next));
                return true;
            }
        }
        return false;
    }
    template <class T, class... P>
    bool Unsubscribe(T* target, void (T::*method)(P...)) {
        return Unsubscribe(target, MethodId(method));
    }
    // Drops every subscription of `target`.
    void UnsubscribeAll(const Object* target) {
        List next = LiveEntries();
        std::erase_if(next, [target](const auto& e) { return e->target == target; });
        Replace(std::move(next));
    }
    void Clear() { list_.reset(); }

    void Raise(Args... args) {
        const std::shared_ptr<const List> running = list_;
        if (!running) return;
        bool dead = false;
        for (const auto& e : *running) {
            if (e->target && !e->life->alive) {
                dead = true;
                continue;
            }
            e->handler(args...);
        }
        if (dead) Replace(LiveEntries());
    }
    void operator()(Args... args) { Raise(args...); }

    // Live subscriptions (those whose target still exists).
    std::size_t count() const {
        if (!list_) return 0;
        return static_cast<std::size_t>(std::count_if(list_->begin(), list_->end(), Alive));
    }
    bool empty() const { return count() == 0; }

private:
    struct Entry {
        const Object* target;
        std::shared_ptr<Lifeline> life;
        MethodId method;
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    static bool Alive(const std::shared_ptr<const Entry>& e) { return !e->target || e->life->alive; }

    // A copy of the list without the subscriptions of destroyed targets.
    List LiveEntries() const {
        List live;
        if (!list_) return live;
        live.reserve(list_->size() + 1);
        std::copy_if(list_->begin(), list_->end(), std::back_inserter(live), Alive);
        return live;
    }
    void Replace(List next) {
        if (next.empty()) {
            list_.reset();
        } else {
            list_ = std::make_shared<const List>(std::move(next));
        }
    }

    std::shared_ptr<const List> list_;
};

}  // namespace engine
