/*
 * Copies the window's back buffer into memory, turns the rows over and hands them to PngWriter,
 * which also reports write failures through error.
 */
#include "engine/backend/sdl_gl/Screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/backend/sdl_gl/GlApi.h"
#include "engine/backend/sdl_gl/PngWriter.h"

namespace engine::window {

bool Screenshot::Capture(int width, int height, const std::string& path, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the window has no area";
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<std::uint8_t> bottomUp(stride * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The default alignment of 4 would pad rows: a width of 5 needs 15 bytes but would take 16 and
    // overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL delivers the bottom row first.
    for (size_t y = 0; y < static_cast<size_t>(height); ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride), stride,
                    topDown.begin() + static_cast<std::ptrdiff_t>(y * stride));
    return PngWriter::Write(path, width, height, topDown, error);
}

}  // namespace engine::window
