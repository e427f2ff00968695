#include "content/tracks/TrackProps.h"

#include <memory>
#include <string>

#include "content/trucks/MeshAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::Vector3;

constexpr float kPost = 0.45f;
constexpr float kBannerHeight = 1.2f;
constexpr int kChecks = 12;
constexpr float kBeaconHeight = 11.0f;

std::shared_ptr<engine::Material> Paint(std::string name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(std::move(name));
    material->SetColor(color);
    return material;
}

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
    for (int i = 0; i < kChecks; ++i)
        for (int row = 0; row < 2; ++row)
            arch.AddBox((i + row) % 2, {-half + check * (static_cast<float>(i) + 0.5f), gate.y - kBannerHeight * (0.25f + 0.5f * row), 0.0f},
                        {check, kBannerHeight * 0.5f, 0.2f});
    Draw(finish, arch.Build("Finish arch"), {white, black});
}

void AddFinishBeacon(engine::GameObject& point, float side) {
    static const auto pole = Paint("Beacon pole", {0.8f, 0.8f, 0.82f});
    static const auto flag = Paint("Beacon flag", {0.95f, 0.3f, 0.1f});
    MeshAssembly beacon(2);
    beacon.AddBox(0, {side, kBeaconHeight * 0.5f, 0.0f}, {0.2f, kBeaconHeight, 0.2f});
    beacon.AddBox(1, {side + 1.1f, kBeaconHeight - 0.9f, 0.0f}, {2.0f, 1.4f, 0.08f});
    Draw(point, beacon.Build("Finish beacon"), {pole, flag});
}

}  // namespace content
