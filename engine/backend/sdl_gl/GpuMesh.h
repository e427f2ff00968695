#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/sdl_gl/GlApi.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::window {

// What a mesh upload takes; absent normals, uvs or colours get defaults (up, zero, white).
struct MeshArrays {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    // One index list per submesh.
    std::vector<std::vector<int>> subMeshes;
};

// Vertex layout shared by every mesh program.
enum MeshAttribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

// One vertex array with interleaved vertices and 32-bit indices.
class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Primitives with an index outside the vertices are dropped, so bad data never reads out of bounds.
    void Upload(const MeshArrays& arrays, GLenum mode = GL_TRIANGLES);
    // A submesh past the last draws nothing. Returns the primitives drawn.
    int Draw(int subMesh) const;
    int subMeshCount() const { return static_cast<int>(ranges_.size()); }

private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    struct Range {
        GLsizei first;
        GLsizei count;
    };
    std::vector<Range> ranges_;
    GLenum mode_ = GL_TRIANGLES;
};

}  // namespace engine::window
