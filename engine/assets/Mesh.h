#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Editable triangle mesh, shared through std::shared_ptr. Every per-vertex channel is either empty or exactly
// vertexCount() long; triangle indices always address existing vertices. Every change bumps version() so the
// renderer and physics know to re-upload. Front faces wind clockwise seen from the front.
class Mesh {
public:
    std::string name;

    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    // A copy is a separate mesh with the same data and a fresh version history.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::uint64_t version() const { return version_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // A new count resizes the other channels to it (new entries zero). Refused, with an error, when triangles
    // would address vertices past the new count.
    void SetVertices(std::vector<Vector3> vertices);

    // The per-vertex channels: an array must be empty or as long as vertices(); otherwise refused with an error.
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    std::vector<Color32> colors32() const;
    void SetColors32(const std::vector<Color32>& colors);

    // All submeshes' indices, in submesh order.
    std::vector<int> triangles() const;
    // Replaces everything with one submesh. Refused, with an error, when the count is not a multiple of 3 or an
    // index is outside the vertices.
    void SetTriangles(std::vector<int> triangles);
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Growing adds empty submeshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);

    // Smooth normals: each vertex takes the normalised sum of the (area-weighted) normals of its triangles.
    // Vertices that share a position but not an index stay separate, so hard edges survive.
    void RecalculateNormals();
    // Tight box around the vertices (zero box for none). Vertex and triangle assignments do this by themselves.
    void RecalculateBounds();
    // Tangents along +u from the uv channel (w = -1 for mirrored uv); needs normals and uv.
    void RecalculateTangents();
    // Empties every array; the mesh keeps its name.
    void Clear();

private:
    bool ChannelFits(std::size_t size, const char* channel) const;
    bool IndicesFit(const std::vector<int>& indices, int vertexCount, const char* what) const;
    int HighestIndex() const;
    void Touch() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
