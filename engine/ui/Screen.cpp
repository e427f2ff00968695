/*
 * Keeps one resolution for the whole program, at least 1 by 1, and raises the stamp only on a real
 * change. Size and stamp are stored before the canvases refresh, so both are current by then.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
std::uint64_t stamp = 1;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
std::uint64_t Screen::changeStamp() { return stamp; }

void Screen::SetResolution(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == screenWidth && height == screenHeight) return;
    screenWidth = width;
    screenHeight = height;
    ++stamp;
    Canvas::RefreshAll();
}

}  // namespace engine
