/*
 * Builds eight variants of one surface shader and sets their uniforms for drawing meshes. Begin
 * records whether fog and shadows are on and gives every variant the camera, light and fog. For
 * each surface, Use then picks and binds a variant, and SetModel and SetSurface write to it. That
 * order matters: the setters take their locations from current_, yet OpenGL applies them to the
 * bound program, and Begin may leave a different one bound.
 */
#include "engine/backend/sdl_gl/MeshProgram.h"

#include <algorithm>
#include <string>

namespace engine::window {
namespace {

constexpr const char* kVersion = "#version 330 core\n";
constexpr const char* kTexturedDefine = "#define TEXTURED\n";
constexpr const char* kFogDefine = "#define FOG\n";
constexpr const char* kShadowDefine = "#define SHADOW\n";
constexpr GLint kShadowUnit = 1;

// Works out light and fog per vertex. uFogParams holds density, start and end: linear fog from 10
// to 50 keeps (50 - 30) / 40 = 0.5 of the colour at distance 30. A zero-length normal counts as
// pointing up, which avoids dividing by zero. The shadow coordinate is not divided by w, so
// uShadowLookup has to be affine. Unlit vertices have no direct part, so shadows leave them
// unchanged.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFogParams;
out vec4 vColor;
#ifdef SHADOW
uniform mat4 uShadowLookup;
uniform float uShadowNormalOffset;
out vec3 vDirect;
out vec3 vShadowCoord;
#endif
#ifdef FOG
out float vKeep;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 base = uColor * aColor;
    vec3 rgb = base.rgb;
    vec3 direct = vec3(0.0);
    vec3 n = vec3(0.0);
    if (uLit) {
        vec3 normal = uNormalMatrix * aNormal;
        float len = length(normal);
        n = len > 0.0 ? normal / len : vec3(0.0, 1.0, 0.0);
        direct = rgb * uLightColor * max(dot(n, uTowardLight), 0.0);
        rgb *= uAmbient;
    }
#ifdef SHADOW
    // The light's share stays apart so a pixel in shadow can drop it.
    vColor = vec4(rgb, base.a);
    vDirect = direct;
    // Looked up a little off the surface, so steep faces do not shadow themselves in stripes.
    vShadowCoord = (uShadowLookup * (world + vec4(n * uShadowNormalOffset, 0.0))).xyz;
#else
    vColor = vec4(rgb + direct, base.a);
#endif
#ifdef FOG
    float d = distance(world.xyz, uEye);
    float keep = uFogMode == 1 ? (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4)
               : uFogMode == 2 ? exp(-uFogParams.x * d)
                               : exp(-(uFogParams.x * d) * (uFogParams.x * d));
    vKeep = clamp(keep, 0.0, 1.0);
#endif
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    gl_Position = uViewProjection * world;
}
)";

// The shadow sampler compares depths: a sample of 0 at strength 0.75 keeps 1 - 0.75 = 0.25 of the
// direct light, and the ambient part is untouched. Fog blends only the colour, so alpha stays that
// of the surface.
constexpr const char* kFragment = R"(
in vec4 vColor;
#ifdef SHADOW
in vec3 vDirect;
in vec3 vShadowCoord;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#endif
#ifdef FOG
in float vKeep;
uniform vec3 uFogColor;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef SHADOW
    float lit = 1.0 - uShadowStrength * (1.0 - texture(uShadowMap, vShadowCoord));
    vec4 shaded = vec4(vColor.rgb + vDirect * lit, vColor.a);
#else
    vec4 shaded = vColor;
#endif
#ifdef TEXTURED
    vec4 surface = shaded * texture(uTexture, vUv);
#else
    vec4 surface = shaded;
#endif
#ifdef FOG
    fragColor = vec4(mix(uFogColor, surface.rgb, vKeep), surface.a);
#else
    fragColor = surface;
#endif
}
)";

// GLSL wants #version ahead of everything else, and the defines must precede the body that tests
// them.
std::string Source(bool textured, bool fog, bool shadowed, const char* body) {
    return std::string(kVersion) + (textured ? kTexturedDefine : "") + (fog ? kFogDefine : "") +
           (shadowed ? kShadowDefine : "") + body;
}

void SetColor3(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

// program is declared first in Variant, so it is built before the locations are asked from it.
// OpenGL gives location -1 to uniforms that the defines leave out and ignores writes there, so
// Begin can set one list for all variants.
MeshProgram::Variant::Variant(bool textured, bool fog, bool shadowed)
    : program(Source(textured, fog, shadowed, kVertex), Source(textured, fog, shadowed, kFragment)),
      viewProjection(program.Uniform("uViewProjection")),
      model(program.Uniform("uModel")),
      normalMatrix(program.Uniform("uNormalMatrix")),
      eye(program.Uniform("uEye")),
      uvTransform(program.Uniform("uUvTransform")),
      color(program.Uniform("uColor")),
      lit(program.Uniform("uLit")),
      towardLight(program.Uniform("uTowardLight")),
      lightColor(program.Uniform("uLightColor")),
      ambient(program.Uniform("uAmbient")),
      fogMode(program.Uniform("uFogMode")),
      fogColor(program.Uniform("uFogColor")),
      fogParams(program.Uniform("uFogParams")),
      texture(program.Uniform("uTexture")),
      shadowLookup(program.Uniform("uShadowLookup")),
      shadowMap(program.Uniform("uShadowMap")),
      shadowStrength(program.Uniform("uShadowStrength")),
      shadowNormalOffset(program.Uniform("uShadowNormalOffset")) {}

MeshProgram::MeshProgram() = default;

// One failed variant makes the whole program invalid, since Use may pick it.
bool MeshProgram::valid() const {
    return std::all_of(variants_.begin(), variants_.end(), [](const Variant& v) { return v.program.valid(); });
}

std::string MeshProgram::error() const {
    std::string error;
    for (const Variant& variant : variants_) error += variant.program.error();
    return error;
}

void MeshProgram::Begin(const Matrix4x4& viewProjection, const Vector3& eye, const Lighting& lighting, const Fog& fog) {
    fogged_ = fog.mode != 0;
    shadowed_ = lighting.shadowMap != 0;
    if (shadowed_) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, lighting.shadowMap);
        // Unit 0 is made active again so that a later surface texture does not replace the shadow
        // map on unit 1.
        glActiveTexture(GL_TEXTURE0);
    }
    // Uniform values belong to a program, so each variant needs its own copy before Use can switch
    // freely.
    for (const Variant& variant : variants_) Begin(variant, viewProjection, eye, lighting, fog);
}

void MeshProgram::Begin(const Variant& variant, const Matrix4x4& viewProjection, const Vector3& eye,
                        const Lighting& lighting, const Fog& fog) const {
    variant.program.Use();
    glUniformMatrix4fv(variant.viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(variant.eye, eye.x, eye.y, eye.z);
    const Vector3 toward = lighting.towardLight.normalized();
    glUniform3f(variant.towardLight, toward.x, toward.y, toward.z);
    SetColor3(variant.lightColor, lighting.lightColor);
    SetColor3(variant.ambient, lighting.ambient);
    glUniform1i(variant.fogMode, fog.mode);
    SetColor3(variant.fogColor, fog.color);
    glUniform3f(variant.fogParams, fog.density, fog.start, fog.end);
    glUniform1i(variant.texture, 0);
    glUniformMatrix4fv(variant.shadowLookup, 1, GL_FALSE, lighting.shadowLookup.m);
    glUniform1i(variant.shadowMap, kShadowUnit);
    glUniform1f(variant.shadowStrength, lighting.shadowStrength);
    glUniform1f(variant.shadowNormalOffset, lighting.shadowNormalOffset);
}

void MeshProgram::Use(bool textured, bool receivesShadows) {
    // The index follows the order of variants_: texture adds 1, fog 2 and shadows 4, so a textured
    // surface with shadows and no fog takes entry 5, declared as true, false, true.
    current_ = &variants_[(textured ? 1 : 0) + (fogged_ ? 2 : 0) + (shadowed_ && receivesShadows ? 4 : 0)];
    current_->program.Use();
}

void MeshProgram::SetModel(const Matrix4x4& model) const {
    glUniformMatrix4fv(current_->model, 1, GL_FALSE, model.m);
    // The inverse transpose keeps normals upright under non-uniform scale.
    const Matrix4x4 normal = model.inverse().transpose();
    // Takes the upper 3×3 column by column, skipping m[3], m[7] and m[11], where the transpose has
    // put the inverse's translation. A scale of 2 in x gives 0.5 in m[0]; the vertex shader
    // restores unit length.
    const float normal3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                              normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
    glUniformMatrix3fv(current_->normalMatrix, 1, GL_FALSE, normal3);
}

// These values stay with the variant that was bound, so after Use picks another one they have to
// be sent again, even for the same surface.
void MeshProgram::SetSurface(const Color& color, const Vector4& uvTransform, bool lit) const {
    glUniform4f(current_->color, color.r, color.g, color.b, color.a);
    glUniform4f(current_->uvTransform, uvTransform.x, uvTransform.y, uvTransform.z, uvTransform.w);
    glUniform1i(current_->lit, lit ? 1 : 0);
}

}  // namespace engine::window
