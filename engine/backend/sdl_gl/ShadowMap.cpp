#include "engine/backend/sdl_gl/ShadowMap.h"

#include <cmath>

#include "engine/backend/sdl_gl/GpuMesh.h"

namespace engine::window {
namespace {

// The box's half side, how far it is pushed ahead of the viewer, and its half depth, in metres.
constexpr float kHalfSize = ShadowMap::kHalfSize;
constexpr float kAhead = 0.6f * kHalfSize;
constexpr float kHalfDepth = 80.0f;
// Slope-scaled and constant depth offset of the casters: keeps lit faces from shadowing themselves.
constexpr float kOffsetFactor = 2.0f;
constexpr float kOffsetUnits = 4.0f;
// And the receivers compare about a texel nearer the light: grazing faces would speckle themselves otherwise.
constexpr float kLookupBias = ShadowMap::kTexel / (2.0f * kHalfDepth);

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uModel;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kFragment = R"(#version 330 core
void main() {}
)";

// The light's own frame with no translation; +Z along the light.
Matrix4x4 LightRotation(const Vector3& along) {
    const Vector3 up = std::fabs(along.normalized().y) > 0.99f ? Vector3::forward : Vector3::up;
    return Matrix4x4::LookAt(Vector3::zero, along, up).inverse();
}

}  // namespace

ShadowMap::ShadowMap()
    : program_(kVertex, kFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      model_(program_.Uniform("uModel")) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Outside the box everything is lit: the border compares as the far plane.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

Matrix4x4 ShadowMap::Fit(const Vector3& towardLight, const Vector3& eye, const Vector3& viewForward) {
    const Matrix4x4 rotation = LightRotation(-towardLight);
    Vector3 ahead(viewForward.x, 0.0f, viewForward.z);
    ahead = ahead.sqrMagnitude() > 0.0f ? ahead.normalized() * kAhead : Vector3::zero;
    Vector3 center = rotation.MultiplyPoint3x4(eye + ahead);
    center.x = std::round(center.x / kTexel) * kTexel;
    center.y = std::round(center.y / kTexel) * kTexel;
    return Matrix4x4::Ortho(center.x - kHalfSize, center.x + kHalfSize, center.y - kHalfSize, center.y + kHalfSize,
                            center.z - kHalfDepth, center.z + kHalfDepth) *
           rotation;
}

bool ShadowMap::Reaches(const Matrix4x4& viewProjection, const Vector3& center, float radius) {
    // Orthographic: a metre spans the same share of the box everywhere.
    const Vector3 p = viewProjection.MultiplyPoint3x4(center);
    const float across = 1.0f + radius / kHalfSize, along = 1.0f + radius / kHalfDepth;
    return std::fabs(p.x) <= across && std::fabs(p.y) <= across && std::fabs(p.z) <= along;
}

void ShadowMap::Begin(const Matrix4x4& viewProjection, bool soft) {
    const Matrix4x4 toTexture = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    lookup_ = Matrix4x4::Translate({0.0f, 0.0f, -kLookupBias}) * toTexture * viewProjection;
    glBindTexture(GL_TEXTURE_2D, depth_);
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Open meshes (planes, decals) cast from both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kOffsetFactor, kOffsetUnits);
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
}

void ShadowMap::DrawCaster(const GpuMesh& mesh, int subMesh, const Matrix4x4& model) const {
    glUniformMatrix4fv(model_, 1, GL_FALSE, model.m);
    mesh.Draw(subMesh);
}

void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::window
