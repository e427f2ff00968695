/*
 * Builds boxes, cylinders, planes, spheres and terrain surfaces as indexed triangle meshes. Each
 * shape fills a local Builder with vertices, then joins them by index, passing a rough outward
 * direction that settles the winding, so the shape code need not track corner order. Finish then
 * moves the arrays into a new Mesh. Vertices must be added before a triangle names them, because
 * the winding test reads their positions. The heightfield alone has its normals recomputed
 * afterwards from its triangles.
 */
#include "engine/assets/MeshBuilder.h"

#include <array>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/assets/TerrainData.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Two segments would fold a ring flat, so three is the smallest count that encloses any area.
constexpr int kMinSegments = 3;

// Collects arrays and orders every triangle so that its face normal agrees with the outward hint.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Pushes to all three arrays together, which keeps them equally long, and returns the new
    // vertex's index for use in triangles.
    int Add(const Vector3& position, const Vector3& normal, const Vector2& texCoord) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texCoord);
        return static_cast<int>(vertices.size()) - 1;
    }

    // The hint needs only the right half-space, not unit length. For a = (0,0,0), b = (1,0,0), c =
    // (0,0,1) and an up hint, the cross product is (0,-1,0), the dot product is -1, and the
    // triangle is stored as a, c, b. A dot product of zero keeps the given order.
    void Triangle(int a, int b, int c, const Vector3& outward) {
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // Corners in order around the quad.
    void Quad(int a, int b, int c, int d, const Vector3& outward) {
        // Both halves share the diagonal a-c, and each is oriented on its own. Corners given in
        // crossing order would make the halves overlap.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        // Vertices go in first: the other channels must match their count and the indices must
        // address them. The moves empty the builder, so it can finish only one mesh.
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Gives a unit vector at right angles to an axis direction. For up and down the cross product with
// up would be zero and could not be normalised, hence the fixed right vector.
Vector3 Perpendicular(const Vector3& n) {
    return Mathf::Abs(n.y) > 0.9f ? Vector3::right : Vector3::Cross(Vector3::up, n).normalized();
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size) {
    Builder b;
    const Vector3 half = size * 0.5f;
    constexpr std::array<Vector3, 6> kFaces = {Vector3::right, Vector3::left,    Vector3::up,
                                               Vector3::down,  Vector3::forward, Vector3::back};
    for (const Vector3& n : kFaces) {
        // u and v span the face. For size (2,4,6) and n = right, u is (0,0,-1) and v is (0,-1,0),
        // so the centre is (1,0,0) and the corners lie at y = ±2, z = ±3.
        const Vector3 u = Perpendicular(n), v = Vector3::Cross(u, n);
        const Vector3 centre = Vector3::Scale(n, half);
        const Vector3 du = Vector3::Scale(u, half), dv = Vector3::Scale(v, half);
        const int first = b.Add(centre - du - dv, n, {0, 0});
        b.Add(centre - du + dv, n, {0, 1});
        b.Add(centre + du + dv, n, {1, 1});
        b.Add(centre + du - dv, n, {1, 0});
        b.Quad(first, first + 1, first + 2, first + 3, n);
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    segments = Mathf::Max(segments, kMinSegments);
    Builder b;
    const float top = height * 0.5f, bottom = -height * 0.5f;
    // Unit direction in the XZ plane, used both as side normal and, scaled by the radius, as
    // position. i may equal segments, which comes round to the start.
    auto ring = [&](int i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(Mathf::Cos(angle), 0.0f, Mathf::Sin(angle));
    };
    // Sides: one column more than segments so the uv seam closes.
    for (int i = 0; i <= segments; ++i) {
        const Vector3 out = ring(i);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        b.Add(out * radius + Vector3(0, bottom, 0), out, {u, 0});
        b.Add(out * radius + Vector3(0, top, 0), out, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i owns vertices 2i (bottom) and 2i + 1 (top), so the next column is at base + 2
        // and base + 3. The hint is the sum of both column directions, which points out through
        // the middle of the side.
        const int base = 2 * i;
        b.Quad(base, base + 1, base + 3, base + 2, ring(i) + ring(i + 1));
    }
    for (const float y : {top, bottom}) {
        const Vector3 n = y > 0.0f ? Vector3::up : Vector3::down;
        // Caps get their own vertices because their normals point along Y while the side vertices
        // at the same rim point outwards; sharing them would round the edge.
        const int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const Vector3 p0 = ring(i), p1 = ring(i + 1);
            // Maps the unit circle into the uv square: direction (1,0,0) lands at (1, 0.5).
            const int a = b.Add(p0 * radius + Vector3(0, y, 0), n, {0.5f + p0.x * 0.5f, 0.5f + p0.z * 0.5f});
            const int c = b.Add(p1 * radius + Vector3(0, y, 0), n, {0.5f + p1.x * 0.5f, 0.5f + p1.z * 0.5f});
            b.Triangle(centre, a, c, n);
        }
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, int cellsX, int cellsZ) {
    cellsX = Mathf::Max(cellsX, 1);
    cellsZ = Mathf::Max(cellsZ, 1);
    Builder b;
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            const float u = static_cast<float>(x) / cellsX, v = static_cast<float>(z) / cellsZ;
            b.Add({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::up, {u, v});
        }
    const int columns = cellsX + 1;
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            // Rows follow each other along z. With cellsX = 2 there are 3 columns, so cell x = 1,
            // z = 0 joins vertices 1, 4, 5 and 2.
            const int i = z * columns + x;
            b.Quad(i, i + columns, i + columns + 1, i + 1, Vector3::up);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    segments = Mathf::Max(segments, kMinSegments);
    rings = Mathf::Max(rings, 2);
    Builder b;
    // Rows run from the +Y pole to the -Y pole. Each row repeats its first position at the end
    // with u = 1, so the texture does not run backwards across the last segment.
    for (int r = 0; r <= rings; ++r) {
        const float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(Mathf::Sin(polar) * Mathf::Cos(azimuth), Mathf::Cos(polar),
                            Mathf::Sin(polar) * Mathf::Sin(azimuth));
            b.Add(n * radius, n, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    const int columns = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const int i = r * columns + s;
            const Vector3 outward = b.normals[i] + b.normals[i + columns + 1];
            // The pole rows collapse to a point: keep only the triangle with area there.
            if (r != 0) b.Triangle(i, i + 1, i + columns + 1, outward);
            if (r != rings - 1) b.Triangle(i, i + columns + 1, i + columns, outward);
        }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Heightfield(const TerrainData& terrain, int step) {
    step = Mathf::Max(step, 1);
    const int resolution = terrain.heightmapResolution();
    std::vector<int> samples;
    // The last sample is added separately so that the mesh reaches the far edge for any step.
    // Resolution 33 with step 5 gives 0, 5, ..., 30, 32: eight samples, the last interval being
    // shorter.
    for (int i = 0; i < resolution - 1; i += step) samples.push_back(i);
    samples.push_back(resolution - 1);
    const int count = static_cast<int>(samples.size());
    const Vector3 size = terrain.size();
    const float last = static_cast<float>(resolution - 1);
    Builder b;
    for (int z : samples)
        for (int x : samples)
            b.Add({x / last * size.x, terrain.GetHeight(x, z), z / last * size.z}, Vector3::up, {x / last, z / last});
    for (int z = 0; z + 1 < count; ++z)
        for (int x = 0; x + 1 < count; ++x) {
            const int i = z * count + x;
            b.Quad(i, i + count, i + count + 1, i + 1, Vector3::up);
        }
    auto mesh = b.Finish("Heightfield");
    // The up normals added above are only placeholders that keep the channel full; the real slopes
    // come from the finished triangles.
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace engine
