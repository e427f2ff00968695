#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace content {

// Joins procedural pieces, each placed by offset and rotation, into one mesh with a submesh per material slot.
class MeshAssembly {
public:
    explicit MeshAssembly(int subMeshCount) : triangles_(static_cast<std::size_t>(subMeshCount)) {}

    void Add(int subMesh, const engine::Mesh& piece, const engine::Vector3& offset,
             const engine::Quaternion& rotation = engine::Quaternion::identity);
    void AddBox(int subMesh, const engine::Vector3& center, const engine::Vector3& size,
                const engine::Quaternion& rotation = engine::Quaternion::identity);

    std::shared_ptr<engine::Mesh> Build(std::string name) const;

private:
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    std::vector<engine::Vector2> uv_;
    std::vector<std::vector<int>> triangles_;
};

}  // namespace content
