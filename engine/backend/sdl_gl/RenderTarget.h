#pragma once
#include "engine/backend/sdl_gl/GlApi.h"

namespace engine::window {

// An offscreen colour + depth target for cameras that draw into a render texture.
class RenderTarget {
public:
    RenderTarget();
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Reallocates only when the size changes; false when the driver rejects the framebuffer.
    bool Resize(int width, int height);
    void Bind() const;
    GLuint colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool complete_ = false;
};

}  // namespace engine::window
