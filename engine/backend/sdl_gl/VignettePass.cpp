#include "engine/backend/sdl_gl/VignettePass.h"

#include "engine/math/Mathf.h"
#include "engine/render/Vignette.h"

namespace engine::window {
namespace {

// Only the ring outside the clear radius is drawn: a strip between a polygon inside the clear circle and one
// beyond the viewport's edge, so the middle of the picture costs nothing.
constexpr int kSegments = 32;
constexpr GLsizei kStripVertices = 2 * (kSegments + 1);

constexpr const char* kVertex = R"(#version 330 core
uniform float uAspect;
uniform float uRadius;
uniform int uSegments;
out vec2 vPoint;
void main() {
    float angle = float(gl_VertexID / 2) * 6.28318531 / float(uSegments);
    vec2 inner = vec2(cos(angle), sin(angle)) * uRadius * length(vec2(uAspect, 1.0)) / vec2(uAspect, 1.0);
    vec2 edge = inner / max(max(abs(inner.x), abs(inner.y)), 1e-6);
    vec2 corner = (gl_VertexID & 1) == 0 ? inner : edge * 1.5;
    vPoint = corner;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Distance from the centre as a share of the half-diagonal, so the corners sit at 1 whatever the shape.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vPoint;
uniform float uAspect;
uniform float uRadius;
uniform float uIntensity;
uniform vec3 uColor;
out vec4 fragColor;
void main() {
    vec2 p = vPoint * vec2(uAspect, 1.0);
    float d = length(p) / length(vec2(uAspect, 1.0));
    fragColor = vec4(uColor, uIntensity * smoothstep(uRadius, 1.0, d));
}
)";

}  // namespace

VignettePass::VignettePass()
    : program_(kVertex, kFragment),
      aspect_(program_.Uniform("uAspect")),
      radius_(program_.Uniform("uRadius")),
      intensity_(program_.Uniform("uIntensity")),
      color_(program_.Uniform("uColor")),
      segments_(program_.Uniform("uSegments")) {
    glGenVertexArrays(1, &vao_);
}

VignettePass::~VignettePass() { glDeleteVertexArrays(1, &vao_); }

void VignettePass::Draw(const Vignette& effect, int width, int height) const {
    const float intensity = Mathf::Clamp01(effect.intensity);
    if (intensity <= 0.0f || width <= 0 || height <= 0) return;
    program_.Use();
    glUniform1f(aspect_, static_cast<float>(width) / static_cast<float>(height));
    // Below 1 so smoothstep always has an edge to climb.
    glUniform1f(radius_, Mathf::Clamp(effect.radius, 0.0f, 0.999f));
    glUniform1f(intensity_, intensity);
    glUniform3f(color_, effect.color.r, effect.color.g, effect.color.b);
    glUniform1i(segments_, kSegments);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kStripVertices);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::window
