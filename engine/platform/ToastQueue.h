#pragma once
#include <deque>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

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

    // The text's size in pixels on a screen `screenHeight` pixels high.
    static float TextPixels(float screenHeight);
    // Where a toast stands on the screen, in pixels with y up: centred, 12 % of the height above the bottom edge,
    // its text (`textSize` pixels, written at TextPixels) padded, and at most 90 % of the screen wide. Layouts
    // keep their buttons clear of it.
    static Rect ScreenBox(const Vector2& textSize, float screenWidth, float screenHeight);

private:
    std::deque<Toast> toasts_;
};

}  // namespace engine
