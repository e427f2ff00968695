/*
 * Decodes a PNG through libpng's simplified API into tightly packed RGB bytes, top row first, and
 * answers questions about its pixels. Read yields nothing when either decoding step fails, so a
 * returned picture is fully decoded.
 */
#include "tests/engine/window/PngImage.h"

#include <png.h>
#include <unordered_set>

namespace engine_test {

std::optional<PngImage> PngImage::Read(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    PngImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 makes libpng pack the rows without padding, which the index sum in At
    // counts on.
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

engine::Color32 PngImage::At(int x, int y) const {
    // In a picture 600 high, y = 0 reads stored row 599 and y = 599 reads row 0. Both coordinates
    // must lie inside the picture.
    const size_t row = static_cast<size_t>(height - 1 - y);
    const size_t at = (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2], 255};
}

int PngImage::DistinctColors() const {
    std::unordered_set<std::uint32_t> seen;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        seen.insert(static_cast<std::uint32_t>(rgb[i]) << 16 | static_cast<std::uint32_t>(rgb[i + 1]) << 8 |
                    rgb[i + 2]);
    return static_cast<int>(seen.size());
}

}  // namespace engine_test
