#include "engine/core/DestroyQueue.h"

namespace engine {

void DestroyQueue::Release() {
    // Freeing can run destructors that bury more.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(graveyard_);
    }
    scenes_.clear();
}

}  // namespace engine
