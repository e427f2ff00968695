#include "engine/core/DestroyQueue.h"

namespace engine {

void DestroyQueue::Bury(std::unique_ptr<Object> object) {
    object->lifeline()->alive = false;
    graveyard_.push_back(std::move(object));
}

void DestroyQueue::Release() {
    // Freeing can run destructors that bury more.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(graveyard_);
    }
    scenes_.clear();
}

}  // namespace engine
