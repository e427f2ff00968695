#include "engine/backend/sdl_gl/VignetteRenderer.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Vignette.h"

namespace engine::window {
namespace {

constexpr int kBands = 16;

}  // namespace

void VignetteRenderer::Draw(Painter& painter, float screenWidth, float screenHeight) {
    const Camera* camera = Camera::main();
    const Vignette* effect = camera ? Vignette::On(*camera) : nullptr;
    if (!effect || effect->intensity <= 0.0f) return;
    // The band reaches in from each edge by the share of the half-size that the radius leaves dark.
    const float reach = Mathf::Clamp01(1.0f - effect->radius) * 0.5f * std::min(screenWidth, screenHeight);
    const float band = reach / kBands;
    Color c = effect->color;
    c.a = Mathf::Clamp01(effect->intensity / kBands);
    // Band k reaches k bands in from every edge (a stroke is centred on the edge, half of it off screen): a
    // point near the edge lies under every band, one at the clear radius under none.
    for (int k = 1; k <= kBands; ++k)
        painter.Outline({0.0f, 0.0f, screenWidth, screenHeight}, c, 2.0f * band * static_cast<float>(k));
}

}  // namespace engine::window
