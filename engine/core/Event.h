#pragma once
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
        requires std::is_member_function_pointer_v<M>
    MethodId(M method) : key_(typeid(M).name()) {
        key_.push_back('#');
        key_.append(reinterpret_cast<const char*>(&method), sizeof(method));
    }
    bool operator==(const MethodId&) const = default;

private:
    std::string key_;
};

// Multicast event. A raise calls the handlers subscribed when it began, skipping any unsubscribed or whose
// target was destroyed meanwhile, so handlers may unsubscribe, subscribe or destroy objects during it.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // `target` (may be null for free handlers) and `method` identify the subscription.
    void Subscribe(const Object* target, MethodId method, Handler handler) {
        auto entry = std::make_unique<Entry>(Entry{target, target ? target->lifeline() : nullptr,
                                                   std::move(method), std::move(handler), false});
        entries_.push_back(std::move(entry));
    }
    template <class T, class... P>
    void Subscribe(T* target, void (T::*method)(P...)) {
        Subscribe(target, MethodId(method), [target, method](Args... args) { (target->*method)(args...); });
    }
    // Removes the latest matching subscription; false when there is none.
    bool Unsubscribe(const Object* target, const MethodId& method) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Entry& e = **it;
            if (!e.removed && e.target == target && e.method == method) {
                Remove(std::prev(it.base()));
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
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!(*it)->removed && (*it)->target == target) {
                it = Remove(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        for (auto it = entries_.begin(); it != entries_.end();) it = Remove(it);
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *entries_[i];
            if (e.removed) continue;
            if (e.target && !e.life->alive) {
                e.removed = true;
                continue;
            }
            e.handler(args...);
        }
        if (--raising_ == 0) Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    // Live subscriptions (those whose target still exists).
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += !e->removed && (!e->target || e->life->alive);
        return n;
    }
    bool empty() const { return count() == 0; }

private:
    struct Entry {
        const Object* target;
        std::shared_ptr<Lifeline> life;
        MethodId method;
        Handler handler;
        bool removed;
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;

    typename Entries::iterator Remove(typename Entries::iterator it) {
        if (raising_ > 0) {
            (*it)->removed = true;
            return std::next(it);
        }
        return entries_.erase(it);
    }
    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed || (e->target && !e->life->alive); });
    }

    Entries entries_;
    int raising_ = 0;
};

}  // namespace engine
