#pragma once
#include "engine/backend/sdl_gl/ShaderProgram.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine::window {

class GpuMesh;

// The directional light's depth picture of the casters in a square box around the viewer, drawn from the
// light once a frame; surfaces look it up to tell whether the light reaches them. Soft shadows filter four
// neighbouring depth samples, hard ones compare one.
class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool valid() const { return complete_ && program_.valid(); }
    const std::string& error() const { return program_.error(); }

    // Places the box: centred ahead of `eye` along the ground, oriented along `towardLight` reversed, snapped
    // to whole texels so the shadows do not crawl as the viewer moves. Returns the light's view-projection.
    static Matrix4x4 Fit(const Vector3& towardLight, const Vector3& eye, const Vector3& viewForward);
    // Whether a caster with this world centre and radius can reach into the box.
    static bool Reaches(const Matrix4x4& viewProjection, const Vector3& center, float radius);

    // Binds the depth target and clears it; the casters follow, then End binds the default framebuffer again and
    // leaves depth testing, culling and scissoring off.
    void Begin(const Matrix4x4& viewProjection, bool soft);
    void DrawCaster(const GpuMesh& mesh, int subMesh, const Matrix4x4& model) const;
    void End() const;

    // Texture-space lookup matrix of the last Begin: world position to (u, v, depth) in 0..1.
    const Matrix4x4& lookup() const { return lookup_; }
    GLuint texture() const { return depth_; }

    static constexpr int kSize = 512;
    static constexpr float kHalfSize = 36.0f;                  // metres from the box's middle to its side
    static constexpr float kTexel = 2.0f * kHalfSize / kSize;  // metres

private:
    ShaderProgram program_;
    GLint viewProjection_, model_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    bool complete_ = false;
    Matrix4x4 lookup_ = Matrix4x4::identity;
};

}  // namespace engine::window
