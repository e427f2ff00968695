#pragma once
#include <cstdint>

namespace engine {

// The size of the screen (or window) in pixels. Headless it keeps whatever was last set; the window backend
// sets it on every resize. Canvases follow a change at once.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    // Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);
    // Increases with every change of size, so layouts can tell a stale size.
    static std::uint64_t changeStamp();
    // Called after each change of size. The UI sets it, so canvases follow at once without core knowing them.
    using ChangeListener = void (*)();
    static void SetChangeListener(ChangeListener listener);
};

}  // namespace engine
