#include "engine/platform/ToastQueue.h"

#include <algorithm>

namespace engine {

void ToastQueue::Add(std::string text, float seconds) {
    seconds = std::max(seconds, 0.0f);
    toasts_.push_back({std::move(text), seconds, seconds});
}

void ToastQueue::Advance(float seconds) {
    while (seconds > 0.0f && !toasts_.empty()) {
        Toast& front = toasts_.front();
        const float used = std::min(seconds, front.remaining);
        front.remaining -= used;
        seconds -= used;
        if (front.remaining <= 0.0f) toasts_.pop_front();
    }
}

}  // namespace engine
