#pragma once
#include <string>

namespace engine::window {

// Reads the current default framebuffer (before the swap) and writes it as a PNG.
class Screenshot {
public:
    static bool Capture(int width, int height, const std::string& path, std::string& error);
};

}  // namespace engine::window
