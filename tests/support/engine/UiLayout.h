#pragma once
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine_test {

// The screens a layout must suit: every shape from 4:3 to 21:9, each at a small and a large window.
struct ScreenSize {
    const char* shape;
    int width;
    int height;
};
inline constexpr std::array<ScreenSize, 12> kScreenSizes = {{
    {"4x3", 1024, 768},
    {"4x3", 1440, 1080},
    {"3x2", 1152, 768},
    {"3x2", 1620, 1080},
    {"16x10", 1280, 800},
    {"16x10", 1728, 1080},
    {"16x9", 1280, 720},
    {"16x9", 1920, 1080},
    {"19_5x9", 1664, 768},
    {"19_5x9", 2340, 1080},
    {"21x9", 1792, 768},
    {"21x9", 2560, 1080},
}};
// "4x3_1024x768", for test names.
std::string ScreenName(const ScreenSize& size);
// Parameterised tests print a size by its name rather than its bytes.
inline void PrintTo(const ScreenSize& size, std::ostream* out) { *out << ScreenName(size); }

// A widget the pointer can act on, with the part of its screen rectangle that the masks above it and the
// screen leave visible.
struct UiWidget {
    std::string path;
    engine::Rect rect;
};

// Every widget of the current scenes that a tap can reach: an active, interactable selectable or an event
// trigger, with a raycast target at or below it, under canvas groups that let pointers through, and on the
// screen. One whose middle lies under a screen-wide raycast target (a dialog's shade, a screen that takes a tap
// anywhere) is covered and left out; one under a smaller widget stays in, since that is an overlap.
std::vector<UiWidget> InteractiveWidgets();

// "A and B" for each pair of reachable widgets whose rectangles overlap.
std::vector<std::string> OverlappingWidgets();

}  // namespace engine_test
