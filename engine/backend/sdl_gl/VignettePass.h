#pragma once
#include "engine/backend/sdl_gl/ShaderProgram.h"

namespace engine {
class Vignette;
}

namespace engine::window {

// The vignette image effect over a camera's finished picture: each pixel is blended toward the effect's colour
// by how far beyond the clear radius it lies, out to the corners.
class VignettePass {
public:
    VignettePass();
    ~VignettePass();
    VignettePass(const VignettePass&) = delete;
    VignettePass& operator=(const VignettePass&) = delete;

    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }
    // Covers the current viewport of `width` × `height` pixels; leaves depth testing and culling on.
    void Draw(const Vignette& effect, int width, int height) const;

private:
    ShaderProgram program_;
    GLuint vao_ = 0;
    GLint aspect_, radius_, intensity_, color_, segments_;
};

}  // namespace engine::window
