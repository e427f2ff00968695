/*
 * Makes the coin group and the fuel cans available as resources by registering a building function
 * under each template path. A building function puts together objects with a tag, a trigger
 * collider larger than the visible shape, and a component from the game code. Meshes and materials
 * are made on first use and then shared by all the pick-ups of their kind. FuelCanTemplateFor
 * turns a fuel amount into the path to load.
 */
#include "content/tracks/PickupTemplates.h"

#include <memory>
#include <string>

#include "content/trucks/MeshAssembly.h"
#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/FuelRotator.h"
#include "game/level/Rotator.h"
#include "game/shared/SceneNames.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kCoinRadius = 0.55f;
constexpr float kCoinThickness = 0.12f;
// Reaches 0.25 past the disc's edge. Neighbouring coins are 2.5 apart and two reaches take up 1.6,
// so their triggers do not overlap.
constexpr float kCoinReach = 0.8f;
constexpr float kCoinSpacing = 2.5f;
constexpr int kCoinsPerGroup = 3;
const Vector3 kCanSize{0.5f, 0.7f, 0.3f};
// Full side lengths, which leave at least 0.45 around the can on each side: (1.4 - 0.5) / 2 across
// and (1.6 - 0.7) / 2 in height.
const Vector3 kCanReach{1.4f, 1.6f, 1.4f};

std::shared_ptr<engine::Material> Paint(std::string name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(std::move(name));
    material->SetColor(color);
    return material;
}

// The materials must be in the order of the mesh's parts: part 0 of a MeshAssembly takes the
// first, part 1 the second.
void AddMesh(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
             std::vector<std::shared_ptr<engine::Material>> materials) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

// A disc standing upright, facing along z, so that it spins about its own vertical axis.
std::shared_ptr<engine::Mesh> CoinMesh() {
    // Built on the first call only. Later calls share the same mesh, so altering it would alter
    // every coin.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        MeshAssembly coin(2);
        const engine::Quaternion upright = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
        coin.Add(0, *engine::MeshBuilder::Cylinder(kCoinRadius, kCoinThickness, 20), Vector3::zero, upright);
        // The inner disc is narrower but thicker, 0.156 against 0.12, so it stands out 0.018 on
        // either face. At equal thickness the two faces would lie in one plane and flicker.
        coin.Add(1, *engine::MeshBuilder::Cylinder(kCoinRadius * 0.6f, kCoinThickness * 1.3f, 16), Vector3::zero,
                 upright);
        return coin.Build("Coin");
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> CanMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        MeshAssembly can(2);
        can.AddBox(0, Vector3::zero, kCanSize);
        // Half the can's height plus half the box's own puts this box on the can's top, from 0.35
        // to 0.47. The next one is placed the same way and reaches 0.41.
        can.AddBox(1, {0.12f, kCanSize.y * 0.5f + 0.06f, 0.0f}, {0.12f, 0.12f, 0.12f});
        can.AddBox(1, {-0.05f, kCanSize.y * 0.5f + 0.03f, 0.0f}, {0.25f, 0.06f, 0.1f});
        return can.Build("Fuel can");
    }();
    return mesh;
}

GameObject* BuildCoin(GameObject& group, float z) {
    static const auto gold = Paint("Coin gold", {1.0f, 0.78f, 0.1f});
    static const auto rim = Paint("Coin rim", {0.85f, 0.55f, 0.05f});
    GameObject* coin = GameObject::Create("Coin");
    coin->tag = game::scene_names::kCoinTag;
    coin->transform()->SetParent(group.transform(), false);
    coin->transform()->SetLocalPosition({0.0f, 0.0f, z});
    auto* reach = coin->AddComponent<engine::SphereCollider>();
    reach->SetRadius(kCoinReach);
    reach->SetIsTrigger(true);
    // The disc spins on a child: a turning trigger would be moved in the physics world every step.
    GameObject* disc = GameObject::Create("CoinMesh");
    disc->transform()->SetParent(coin->transform(), false);
    AddMesh(*disc, CoinMesh(), {gold, rim});
    disc->AddComponent<game::Rotator>();
    return coin;
}

GameObject* BuildCoinGroup() {
    GameObject* group = GameObject::Create("CoinGroup");
    // Centres the line on the group's origin: with three coins 2.5 apart it starts at -2.5, and
    // the coins stand at -2.5, 0 and 2.5.
    const float first = -kCoinSpacing * static_cast<float>(kCoinsPerGroup - 1) * 0.5f;
    for (int i = 0; i < kCoinsPerGroup; ++i) BuildCoin(*group, first + kCoinSpacing * static_cast<float>(i));
    return group;
}

GameObject* BuildFuelCan(int fuelAmount) {
    static const auto red = Paint("Fuel can red", {0.85f, 0.1f, 0.08f});
    static const auto cap = Paint("Fuel can cap", {0.95f, 0.85f, 0.2f});
    GameObject* can = GameObject::Create("FuelCan");
    can->tag = game::scene_names::kFuelTag;
    AddMesh(*can, CanMesh(), {red, cap});
    auto* reach = can->AddComponent<engine::BoxCollider>();
    reach->SetSize(kCanReach);
    reach->SetIsTrigger(true);
    can->AddComponent<game::FuelRotator>()->fuelAmount = fuelAmount;
    return can;
}

}  // namespace

void RegisterPickupTemplates() {
    engine::Resources::Register(kCoinGroupTemplate, BuildCoinGroup);
    // Zero stands for the level's default bonus and is not a can without fuel.
    engine::Resources::Register(kFuelCanTemplate, [] { return BuildFuelCan(0); });
    engine::Resources::Register(kBigFuelCanTemplate, [] { return BuildFuelCan(kBigFuelCanAmount); });
}

// An amount of 30 gives the big can. Zero or less gives the default can quietly, while any other
// amount, such as 20, gives the default can with a warning.
const char* FuelCanTemplateFor(int fuelAmount) {
    if (fuelAmount == kBigFuelCanAmount) return kBigFuelCanTemplate;
    if (fuelAmount > 0)
        engine::Log::Warning("No fuel can gives " + std::to_string(fuelAmount) + "; using the default can");
    return kFuelCanTemplate;
}

}  // namespace content
