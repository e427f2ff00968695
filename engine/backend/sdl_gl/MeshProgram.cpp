#include "engine/backend/sdl_gl/MeshProgram.h"

namespace engine::window {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (uLit) {
        float len = length(vNormal);
        vec3 n = len > 0.0 ? vNormal / len : vec3(0.0, 1.0, 0.0);
        rgb *= uAmbient + uLightColor * max(dot(n, uTowardLight), 0.0);
    }
    if (uFogMode != 0) {
        float d = distance(vWorld, uEye);
        float keep = uFogMode == 1 ? (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4)
                   : uFogMode == 2 ? exp(-uFogParams.x * d)
                                   : exp(-(uFogParams.x * d) * (uFogParams.x * d));
        rgb = mix(uFogColor, rgb, clamp(keep, 0.0, 1.0));
    }
    fragColor = vec4(rgb, base.a);
}
)";

void SetColor3(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

MeshProgram::MeshProgram()
    : program_(kVertex, kFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      model_(program_.Uniform("uModel")),
      normalMatrix_(program_.Uniform("uNormalMatrix")),
      eye_(program_.Uniform("uEye")),
      uvTransform_(program_.Uniform("uUvTransform")),
      color_(program_.Uniform("uColor")),
      lit_(program_.Uniform("uLit")),
      towardLight_(program_.Uniform("uTowardLight")),
      lightColor_(program_.Uniform("uLightColor")),
      ambient_(program_.Uniform("uAmbient")),
      fogMode_(program_.Uniform("uFogMode")),
      fogColor_(program_.Uniform("uFogColor")),
      fogParams_(program_.Uniform("uFogParams")),
      texture_(program_.Uniform("uTexture")) {}

void MeshProgram::Begin(const Matrix4x4& viewProjection, const Vector3& eye, const Lighting& lighting,
                        const Fog& fog) const {
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
    glUniform3f(eye_, eye.x, eye.y, eye.z);
    const Vector3 toward = lighting.towardLight.normalized();
    glUniform3f(towardLight_, toward.x, toward.y, toward.z);
    SetColor3(lightColor_, lighting.lightColor);
    SetColor3(ambient_, lighting.ambient);
    glUniform1i(fogMode_, fog.mode);
    SetColor3(fogColor_, fog.color);
    glUniform3f(fogParams_, fog.density, fog.start, fog.end);
    glUniform1i(texture_, 0);
}

void MeshProgram::SetModel(const Matrix4x4& model) const {
    glUniformMatrix4fv(model_, 1, GL_FALSE, model.m);
    // The inverse transpose keeps normals upright under non-uniform scale.
    const Matrix4x4 normal = model.inverse().transpose();
    const float normal3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                              normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, normal3);
}

void MeshProgram::SetSurface(const Color& color, const Vector4& uvTransform, bool lit) const {
    glUniform4f(color_, color.r, color.g, color.b, color.a);
    glUniform4f(uvTransform_, uvTransform.x, uvTransform.y, uvTransform.z, uvTransform.w);
    glUniform1i(lit_, lit ? 1 : 0);
}

}  // namespace engine::window
