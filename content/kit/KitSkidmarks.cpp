/*
 * Assembles the skid-mark object from a mesh that starts empty, a transparent material and the
 * Skidmarks component, which is added last so that the mesh filter and renderer are already on the
 * object.
 */
#include "content/kit/KitSkidmarks.h"

#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/kit/Skidmarks.h"

namespace content {

engine::GameObject* BuildSkidmarks() {
    engine::GameObject* object = engine::GameObject::Create("Skidmarks");
    object->AddComponent<engine::MeshFilter>()->SetMesh(std::make_shared<engine::Mesh>("Skidmarks"));
    auto material = std::make_shared<engine::Material>("Skid marks");
    // Needed for the alpha in the vertex colours to let the ground show through.
    material->transparent = true;
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({material});
    object->AddComponent<game::Skidmarks>();
    return object;
}

}  // namespace content
