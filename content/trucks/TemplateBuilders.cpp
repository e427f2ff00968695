/*
 * Makes child objects, coloured materials, and mesh and collider components for templates to
 * combine. AddBox goes through Child, so every box collider sits on an object of its own.
 */
#include "content/trucks/TemplateBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::template_builders {

engine::GameObject* Child(engine::GameObject& parent, std::string name, const engine::Vector3& localPosition) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(parent.transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

std::shared_ptr<engine::Material> MakeMaterial(std::string name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(std::move(name));
    material->SetColor(color);
    return material;
}

void AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
             std::vector<std::shared_ptr<engine::Material>> materials) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

engine::BoxCollider* AddBox(engine::GameObject& parent, std::string name, const engine::Vector3& center,
                            const engine::Vector3& size) {
    // The centre goes into the child's local position and the collider receives only a size. The
    // object's origin is therefore the middle of the box, and a mesh built around zero, such as
    // the truck's crate, lines up with it.
    auto* box = Child(parent, std::move(name), center)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

}  // namespace content::template_builders
