/*
 * Stores an image as one row-major array and reads it by pixel or by normalised coordinates. The
 * array holds width_ times height_ entries, which the constructor and Reinitialize set up and
 * SetPixels32 preserves by refusing other counts. Reads go through the wrap helpers, while
 * SetPixel drops positions outside. Only Apply raises the version.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

Texture2D::Texture2D(int width, int height) : Texture(width, height) {
    // Uses the clamped members, not the parameters, and widens before multiplying so that a large
    // image does not overflow int.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32());
}

Texture2D::Texture2D(int width, int height, TextureFormat textureFormat, bool withMipmaps) : Texture2D(width, height) {
    format = textureFormat;
    mipmaps = withMipmaps;
}

std::vector<Color> Texture2D::GetPixels() const { return {pixels_.begin(), pixels_.end()}; }

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D '" + name + "': " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return;
    }
    pixels_ = pixels;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) { SetPixels32({pixels.begin(), pixels.end()}); }

int Texture2D::WrapX(int x) const {
    if (wrapMode == TextureWrapMode::Clamp) return Mathf::Clamp(x, 0, width_ - 1);
    // The remainder of a negative number is negative in C++, hence the second step: with width 4,
    // x = -1 gives -1, then 3, the last column.
    return ((x % width_) + width_) % width_;
}

int Texture2D::WrapY(int y) const {
    if (wrapMode == TextureWrapMode::Clamp) return Mathf::Clamp(y, 0, height_ - 1);
    return ((y % height_) + height_) % height_;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Must come before the wrap helpers, which would divide by zero on an image without pixels.
    if (pixels_.empty()) return Color::clear;
    return pixels_[static_cast<std::size_t>(WrapY(y)) * width_ + WrapX(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half positions: with width 4, u = 0.5 gives fx = 1.5, an even blend of
    // columns 1 and 2. At u = 0, floor gives column -1 and tx = 0.5, where a plain cast would give
    // column 0 and a negative weight.
    const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32());
}

void Texture2D::Apply() { Touch(); }

}  // namespace engine
