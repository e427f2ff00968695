/*
 * Holds the process's one screen size; a real change raises the stamp, then calls the listener.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;
std::uint64_t stamp = 1;
Screen::ChangeListener changeListener = nullptr;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
std::uint64_t Screen::changeStamp() { return stamp; }
void Screen::SetChangeListener(ChangeListener listener) { changeListener = listener; }

void Screen::SetResolution(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after clamping, so 0 by 0 on a 1 by 1 screen changes nothing.
    if (width == screenWidth && height == screenHeight) return;
    screenWidth = width;
    screenHeight = height;
    ++stamp;
    // Last, so the listener reads the new size and stamp.
    if (changeListener) changeListener();
}

}  // namespace engine
