#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class GameObject;
class Material;
class Mesh;
}  // namespace engine

// Small builders that the vehicle templates share.
namespace content::template_builders {

engine::GameObject* Child(engine::GameObject& parent, std::string name, const engine::Vector3& localPosition);
std::shared_ptr<engine::Material> MakeMaterial(std::string name, const engine::Color& color);
void AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
             std::vector<std::shared_ptr<engine::Material>> materials);
// A child with a box collider of `size`, its centre at `center`.
engine::BoxCollider* AddBox(engine::GameObject& parent, std::string name, const engine::Vector3& center,
                            const engine::Vector3& size);

}  // namespace content::template_builders
