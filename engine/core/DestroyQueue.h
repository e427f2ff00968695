#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

// Destroys waiting for their time, and the graveyard: what was torn down this frame, freed at its end so that
// callers still on the stack stay safe.
class DestroyQueue {
public:
    DestroyQueue() = default;
    DestroyQueue(const DestroyQueue&) = delete;
    DestroyQueue& operator=(const DestroyQueue&) = delete;

    void Add(Object& object, double due) { pending_.push_back({&object, object.lifeline(), due}); }
    // Hands every object that is due by `now` and still alive to `destroy`, again and again while destroying
    // queues more that is due; drops the entries of objects that died meanwhile.
    template <class F>
    void DestroyDue(double now, F&& destroy);

    // Marks the object dead and keeps its memory until Release.
    void Bury(std::unique_ptr<Object> object) {
        object->lifeline()->alive = false;
        graveyard_.push_back(std::move(object));
    }
    // A replaced scene, which buried objects may still point at.
    void Bury(std::unique_ptr<Scene> scene) { scenes_.push_back(std::move(scene)); }
    void Release();

private:
    struct Pending {
        Object* object;
        std::shared_ptr<Lifeline> life;
        double due;
    };

    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Scene>> scenes_;
};

template <class F>
void DestroyQueue::DestroyDue(double now, F&& destroy) {
    bool destroyedAny = true;
    while (destroyedAny) {
        destroyedAny = false;
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            Pending& entry = pending_[i];
            if (!entry.object) continue;
            if (!entry.life->alive) {
                entry.object = nullptr;
                continue;
            }
            if (entry.due > now) continue;
            Object* object = entry.object;
            entry.object = nullptr;
            destroy(object);  // may queue more, so `entry` is not used after this
            destroyedAny = true;
        }
    }
    std::erase_if(pending_, [](const Pending& p) { return !p.object; });
}

}  // namespace engine
