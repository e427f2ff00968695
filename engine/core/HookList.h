#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// An ordered list of engine hooks, by `order` and then by addition. Hooks may be added or removed while the list
// runs; added ones run from the next time on.
template <class... Args>
class HookList {
public:
    using Hook = std::function<void(Args...)>;

    // Returns an id for Remove. Lower orders run first; the engine's own hooks take theirs from HookOrder.h.
    int Add(Hook hook, int order = 0) {
        auto entry = std::make_unique<Entry>(Entry{++lastId_, order, std::move(hook)});
        if (running_ > 0) {
            pending_.push_back(std::move(entry));
        } else {
            Insert(std::move(entry));
        }
        return lastId_;
    }
    void Remove(int id) {
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list)
                if (e->id == id) {
                    e->id = 0;
                    removed_ = true;
                }
        if (running_ == 0) Compact();
    }
    void Run(Args... args) {
        ++running_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* e = entries_[i].get();
            if (e->id != 0) e->hook(args...);
        }
        if (--running_ == 0) Compact();
    }
    std::size_t size() const { return entries_.size() + pending_.size(); }

private:
    struct Entry {
        int id;
        int order;
        Hook hook;
    };
    void Insert(std::unique_ptr<Entry> entry) {
        auto at = entries_.begin();
        while (at != entries_.end() && (*at)->order <= entry->order) ++at;
        entries_.insert(at, std::move(entry));
    }
    // Runs after every pass; most passes changed nothing.
    void Compact() {
        if (!removed_ && pending_.empty()) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
        removed_ = false;
        for (auto& e : pending_)
            if (e->id != 0) Insert(std::move(e));
        pending_.clear();
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> pending_;
    int lastId_ = 0;
    int running_ = 0;
    bool removed_ = false;  // an entry was cleared since the last compaction
};

}  // namespace engine
