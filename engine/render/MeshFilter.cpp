/*
 * Switches one pointer between shared and own mesh, with owned_ recording which. Once mesh() has
 * made its copy, sharedMesh() returns that copy too, until SetSharedMesh replaces it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/Mesh.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!owned_) {
        if (mesh_) {
            auto copy = std::make_shared<Mesh>(*mesh_);
            copy->name = mesh_->name + " Instance";
            mesh_ = std::move(copy);
        } else {
            mesh_ = std::make_shared<Mesh>();
        }
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
}

}  // namespace engine
