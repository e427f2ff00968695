/*
 * Works out which part of the screen a model covers by projecting world-space points and bounding
 * the results. A still model contributes its own mesh vertices. A turning one is first replaced by
 * the upright cylinder its vertices sweep, and points on that cylinder's rims go through the same
 * projection.
 */
#include "tests/support/engine/ModelOnScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine_test {
namespace {

using engine::Vector3;

constexpr int kTurnSamples = 64;

// Every vertex drawn under the model, in world space.
std::vector<Vector3> Corners(const engine::GameObject& model) {
    std::vector<Vector3> corners;
    for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        // Disabled renderers and those without a mesh draw nothing, so they must not widen the
        // rectangle.
        if (!renderer->isActiveAndEnabled() || !filter || !filter->sharedMesh()) continue;
        const engine::Transform& at = *renderer->transform();
        for (const Vector3& vertex : filter->sharedMesh()->vertices()) corners.push_back(at.TransformPoint(vertex));
    }
    return corners;
}

std::optional<engine::Rect> Project(const std::vector<Vector3>& points, const engine::Camera& camera) {
    std::optional<engine::Rect> rect;
    for (const Vector3& point : points) {
        const Vector3 screen = camera.WorldToScreenPoint(point);
        // Points at or behind the camera have no meaningful screen position. They are dropped, not
        // clipped, so a model reaching behind the camera is bounded by its front points alone.
        if (screen.z <= 0.0f) continue;
        if (!rect) {
            // The first visible point seeds a rectangle of zero size, which keeps the screen
            // origin out of the bounds. Points (100, 50) and (140, 20) give x 100 to 140 and y 20
            // to 50.
            rect = engine::Rect::MinMaxRect(screen.x, screen.y, screen.x, screen.y);
            continue;
        }
        rect = engine::Rect::MinMaxRect(std::min(rect->xMin(), screen.x), std::min(rect->yMin(), screen.y),
                                        std::max(rect->xMax(), screen.x), std::max(rect->yMax(), screen.y));
    }
    return rect;
}

}  // namespace

std::optional<engine::Rect> ModelScreenRect(const engine::GameObject& model, const engine::Camera& camera) {
    return Project(Corners(model), camera);
}

std::optional<engine::Rect> TurningModelScreenRect(const engine::GameObject& model, const engine::Camera& camera,
                                                   const Vector3& axis) {
    const std::vector<Vector3> corners = Corners(model);
    // Needed before corners.front() below, and it gives the same empty result as a still model
    // with nothing drawn.
    if (corners.empty()) return std::nullopt;
    float radius = 0.0f, low = corners.front().y, high = low;
    for (const Vector3& c : corners) {
        // Distance from the vertical axis only: a vertex 3 off in x and 4 off in z sweeps a circle
        // of radius 5.
        radius = std::max(radius, std::hypot(c.x - axis.x, c.z - axis.z));
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    std::vector<Vector3> swept;
    for (int i = 0; i < kTurnSamples; ++i) {
        // 64 samples lie 5.625 degrees apart, so the polygon falls short of the true circle by at
        // most about 0.12% of the radius.
        const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kTurnSamples;
        const Vector3 round{axis.x + radius * std::cos(angle), 0.0f, axis.z + radius * std::sin(angle)};
        // The two rims are enough, because the cylinder's side lies on straight lines between
        // them.
        swept.push_back({round.x, low, round.z});
        swept.push_back({round.x, high, round.z});
    }
    return Project(swept, camera);
}

}  // namespace engine_test
