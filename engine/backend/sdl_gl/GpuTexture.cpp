/*
 * Sends RGBA pixels to one OpenGL texture and binds it for drawing; Upload works on the active
 * texture unit and leaves the texture bound there, while Bind selects the unit first.
 */
#include "engine/backend/sdl_gl/GpuTexture.h"

namespace engine::window {

GpuTexture::GpuTexture() { glGenTextures(1, &texture_); }

GpuTexture::~GpuTexture() { glDeleteTextures(1, &texture_); }

void GpuTexture::Upload(int width, int height, std::span<const Color32> pixels, Sampling sampling) {
    // Widening to size_t before multiplying keeps large sizes from overflowing int.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Only minification can read mipmaps, and a mipmap filter over a texture without them would
    // leave it incomplete, so this follows sampling.mipmaps while magnification keeps the plain
    // filter.
    const GLint minify = !sampling.mipmaps ? filter
                         : sampling.smooth ? GL_LINEAR_MIPMAP_LINEAR
                                           : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    width_ = width;
    height_ = height;
}

void GpuTexture::Bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine::window
