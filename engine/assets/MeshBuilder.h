#pragma once
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {

class Mesh;
class TerrainData;

// Procedural meshes for content made in code. Each is centred on the origin (the plane and the heightfield
// start at it), with normals, uv and bounds set and outward-facing (clockwise) triangles.
class MeshBuilder {
public:
    // A box of the given full size; each face has its own vertices, so edges stay hard.
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    // Upright along Y, smooth sides, flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    // Flat in XZ facing +Y, centred on the origin, split into a grid of cells.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int cellsX = 1, int cellsZ = 1);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 12);
    // The terrain's surface in its local space, one vertex per sample (every `step`-th sample when larger).
    static std::shared_ptr<Mesh> Heightfield(const TerrainData& terrain, int step = 1);
};

}  // namespace engine
