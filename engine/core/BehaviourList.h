#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// Behaviours due for one callback, in joining order. Safe to change while it is being walked:
// removal leaves a hole (filled in the next walk that starts outside any walk), joiners wait for the next walk.
class BehaviourList {
public:
    explicit BehaviourList(int slot) : slot_(slot) {}

    void Add(Behaviour* b) {
        if (b->slots_[slot_] >= 0) return;
        b->slots_[slot_] = static_cast<int>(items_.size());
        items_.push_back(b);
    }
    void Remove(Behaviour* b) {
        const int index = b->slots_[slot_];
        if (index < 0) return;
        items_[static_cast<std::size_t>(index)] = nullptr;
        b->slots_[slot_] = -1;
        ++holes_;
    }
    bool Contains(const Behaviour* b) const { return b->slots_[slot_] >= 0; }

    template <class F>
    void ForEach(F&& f) {
        if (walking_ == 0 && holes_ > 0) Compact();
        ++walking_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Behaviour* b = items_[i]) f(b);
        --walking_;
    }
    // Also visits behaviours that join during the walk.
    template <class F>
    void ForEachIncludingJoiners(F&& f) {
        if (walking_ == 0 && holes_ > 0) Compact();
        ++walking_;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (Behaviour* b = items_[i]) f(b);
        --walking_;
    }
    std::size_t size() const { return items_.size() - holes_; }
    void Clear() {
        for (Behaviour* b : items_)
            if (b) b->slots_[slot_] = -1;
        items_.clear();
        holes_ = 0;
    }

private:
    void Compact() {
        std::size_t out = 0;
        for (Behaviour* b : items_) {
            if (!b) continue;
            b->slots_[slot_] = static_cast<int>(out);
            items_[out++] = b;
        }
        items_.resize(out);
        holes_ = 0;
    }

    int slot_;
    std::vector<Behaviour*> items_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine
