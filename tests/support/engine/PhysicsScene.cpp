/*
 * Assembles ground, loose boxes and terrain from engine objects and returns the part a test goes
 * on to use. Each builder creates a new object, places it and gives it a collider; only the loose
 * box also gets a rigid body, which is what lets it move. Terrain samples the caller's height
 * function into a grid before the collider receives the data.
 */
#include "tests/support/engine/PhysicsScene.h"

#include <vector>

#include "engine/assets/TerrainData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace engine_test {

engine::BoxCollider* PhysicsScene::Ground(const engine::Vector3& center, const engine::Vector3& size,
                                          const engine::Quaternion& rotation) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPositionAndRotation(center, rotation);
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

engine::Rigidbody* PhysicsScene::Box(const engine::Vector3& center, const engine::Vector3& size, float mass) {
    engine::GameObject* object = engine::GameObject::Create("Box");
    object->transform()->SetPosition(center);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    return body;
}

std::shared_ptr<engine::TerrainData> PhysicsScene::Terrain(const engine::Vector3& corner, const engine::Vector3& size,
                                                           int resolution,
                                                           const std::function<float(float, float)>& height) {
    auto data = std::make_shared<engine::TerrainData>();
    data->SetHeightmapResolution(resolution);
    data->SetSize(size);
    // Read back from the data instead of reusing the argument, so the array fits the resolution
    // the terrain really has.
    const int n = data->heightmapResolution();
    std::vector<float> heights(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    // Dividing by n - 1 makes the last sample land exactly on 1: five samples sit at 0, 0.25, 0.5,
    // 0.75 and 1. At least two are needed, or the division is by zero.
    const float last = static_cast<float>(n - 1);
    std::size_t at = 0;  // row by row, x fastest
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) heights[at++] = height(static_cast<float>(x) / last, static_cast<float>(z) / last);
    data->SetHeights(0, 0, n, heights);

    engine::GameObject* object = engine::GameObject::Create("Terrain");
    object->transform()->SetPosition(corner);
    // The heights are complete before the collider gets them, and the caller receives the same
    // data object.
    object->AddComponent<engine::TerrainCollider>()->SetTerrainData(data);
    return data;
}

}  // namespace engine_test
