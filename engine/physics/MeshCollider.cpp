/*
 * Builds a Bullet hull or triangle shape from a shared mesh, and calls ShapeChanged when a setter
 * alters its source.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/assets/Mesh.h"
#include "engine/physics/bullet/MeshShape.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    if (convex_ == value) return;
    convex_ = value;
    ShapeChanged();
}

std::uint64_t MeshCollider::sourceVersion() const { return mesh_ ? mesh_->version() : 0; }

std::unique_ptr<detail::ShapeHolder> MeshCollider::BuildShape(const Vector3& scale, bool convex) const {
    if (!mesh_ || mesh_->vertexCount() == 0) return nullptr;
    // Either flag is enough: BuildChildren passes true for a non-kinematic body, even when convex_
    // is false.
    if (convex || convex_) return detail::BuildHullShape(mesh_->vertices(), scale);
    return detail::BuildTriangleMeshShape(mesh_->vertices(), mesh_->triangles(), scale);
}

}  // namespace engine
