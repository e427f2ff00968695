#pragma once
#include <deque>
#include <string>

namespace engine {

struct Toast {
    std::string text;
    float duration;
    float remaining;
};

// Short messages shown one after another over the game, as the phone does. The window draws current();
// tests read entries().
class ToastQueue {
public:
    static constexpr float kLongSeconds = 3.5f;
    static constexpr float kShortSeconds = 2.0f;

    void Add(std::string text, float seconds);
    // The front entry is the one on screen.
    const std::deque<Toast>& entries() const { return toasts_; }
    const Toast* current() const { return toasts_.empty() ? nullptr : &toasts_.front(); }
    // Counts the front entry down (real time); time left over passes to the next.
    void Advance(float seconds);
    void Clear() { toasts_.clear(); }

private:
    std::deque<Toast> toasts_;
};

}  // namespace engine
