/*
 * Appends moved and turned copies of meshes to shared vertex, normal and UV arrays, and their
 * triangles to one list per submesh; Build then hands these to a new mesh. The three vertex arrays
 * must stay equally long, because one index reads all of them. Build changes nothing here, so
 * pieces can still be added after it.
 */
#include "content/trucks/MeshAssembly.h"

#include "engine/assets/Mesh.h"
#include "engine/assets/MeshBuilder.h"
#include "engine/core/Log.h"

namespace content {

void MeshAssembly::Add(int subMesh, const engine::Mesh& piece, const engine::Vector3& offset,
                       const engine::Quaternion& rotation) {
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= triangles_.size()) {
        engine::Log::Error("MeshAssembly: no submesh " + std::to_string(subMesh));
        return;
    }
    // Taken before the vertices are appended: with 24 already held, the piece's index 3 becomes
    // 27.
    const int base = static_cast<int>(vertices_.size());
    for (const engine::Vector3& v : piece.vertices()) vertices_.push_back(rotation * v + offset);
    const auto& normals = piece.normals();
    // Counts by vertices, so a piece short of normals is padded with `up`, which stays unrotated.
    for (std::size_t i = 0; i < piece.vertices().size(); ++i)
        normals_.push_back(i < normals.size() ? rotation * normals[i] : engine::Vector3::up);
    const auto& uv = piece.uv();
    for (std::size_t i = 0; i < piece.vertices().size(); ++i) uv_.push_back(i < uv.size() ? uv[i] : engine::Vector2{});
    std::vector<int>& out = triangles_[static_cast<std::size_t>(subMesh)];
    for (int index : piece.triangles()) out.push_back(base + index);
}

void MeshAssembly::AddBox(int subMesh, const engine::Vector3& center, const engine::Vector3& size,
                          const engine::Quaternion& rotation) {
    Add(subMesh, *engine::MeshBuilder::Box(size), center, rotation);
}

std::shared_ptr<engine::Mesh> MeshAssembly::Build(std::string name) const {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUV(uv_);
    mesh->SetSubMeshCount(static_cast<int>(triangles_.size()));
    for (std::size_t i = 0; i < triangles_.size(); ++i) mesh->SetTriangles(triangles_[i], static_cast<int>(i));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace content
