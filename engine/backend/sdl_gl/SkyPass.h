#pragma once
#include <memory>

#include "engine/backend/sdl_gl/ShaderProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
class Material;
}

namespace engine::window {

// The sky behind a camera that clears to the skybox: a vertical gradient from the ground colour through the
// horizon to the top, seen in the camera's direction.
class SkyPass {
public:
    struct Gradient {
        Color top{0.33f, 0.55f, 0.86f, 1.0f};
        Color horizon{0.75f, 0.85f, 0.95f, 1.0f};
        Color ground{0.37f, 0.35f, 0.33f, 1.0f};
    };

    // The skybox material's "_TopColor" (or "_SkyTint"), "_HorizonColor" and "_GroundColor" (or "_BottomColor");
    // one with none of them is its main colour all over. No material gives the default daylight gradient.
    static Gradient GradientOf(const Material* skybox);

    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }
    // Fills the current viewport where the depth buffer still holds the far plane, without writing depth;
    // leaves depth testing and culling on.
    void Draw(const Matrix4x4& projection, const Matrix4x4& worldToCamera, const Gradient& gradient) const;

private:
    ShaderProgram program_;
    GLuint vao_ = 0;
    GLint inverse_, top_, horizon_, ground_;
};

}  // namespace engine::window
