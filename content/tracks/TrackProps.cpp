/*
 * Builds drawn track scenery: an arch and a flag put together from boxes, and a road strip
 * computed along a level's route. Each Add function makes its mesh and passes it with its
 * materials to Draw, which adds no collider. The materials are function-local statics, made on the
 * first call and shared by later objects, so recolouring one recolours them all.
 */
#include "content/tracks/TrackProps.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/levels/LevelTable.h"
#include "content/tracks/TrackGround.h"
#include "content/trucks/MeshAssembly.h"
#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::Vector3;

constexpr float kPost = 0.45f;
constexpr float kBannerHeight = 1.2f;
constexpr int kChecks = 12;
constexpr float kBeaconHeight = 11.0f;
constexpr float kRoadHalfWidth = 4.5f;
constexpr float kRoadStep = 2.0f;
constexpr float kRoadBehindStart = 12.0f;
// Above the ground, so the strip stays in sight where the terrain's triangles bulge between its samples.
constexpr float kRoadLift = 0.15f;

std::shared_ptr<engine::Material> Paint(std::string name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(std::move(name));
    material->SetColor(color);
    return material;
}

// The order of the materials matters: the first paints the boxes added as part 0, the second those
// added as part 1.
void Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
          std::vector<std::shared_ptr<engine::Material>> materials) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

}  // namespace

void AddFinishArch(engine::GameObject& finish, const Vector3& gate) {
    static const auto white = Paint("Finish white", {0.95f, 0.95f, 0.95f});
    static const auto black = Paint("Finish black", {0.08f, 0.08f, 0.08f});
    MeshAssembly arch(2);
    const float half = gate.x * 0.5f;
    for (float side : {-1.0f, 1.0f}) arch.AddBox(0, {side * half, gate.y * 0.5f, 0.0f}, {kPost, gate.y, kPost});
    const float check = gate.x / static_cast<float>(kChecks);
    // Adding the row to the column flips the colour between neighbours both ways. An 18 by 8 gate
    // gets checks 1.5 wide and 0.6 high in rows centred at 7.7 and 7.1, so the banner hangs from
    // 8.0 down to 6.8.
    for (int i = 0; i < kChecks; ++i)
        for (int row = 0; row < 2; ++row)
            arch.AddBox(
                (i + row) % 2,
                {-half + check * (static_cast<float>(i) + 0.5f), gate.y - kBannerHeight * (0.25f + 0.5f * row), 0.0f},
                {check, kBannerHeight * 0.5f, 0.2f});
    Draw(finish, arch.Build("Finish arch"), {white, black});
}

void AddRoadSurface(engine::GameObject& road, const LevelDefinition& level, const engine::TerrainData& ground) {
    static const auto dirt = Paint("Road dirt", {0.46f, 0.37f, 0.25f});
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // From a little behind the start, where the truck's tail and the chase camera are.
    for (float s = -kRoadBehindStart; s <= level.routeLength(); s += kRoadStep) {
        const float heading = level.HeadingAt(s) * engine::Mathf::Deg2Rad;
        const Vector3 ahead{std::sin(heading), 0.0f, std::cos(heading)};
        // A negative s extends the strip straight back from the start: s = -12 lands 12 units
        // behind PointAt(0).
        const Vector3 centre = s < 0.0f ? level.PointAt(0.0f) + ahead * s : level.PointAt(s);
        const Vector3 right{ahead.z, 0.0f, -ahead.x};
        // Each edge takes its own ground height, so the strip tilts with a side slope. The
        // vertices are world positions, so the road object must stand unrotated at the origin.
        for (const Vector3& edge : {centre - right * kRoadHalfWidth, centre + right * kRoadHalfWidth})
            vertices.push_back({edge.x, GroundHeight(ground, edge.x, edge.z) + kRoadLift, edge.z});
        const int left = static_cast<int>(vertices.size()) - 2;
        // The first pair of points has none before it to join. The second has left = 2 and gives
        // triangles 0, 2, 3 and 0, 3, 1.
        if (left < 2) continue;
        // Clockwise seen from above: back left, front left, front right; back left, front right, back right.
        triangles.insert(triangles.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    auto mesh = std::make_shared<engine::Mesh>("Road");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    Draw(road, std::move(mesh), {dirt});
}

void AddFinishBeacon(engine::GameObject& point, float side) {
    static const auto pole = Paint("Beacon pole", {0.8f, 0.8f, 0.82f});
    static const auto flag = Paint("Beacon flag", {0.95f, 0.3f, 0.1f});
    MeshAssembly beacon(2);
    beacon.AddBox(0, {side, kBeaconHeight * 0.5f, 0.0f}, {0.2f, kBeaconHeight, 0.2f});
    // Centred 1.1 out and 2 wide, the flag begins at the pole's right face, 0.1 from its middle.
    beacon.AddBox(1, {side + 1.1f, kBeaconHeight - 0.9f, 0.0f}, {2.0f, 1.4f, 0.08f});
    Draw(point, beacon.Build("Finish beacon"), {pole, flag});
}

}  // namespace content
