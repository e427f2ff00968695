/*
 * Holds one mesh in OpenGL buffers: Upload packs separate vertex arrays into one interleaved
 * buffer and joins the submeshes into one index buffer, and Draw renders a submesh by its recorded
 * range. The vertex array object made in the constructor remembers the attribute layout and index
 * buffer, so later calls mostly just bind it. Construction, upload, drawing and destruction all
 * need the GL context to be current.
 */
#include "engine/backend/sdl_gl/GpuMesh.h"

#include <cstddef>

namespace engine::window {
namespace {

// The layout the GPU reads; the offsets and stride passed in Attribute calls come from this
// struct, so a new field needs its own attribute to reach a shader.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    Color32 color;
};

std::vector<Vertex> Interleave(const MeshArrays& arrays) {
    // The number of positions decides the vertex count. Shorter arrays are filled up with an up
    // normal, a zero uv or white, and longer ones are cut.
    std::vector<Vertex> vertices(arrays.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& p = arrays.positions[i];
        const Vector3 n = i < arrays.normals.size() ? arrays.normals[i] : Vector3::up;
        const Vector2 uv = i < arrays.uvs.size() ? arrays.uvs[i] : Vector2::zero;
        vertices[i] = {{p.x, p.y, p.z},
                       {n.x, n.y, n.z},
                       {uv.x, uv.y},
                       i < arrays.colors.size() ? arrays.colors[i] : Color32(255, 255, 255, 255)};
    }
    return vertices;
}

// Appends the primitives of `indices` whose corners all exist.
void AppendValid(const std::vector<int>& indices, size_t vertexCount, size_t group, std::vector<std::uint32_t>& out) {
    // A trailing incomplete primitive is dropped: seven indices in groups of three give two
    // triangles.
    for (size_t first = 0; first + group <= indices.size(); first += group) {
        bool inRange = true;
        for (size_t k = 0; k < group; ++k) {
            const int index = indices[first + k];
            // The sign is tested before the cast, since a negative index would turn into a huge
            // unsigned value.
            inRange = inRange && index >= 0 && static_cast<size_t>(index) < vertexCount;
        }
        if (!inRange) continue;
        for (size_t k = 0; k < group; ++k) out.push_back(static_cast<std::uint32_t>(indices[first + k]));
    }
}

void Attribute(GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    // With a buffer bound to GL_ARRAY_BUFFER, the pointer argument is a byte offset into it, so
    // that buffer and the vertex array must be bound first.
    glVertexAttribPointer(index, size, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    Attribute(kPosition, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    Attribute(kNormal, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
    Attribute(kUv, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    // Normalized, so a colour byte of 255 arrives in the shader as 1.0.
    Attribute(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const MeshArrays& arrays, GLenum mode) {
    const std::vector<Vertex> vertices = Interleave(arrays);
    // Every mode other than GL_LINES is treated as a triangle list.
    const size_t group = mode == GL_LINES ? 2 : 3;
    std::vector<std::uint32_t> indices;
    ranges_.clear();
    for (const std::vector<int>& subMesh : arrays.subMeshes) {
        const auto first = static_cast<GLsizei>(indices.size());
        AppendValid(subMesh, vertices.size(), group, indices);
        // Empty submeshes get a range too, so range numbers match submesh numbers. Submeshes with
        // 6 and 3 valid indices become {0, 6} and {6, 3}.
        ranges_.push_back({first, static_cast<GLsizei>(indices.size()) - first});
    }
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array's state, so it has to be made again
    // here; the index buffer came back with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    mode_ = mode;
}

int GpuMesh::Draw(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return 0;
    const Range& range = ranges_[static_cast<size_t>(subMesh)];
    // A submesh left without valid primitives costs no draw call and reports zero.
    if (range.count == 0) return 0;
    glBindVertexArray(vao_);
    // The range start is counted in indices but GL wants bytes, so a first of 6 becomes offset 24.
    glDrawElements(mode_, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(std::uint32_t)));
    glBindVertexArray(0);
    // Returns the number of primitives drawn, not of indices.
    return range.count / (mode_ == GL_LINES ? 2 : 3);
}

}  // namespace engine::window
