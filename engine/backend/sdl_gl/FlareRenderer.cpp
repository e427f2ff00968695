/*
 * Paints lens flares as flat circles over the finished view: for each light with an active flare,
 * it projects the light through the main camera, then draws a glow of nested rings and a few
 * ghosts across the screen centre. Sizes follow the screen height, so flares cover the same share
 * of the picture at each resolution.
 */
#include "engine/backend/sdl_gl/FlareRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace engine::window {
namespace {

// Pixels at the reference height and brightness 1; a 1440-pixel-high screen doubles it to 140.
constexpr float kGlowRadius = 70.0f;
constexpr float kReferenceHeight = 720.0f;
// Rings of the glow, outermost first: share of the radius and of the alpha.
constexpr float kRings[][2] = {{1.0f, 0.08f}, {0.6f, 0.15f}, {0.3f, 0.35f}, {0.12f, 0.8f}};
// Ghosts along the line through the screen centre: where (0 at the light, 1 mirrored) and how large.
constexpr float kGhosts[][2] = {{0.6f, 0.25f}, {1.2f, 0.15f}};

}  // namespace

void FlareRenderer::Draw(Painter& painter, RenderWorld& world, float screenHeight) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float unit = screenHeight / kReferenceHeight;
    for (const Light* light : world.lights()) {
        const auto* flare = light->GetComponent<LensFlare>();
        if (!flare || !flare->isActiveAndEnabled() || !light->isActiveAndEnabled() || flare->brightness <= 0.0f)
            continue;
        const Vector3 eye = camera->transform()->position();
        // A directional light has no useful position, so a point is set against its direction,
        // halfway to the far plane: 500 units from the eye when that plane is at 1000.
        const Vector3 source = light->type == LightType::Directional
                                   ? eye - light->transform()->forward() * (camera->farClipPlane * 0.5f)
                                   : light->transform()->position();
        const Vector3 screen = camera->WorldToScreenPoint(source);
        // A depth of zero or less lies behind the camera, where the projected x and y would be
        // misleading.
        if (screen.z <= 0.0f || !camera->pixelRect().Contains(Vector2(screen.x, screen.y))) continue;
        const Color tint = flare->color * light->color;
        // Brightness changes the size of the flare, not its opacity.
        const float radius = kGlowRadius * unit * flare->brightness;
        const Vector2 at(screen.x, screen.y);
        for (const auto& ring : kRings) painter.Circle(at, radius * ring[0], Color(tint.r, tint.g, tint.b, ring[1]));
        const Vector2 centre = camera->pixelRect().center();
        // Doubling makes 0.5 the centre and 1 the mirrored point. With the light at x = 100 and
        // the centre at 400, the ghosts land at 460 and 820.
        for (const auto& ghost : kGhosts)
            painter.Circle(at + (centre - at) * (2.0f * ghost[0]), radius * ghost[1],
                           Color(tint.r, tint.g, tint.b, 0.12f));
    }
}

}  // namespace engine::window
