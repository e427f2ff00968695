#pragma once
#include "engine/backend/sdl_gl/ShaderProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine::window {

// The scene's one surface shader: a directional light plus ambient over material colour × vertex colour ×
// texture, with optional fog. Unlit draws (debug lines) skip the light.
class MeshProgram {
public:
    struct Lighting {
        Vector3 towardLight = Vector3::up;
        Color lightColor = Color::black;
        Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    };
    // mode 0 none, 1 linear, 2 exponential, 3 exponential squared.
    struct Fog {
        int mode = 0;
        Color color;
        float density = 0.0f;
        float start = 0.0f;
        float end = 1.0f;
    };

    MeshProgram();
    bool valid() const { return program_.valid(); }
    const std::string& error() const { return program_.error(); }

    void Begin(const Matrix4x4& viewProjection, const Vector3& eye, const Lighting& lighting, const Fog& fog) const;
    void SetModel(const Matrix4x4& model) const;
    // uvTransform: scale in x, y and offset in z, w.
    void SetSurface(const Color& color, const Vector4& uvTransform, bool lit) const;

private:
    ShaderProgram program_;
    GLint viewProjection_, model_, normalMatrix_, eye_, uvTransform_, color_, lit_, towardLight_, lightColor_, ambient_,
        fogMode_, fogColor_, fogParams_, texture_;
};

}  // namespace engine::window
