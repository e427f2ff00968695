/*
 * Holds vertex channels and per-submesh triangle lists, and checks data before storing it. A
 * vertex channel is either empty or exactly as long as the vertex list, and triangle indices stay
 * within the vertex count; a setter given data that breaks this logs an error and leaves the mesh
 * as it was. Vertices therefore go in first, then the other channels and the triangles. Changes
 * end in Touch, and those to vertices or triangles also recompute the bounds.
 */
#include "engine/assets/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An empty channel means the mesh doesn't have it, so it stays empty instead of being filled with
// defaults.
template <class T>
void ResizeChannel(std::vector<T>& channel, std::size_t count) {
    if (!channel.empty()) channel.resize(count);
}

}  // namespace

// Members not listed here start from their defaults in the copy, so a new data member has to be
// added to this list to be copied.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

// Size 0 is accepted because setting an empty channel is how it is removed.
bool Mesh::ChannelFits(std::size_t size, const char* channel) const {
    if (size == 0 || size == vertices_.size()) return true;
    Log::Error(std::string("Mesh '") + name + "': " + channel + " has " + std::to_string(size) +
               " entries but the mesh has " + std::to_string(vertices_.size()) + " vertices");
    return false;
}

bool Mesh::IndicesFit(const std::vector<int>& indices, int count, const char* what) const {
    for (int index : indices)
        if (index < 0 || index >= count) {
            Log::Error(std::string("Mesh '") + name + "': " + what + " index " + std::to_string(index) +
                       " is outside the " + std::to_string(count) + " vertices");
            return false;
        }
    return true;
}

// Returns -1 when there are no triangles, which lets SetVertices accept any count, even zero.
int Mesh::HighestIndex() const {
    int highest = -1;
    for (const auto& subMesh : subMeshes_)
        for (int index : subMesh) highest = std::max(highest, index);
    return highest;
}

// Going from 8 vertices to 6 is refused if a triangle uses index 6, but accepted if the highest is
// 5. Existing channels are cut or padded with default entries to the new count; their old values
// stay, so normals and tangents don't follow the new positions until they are recalculated.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Triangles fit any count at least the current one; only a shrink needs the scan.
    if (vertices.size() < vertices_.size() && HighestIndex() >= static_cast<int>(vertices.size())) {
        Log::Error(std::string("Mesh '") + name + "': " + std::to_string(vertices.size()) +
                   " vertices are fewer than the triangles address");
        return;
    }
    const std::size_t count = vertices.size();
    vertices_ = std::move(vertices);
    ResizeChannel(normals_, count);
    ResizeChannel(tangents_, count);
    ResizeChannel(uv_, count);
    ResizeChannel(colors_, count);
    // Replaces any bounds given through SetBounds, as setting triangles does too; custom bounds
    // have to be set last.
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!ChannelFits(normals.size(), "normals")) return;
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (!ChannelFits(tangents.size(), "tangents")) return;
    tangents_ = std::move(tangents);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (!ChannelFits(uv.size(), "uv")) return;
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!ChannelFits(colors.size(), "colors")) return;
    colors_ = std::move(colors);
    Touch();
}

std::vector<Color32> Mesh::colors32() const { return {colors_.begin(), colors_.end()}; }

// Goes through SetColors, so the same length check applies.
void Mesh::SetColors32(const std::vector<Color32>& colors) { SetColors({colors.begin(), colors.end()}); }

// Builds a new list on each call, joining the submeshes in order; the boundaries between them are
// lost.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& subMesh : subMeshes_) all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

// Collapses the mesh to a single submesh. The checks come before the clear, so refused input
// leaves the existing submeshes in place.
void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error(std::string("Mesh '") + name + "': triangle index count " + std::to_string(triangles.size()) +
                   " is not a multiple of 3");
        return;
    }
    if (!IndicesFit(triangles, vertexCount(), "triangle")) return;
    subMeshes_.clear();
    subMeshes_.push_back(std::move(triangles));  // assign(1, ...) would copy
    RecalculateBounds();
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one submesh remains. Shrinking drops the triangles of the last ones; growing adds
    // empty ones.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
    Touch();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static because the function returns a reference, which must stay valid for an invalid
    // submesh number as well.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error(std::string("Mesh '") + name + "': no submesh " + std::to_string(subMesh));
        return none;
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// Replaces one existing submesh and leaves the others alone; SetSubMeshCount has to make room
// first.
void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error(std::string("Mesh '") + name + "': no submesh " + std::to_string(subMesh));
        return;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error(std::string("Mesh '") + name + "': triangle index count is not a multiple of 3");
        return;
    }
    if (!IndicesFit(triangles, vertexCount(), "triangle")) return;
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
    Touch();
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    Touch();
}

// Vertices shared between triangles get a blend of their faces' normals and shade smoothly; a hard
// edge needs duplicated vertices. The sums run across submeshes, so a border between two of them
// is smoothed as well.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (const auto& subMesh : subMeshes_)
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const int a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
            // The cross product's length is twice the area, which weights large faces more.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    for (auto& n : sums) n.Normalize();
    normals_ = std::move(sums);
    Touch();
}

// Covers every vertex, including those no triangle uses. A mesh without vertices gets default
// bounds.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
    } else {
        Vector3 lo = vertices_.front(), hi = vertices_.front();
        for (const auto& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_.SetMinMax(lo, hi);
    }
    Touch();
}

void Mesh::RecalculateTangents() {
    if (normals_.size() != vertices_.size() || uv_.size() != vertices_.size()) {
        Log::Error(std::string("Mesh '") + name + "': tangents need normals and uv");
        return;
    }
    // For each vertex, the summed directions in which u and v grow over the surface.
    std::vector<Vector3> along(vertices_.size()), across(vertices_.size());
    for (const auto& subMesh : subMeshes_)
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const int a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
            const Vector3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
            const Vector2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
            // Solves each triangle's edges for its u and v directions. With d1 = (1, 0) and d2 =
            // (0, 1), det is 1, s equals e1 and t equals e2.
            const float det = d1.x * d2.y - d2.x * d1.y;
            // A triangle whose uv has next to no area gives no direction, and dividing by det
            // would blow up; it adds nothing to its vertices.
            if (Mathf::Abs(det) < 1e-12f) continue;
            const float r = 1.0f / det;
            const Vector3 s = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 t = (e2 * d1.x - e1 * d2.x) * r;
            for (int v : {a, b, c}) {
                along[v] += s;
                across[v] += t;
            }
        }
    std::vector<Vector4> tangents(vertices_.size());
    for (std::size_t v = 0; v < vertices_.size(); ++v) {
        const Vector3& n = normals_[v];
        // Removes the part of the tangent that lies along the normal, so the two are perpendicular
        // even after averaging over several triangles.
        const Vector3 t = (along[v] - n * Vector3::Dot(n, along[v])).normalized();
        // The sign kept in w tells whether the v direction agrees with cross(normal, tangent): 1
        // when it does, -1 where the uv is mirrored. With it the bitangent can be rebuilt from
        // normal and tangent alone.
        const float handedness = Vector3::Dot(Vector3::Cross(n, t), across[v]) < 0.0f ? -1.0f : 1.0f;
        tangents[v] = Vector4(t, handedness);
    }
    tangents_ = std::move(tangents);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    colors_.clear();
    // Leaves one empty submesh, the same minimum SetSubMeshCount keeps, so submesh 0 can be filled
    // right after clearing. The name is kept.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    Touch();
}

}  // namespace engine
