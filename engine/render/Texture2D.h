#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };

// A CPU-side image of 32-bit colours, row by row from the bottom-left. Writes change the pixels at once but
// reach the screen only after Apply(), which bumps version() for the renderer.
class Texture2D : public Texture {
public:
    TextureFormat format = TextureFormat::RGBA32;
    bool mipmaps = false;

    // Negative sizes become 0. Starts transparent black.
    Texture2D(int width, int height);
    Texture2D(int width, int height, TextureFormat format, bool mipmaps);

    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    std::vector<Color> GetPixels() const;
    // Needs exactly width × height entries; otherwise refused with an error.
    void SetPixels32(const std::vector<Color32>& pixels);
    void SetPixels(const std::vector<Color>& pixels);
    // Outside the image: the wrap mode decides (repeat wraps, clamp takes the edge).
    Color GetPixel(int x, int y) const;
    // Outside the image: ignored.
    void SetPixel(int x, int y, const Color& color);
    // Bilinear at normalised coordinates, honouring the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    // New size, pixels cleared to transparent black.
    void Reinitialize(int width, int height);
    void Apply();

private:
    int WrapX(int x) const;
    int WrapY(int y) const;
    std::vector<Color32> pixels_;
};

}  // namespace engine
