#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine::window {

// Writes 8-bit RGB images, rows top-down. The file appears whole or not at all (temporary file, then rename).
class PngWriter {
public:
    static bool Write(const std::string& path, int width, int height, std::span<const std::uint8_t> rgb,
                      std::string& error);
};

}  // namespace engine::window
