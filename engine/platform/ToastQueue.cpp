/*
 * Counts toasts down one at a time from the front of the queue, and works out text and box sizes
 * from the screen height.
 */
#include "engine/platform/ToastQueue.h"

#include <algorithm>

namespace engine {
namespace {

// Sizes are given for a screen this high and scale with the screen's height, never below half.
constexpr float kReferenceHeight = 720.0f;
constexpr float kMinimumScale = 0.5f;
constexpr float kTextSize = 24.0f;
constexpr float kPadX = 24.0f;
constexpr float kPadY = 12.0f;
constexpr float kHeightAboveBottom = 0.12f;
constexpr float kMaximumWidth = 0.9f;

float Scale(float screenHeight) { return std::max(screenHeight / kReferenceHeight, kMinimumScale); }

}  // namespace

void ToastQueue::Add(std::string text, float seconds) {
    // A negative time becomes 0, and such a toast goes as soon as an Advance with time left
    // reaches it.
    seconds = std::max(seconds, 0.0f);
    toasts_.push_back({std::move(text), seconds, seconds});
}

void ToastQueue::Advance(float seconds) {
    // Each pass uses up the time or removes the front toast. With 2.0 and 3.5 seconds queued,
    // Advance(3.0) drops the first and leaves the second 2.5.
    while (seconds > 0.0f && !toasts_.empty()) {
        Toast& front = toasts_.front();
        const float used = std::min(seconds, front.remaining);
        front.remaining -= used;
        seconds -= used;
        if (front.remaining <= 0.0f) toasts_.pop_front();
    }
}

float ToastQueue::TextPixels(float screenHeight) { return kTextSize * Scale(screenHeight); }

Rect ToastQueue::ScreenBox(const Vector2& textSize, float screenWidth, float screenHeight) {
    // At 1920 by 1080 the scale is 1.5, so a 400 by 36 text gets a box 472 wide and 72 high.
    const float scale = Scale(screenHeight);
    const float width = std::min(textSize.x + 2.0f * kPadX * scale, screenWidth * kMaximumWidth);
    return {(screenWidth - width) * 0.5f, screenHeight * kHeightAboveBottom, width, textSize.y + 2.0f * kPadY * scale};
}

}  // namespace engine
