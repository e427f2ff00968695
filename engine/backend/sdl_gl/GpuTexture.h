#pragma once
#include <cstdint>
#include <span>

#include "engine/backend/sdl_gl/GlApi.h"
#include "engine/math/Color32.h"

namespace engine::window {

// An RGBA8 texture; rows run bottom-up as the engine's textures store them.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    struct Sampling {
        bool smooth = true;
        bool repeat = true;
        // Smaller copies for distant, minified use.
        bool mipmaps = false;
    };

    // Pixels fewer than width × height leave the texture as it was.
    void Upload(int width, int height, std::span<const Color32> pixels, Sampling sampling);
    void Bind(GLenum unit) const;
    GLuint id() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::window
