/*
 * Paints a three-colour gradient sky wherever the depth buffer still holds the far plane.
 * GradientOf picks the colours from a skybox material, and Draw passes them to the shader with an
 * inverse matrix that turns screen corners into view directions. Draw changes the depth and
 * culling state and leaves both set for the passes that follow.
 */
#include "engine/backend/sdl_gl/SkyPass.h"

#include "engine/render/Material.h"

namespace engine::window {
namespace {

// The triangle covers the viewport at the far plane. The point on the far plane under each corner, as a
// homogeneous vector, varies linearly over the screen, so the rasteriser interpolates it and a pixel only
// divides and normalises.
constexpr const char* kVertex = R"(#version 330 core
uniform mat4 uInverse;
out vec4 vFar;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vFar = uInverse * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The square root makes the sky leave the horizon colour quickly: a height of 0.25 is already
// halfway to the top colour. Below, the ground colour is reached in full at -1/6.
constexpr const char* kFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w);
    vec3 sky = dir.y >= 0.0 ? mix(uHorizon, uTop, sqrt(dir.y)) : mix(uHorizon, uGround, min(-dir.y * 6.0, 1.0));
    fragColor = vec4(sky, 1.0);
}
)";

// Earlier names win; when none is present, out keeps its value, so the gradient's defaults
// survive.
bool FirstColor(const Material& material, std::initializer_list<const char*> names, Color& out) {
    for (const char* name : names)
        if (material.HasProperty(name)) {
            out = material.GetColor(name);
            return true;
        }
    return false;
}

void SetColor3(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

SkyPass::Gradient SkyPass::GradientOf(const Material* skybox) {
    Gradient gradient;
    if (!skybox) return gradient;
    const bool top = FirstColor(*skybox, {"_TopColor", "_SkyTint"}, gradient.top);
    const bool horizon = FirstColor(*skybox, {"_HorizonColor"}, gradient.horizon);
    const bool ground = FirstColor(*skybox, {"_GroundColor", "_BottomColor"}, gradient.ground);
    // A material with none of these properties gives a sky of its one plain colour.
    if (!top && !horizon && !ground) {
        const Color plain = skybox->color();
        return {plain, plain, plain};
    }
    if (!horizon) gradient.horizon = Color::Lerp(gradient.top, gradient.ground, 0.5f);
    return gradient;
}

SkyPass::SkyPass()
    : program_(kVertex, kFragment),
      inverse_(program_.Uniform("uInverse")),
      top_(program_.Uniform("uTop")),
      horizon_(program_.Uniform("uHorizon")),
      ground_(program_.Uniform("uGround")) {
    // Holds no attributes, since the shader works from gl_VertexID, but a core profile needs a
    // vertex array bound to draw.
    glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::Draw(const Matrix4x4& projection, const Matrix4x4& worldToCamera, const Gradient& gradient) const {
    Matrix4x4 rotationOnly = worldToCamera;
    // Elements 12 to 14 are the translation; without it the sky turns with the camera but never
    // shifts as it moves.
    rotationOnly.m[12] = rotationOnly.m[13] = rotationOnly.m[14] = 0.0f;
    const Matrix4x4 inverse = (projection * rotationOnly).inverse();
    program_.Use();
    glUniformMatrix4fv(inverse_, 1, GL_FALSE, inverse.m);
    SetColor3(top_, gradient.top);
    SetColor3(horizon_, gradient.horizon);
    SetColor3(ground_, gradient.ground);
    // Only where the depth still holds the cleared far plane.
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, equal to the cleared value, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    // The corners come out as (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
    // viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::window
