/*
 * Gathers tyre mark sections in a ring and turns them into one mesh of quads. AddSkidMark fills
 * the next slot and raises a flag; LateUpdate rebuilds the whole mesh at most once a frame,
 * however many sections came in. Section numbers keep growing and Slot maps them onto the ring, so
 * a caller continues a strip by passing back the number it was last given. Awake has to size the
 * ring first.
 */
#include "game/vehicle/kit/Skidmarks.h"

#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshFilter.h"

namespace game {
namespace {

constexpr int kQuadVertices = 4;
constexpr int kQuadIndices = 6;
constexpr int kLeastMarks = 1;

}  // namespace

void Skidmarks::Awake() {
    // A ring of no slots would make every slot number a division by zero.
    if (maxMarks < kLeastMarks) {
        engine::Log::Warning("Skidmarks on '" + gameObject()->name + "': maxMarks below 1, using 1");
        maxMarks = kLeastMarks;
    }
    skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) {
        engine::Log::Warning("Skidmarks on '" + gameObject()->name + "' has no mesh holder; marks are not drawn");
        return;
    }
    if (!filter->sharedMesh()) filter->SetMesh(std::make_shared<engine::Mesh>("Skidmarks"));
}

markSection& Skidmarks::Slot(int number) {
    // The remainder of a negative number is negative in C++, hence the second step: with 1024
    // slots, −1 maps to 1023 and 1025 to 1.
    const int slot = ((number % maxMarks) + maxMarks) % maxMarks;
    return skidmarks[static_cast<std::size_t>(slot)];
}

int Skidmarks::AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity, float width,
                           int lastIndex) {
    intensity = engine::Mathf::Min(intensity, 1.0f);
    // The −1 returned here, passed back as lastIndex, opens a new strip next time. Zero intensity
    // still adds a section, with zero alpha.
    if (intensity < 0.0f || skidmarks.empty()) return -1;
    markSection& c = Slot(numMarks);
    c.pos = pos + normal * groundOffset;
    c.normal = normal;
    c.intensity = intensity;
    c.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& p = Slot(lastIndex);
        // Perpendicular to both the direction of travel and the ground normal, so the strip lies
        // flat across its path.
        const engine::Vector3 across = engine::Vector3::Cross(c.pos - p.pos, normal).normalized();
        const engine::Vector3 half = across * (width * 0.5f);
        c.posl = c.pos + half;
        c.posr = c.pos - half;
        c.tangent = {across.x, across.y, across.z, 1.0f};
        if (p.lastIndex == -1) {
            // An opening section has no direction until a second one follows, so its tangent is
            // filled in only now.
            p.tangent = c.tangent;
            p.posl = c.pos + half;
            p.posr = c.pos - half;
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::LateUpdate() {
    if (!updated) return;
    updated = false;
    Rebuild();
}

void Skidmarks::Rebuild() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    engine::Mesh& mesh = *filter->sharedMesh();
    ++rebuilds_;
    mesh.Clear();

    // With 1100 marks in 1024 slots this is 76, the lowest number still in the ring; before the
    // ring is full it is negative.
    const int oldest = numMarks - maxMarks;
    const int used = engine::Mathf::Min(numMarks, maxMarks);
    // A section whose predecessor has been overwritten must be left out, or its quad would stretch
    // to an unrelated mark.
    const auto counts = [&](const markSection& c) { return c.lastIndex != -1 && c.lastIndex > oldest; };
    std::size_t n = 0;
    for (int j = 0; j < used; ++j) n += counts(skidmarks[static_cast<std::size_t>(j)]) ? 1 : 0;

    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
    vertices.reserve(n * kQuadVertices);
    normals.reserve(n * kQuadVertices);
    tangents.reserve(n * kQuadVertices);
    colors.reserve(n * kQuadVertices);
    uv.reserve(n * kQuadVertices);
    triangles.reserve(n * kQuadIndices);
    const float fadeFrom = static_cast<float>(oldest);
    const int halfMarks = maxMarks / 2;  // whole marks, as the fade has always counted them
    // With 1100 marks and 1024 slots the fade runs from 76 to 588: predecessor 332 gives 0.5, and
    // from 588 on marks keep their full intensity.
    const float fadeTo = static_cast<float>(numMarks - halfMarks);
    for (int j = 0; j < used; ++j) {
        const markSection& c = skidmarks[static_cast<std::size_t>(j)];
        if (!counts(c)) continue;
        const markSection& p = Slot(c.lastIndex);
        const int b = static_cast<int>(vertices.size());
        // The triangle indices below rely on this order: older left and right, then newer left and
        // right.
        vertices.insert(vertices.end(), {p.posl, p.posr, c.posl, c.posr});
        normals.insert(normals.end(), {p.normal, p.normal, c.normal, c.normal});
        tangents.insert(tangents.end(), {p.tangent, p.tangent, c.tangent, c.tangent});
        const float fade = engine::Mathf::InverseLerp(fadeFrom, fadeTo, static_cast<float>(c.lastIndex));
        const engine::Color older{0, 0, 0, fade * p.intensity}, newer{0, 0, 0, fade * c.intensity};
        colors.insert(colors.end(), {older, older, newer, newer});
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        triangles.insert(triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTangents(std::move(tangents));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetColors(std::move(colors));
    mesh.SetUV(std::move(uv));
}

}  // namespace game
