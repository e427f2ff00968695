#pragma once
#include <array>
#include <string>

#include "engine/backend/sdl_gl/ShaderProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine::window {

// The scene's surface shader: a directional light plus ambient over material colour × vertex colour × texture,
// with optional fog and the light's shadow map. Unlit draws (debug lines) skip the light. Light and fog are worked out
// per vertex, so a pixel costs one colour (and only with a texture a texture fetch, only with fog a blend): the
// software rasteriser's fill rate is what bounds a frame, and on these flat-lit surfaces per-pixel light looks the
// same.
class MeshProgram {
public:
    struct Lighting {
        Vector3 towardLight = Vector3::up;
        Color lightColor = Color::black;
        Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
        // A depth texture of the light's casters (0: no shadows), its world-to-texture lookup and how much of
        // the light a shadow takes away.
        GLuint shadowMap = 0;
        Matrix4x4 shadowLookup = Matrix4x4::identity;
        float shadowStrength = 1.0f;
        float shadowNormalOffset = 0.0f;  // metres along the normal a surface is looked up from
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
    bool valid() const;
    std::string error() const;

    void Begin(const Matrix4x4& viewProjection, const Vector3& eye, const Lighting& lighting, const Fog& fog);
    // Binds the variant for a surface with or without a texture, receiving the frame's shadows or not; the calls
    // below go to it.
    void Use(bool textured, bool receivesShadows = true);
    void SetModel(const Matrix4x4& model) const;
    // uvTransform: scale in x, y and offset in z, w.
    void SetSurface(const Color& color, const Vector4& uvTransform, bool lit) const;

private:
    struct Variant {
        Variant(bool textured, bool fog, bool shadowed);
        ShaderProgram program;
        GLint viewProjection, model, normalMatrix, eye, uvTransform, color, lit, towardLight, lightColor, ambient,
            fogMode, fogColor, fogParams, texture, shadowLookup, shadowMap, shadowStrength, shadowNormalOffset;
    };
    void Begin(const Variant& variant, const Matrix4x4& viewProjection, const Vector3& eye, const Lighting& lighting,
               const Fog& fog) const;

    // Without and with a texture, fog and shadows: a pixel pays for none it does not have.
    std::array<Variant, 8> variants_{Variant{false, false, false}, Variant{true, false, false},
                                     Variant{false, true, false},  Variant{true, true, false},
                                     Variant{false, false, true},  Variant{true, false, true},
                                     Variant{false, true, true},   Variant{true, true, true}};
    const Variant* current_ = &variants_[0];
    bool fogged_ = false;
    bool shadowed_ = false;
};

}  // namespace engine::window
