#include "engine/assets/Mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/TerrainData.h"
#include "engine/core/Log.h"

namespace engine_test {
namespace {

using engine::Color;
using engine::Color32;
using engine::LogCapture;
using engine::LogLevel;
using engine::Mesh;
using engine::MeshBuilder;
using engine::TerrainData;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// A unit cube whose 8 corners are shared by all its triangles, wound clockwise seen from outside.
std::shared_ptr<Mesh> SharedCornerCube() {
    auto mesh = std::make_shared<Mesh>("cube");
    constexpr int kCorners = 8;
    std::vector<Vector3> corners;
    corners.reserve(kCorners);
    for (int i = 0; i < kCorners; ++i)
        corners.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->SetVertices(corners);
    // Faces as corner quads in clockwise order seen from outside.
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<int> triangles;
    for (const auto& q : quads) triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    mesh->SetTriangles(triangles);
    return mesh;
}

Vector3 FaceNormal(const Mesh& mesh, std::size_t firstIndex) {
    const auto triangles = mesh.triangles();
    const auto& v = mesh.vertices();
    const Vector3 a = v[triangles[firstIndex]], b = v[triangles[firstIndex + 1]], c = v[triangles[firstIndex + 2]];
    return Vector3::Cross(b - a, c - a).normalized();
}

TEST(MeshTest, SharedCornersGetSmoothNormalsPointingOutward) {
    auto cube = SharedCornerCube();
    cube->RecalculateNormals();
    ASSERT_EQ(cube->normals().size(), 8u);
    for (int i = 0; i < cube->vertexCount(); ++i) {
        const Vector3 corner = cube->vertices()[i], n = cube->normals()[i];
        // Blended from all three faces at the corner (unevenly: the faces' diagonals split them differently).
        for (int axis = 0; axis < 3; ++axis) EXPECT_GT(n[axis] * corner[axis], 0.1f) << "corner " << i;
        EXPECT_LT(Vector3::Angle(n, corner), 20.0f) << "corner " << i;
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
    }
}

TEST(MeshTest, SeparateFaceVerticesKeepHardEdgesAfterRecalculation) {
    auto box = MeshBuilder::Box({2, 1, 3});
    const auto built = box->normals();
    box->RecalculateNormals();
    for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(box->normals()[i], built[i]) << "vertex " << i;
}

TEST(MeshTest, LargerFacesWeighSharedNormalsMore) {
    // Vertex 0 joins a big triangle facing up and a tiny one facing +X.
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 0, 10}, {10, 0, 0}, {0, 0.1f, 0}, {0, 0, 0.1f}});
    mesh.SetTriangles({0, 1, 2, 0, 3, 4});
    mesh.RecalculateNormals();
    EXPECT_LT(Vector3::Angle(mesh.normals()[0], Vector3::up), 1.0f);
}

TEST(MeshTest, AssigningVerticesMovesTheBounds) {
    auto cube = SharedCornerCube();
    EXPECT_EQ(cube->bounds().size(), Vector3::one);
    auto moved = cube->vertices();
    for (auto& v : moved) v = Vector3::Scale(v, {2, 4, 6}) + Vector3(1, 0, 0);
    cube->SetVertices(moved);
    EXPECT_EQ(cube->bounds().center, Vector3(1, 0, 0));
    EXPECT_EQ(cube->bounds().size(), Vector3(2, 4, 6));
    cube->Clear();
    EXPECT_EQ(cube->bounds().size(), Vector3::zero);
    EXPECT_TRUE(cube->triangles().empty());
}

TEST(MeshTest, EveryChangeBumpsTheVersion) {
    const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> changes = {
        {"vertices", [](Mesh& m) { m.SetVertices(m.vertices()); }},
        {"normals", [](Mesh& m) { m.SetNormals(std::vector<Vector3>(8, Vector3::up)); }},
        {"uv", [](Mesh& m) { m.SetUV(std::vector<Vector2>(8)); }},
        {"colors", [](Mesh& m) { m.SetColors32(std::vector<Color32>(8, Color32(1, 2, 3, 4))); }},
        {"tangents", [](Mesh& m) { m.SetTangents(std::vector<Vector4>(8)); }},
        {"triangles", [](Mesh& m) { m.SetTriangles(m.triangles()); }},
        {"recalculate normals", [](Mesh& m) { m.RecalculateNormals(); }},
        {"recalculate bounds", [](Mesh& m) { m.RecalculateBounds(); }},
        {"clear", [](Mesh& m) { m.Clear(); }},
    };
    for (const auto& [what, change] : changes) {
        auto cube = SharedCornerCube();
        const auto before = cube->version();
        change(*cube);
        EXPECT_GT(cube->version(), before) << what;
    }
}

TEST(MeshTest, InconsistentArraysAreRefusedAndLeaveTheMeshAlone) {
    const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> refusals = {
        {"index past the vertices",
         [](Mesh& m) {
             m.SetTriangles({0, 1, 8});
         }},
        {"negative index",
         [](Mesh& m) {
             m.SetTriangles({0, 1, -1});
         }},
        {"no whole triangles",
         [](Mesh& m) {
             m.SetTriangles({0, 1});
         }},
        {"fewer vertices than used",
         [](Mesh& m) {
             m.SetVertices({{0, 0, 0}, {1, 0, 0}});
         }},
        {"short normals", [](Mesh& m) { m.SetNormals(std::vector<Vector3>(3)); }},
        {"long uv", [](Mesh& m) { m.SetUV(std::vector<Vector2>(9)); }},
        {"short colours", [](Mesh& m) { m.SetColors(std::vector<Color>(7)); }},
    };
    for (const auto& [what, refusal] : refusals) {
        auto cube = SharedCornerCube();
        const auto version = cube->version();
        const auto triangles = cube->triangles();
        LogCapture logs;
        refusal(*cube);
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u) << what;
        EXPECT_EQ(cube->version(), version) << what;
        EXPECT_EQ(cube->triangles(), triangles) << what;
        EXPECT_EQ(cube->vertexCount(), 8) << what;
    }
}

TEST(MeshTest, ChangingTheVertexCountKeepsEveryChannelInStep) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh.SetUV({{0, 0}, {1, 0}, {0, 1}});
    mesh.SetColors({Color::red, Color::green, Color::blue});
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    EXPECT_EQ(mesh.uv().size(), 4u);
    EXPECT_EQ(mesh.colors().size(), 4u);
    EXPECT_EQ(mesh.colors()[2], Color::blue);
    EXPECT_TRUE(mesh.normals().empty());
}

TEST(MeshTest, SubmeshesAddUpToTheTriangles) {
    auto cube = SharedCornerCube();
    const auto all = cube->triangles();
    cube->SetSubMeshCount(2);
    cube->SetTriangles({all.begin(), all.begin() + 6}, 0);
    cube->SetTriangles({all.begin() + 6, all.end()}, 1);
    EXPECT_EQ(cube->triangles(), all);
    LogCapture logs;
    EXPECT_TRUE(cube->GetTriangles(2).empty());
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

TEST(MeshTest, TangentsRunAlongTheTextureU) {
    auto plane = MeshBuilder::Plane(4, 4);
    plane->RecalculateTangents();
    for (const Vector4& t : plane->tangents()) {
        EXPECT_EQ(Vector3(t), Vector3::right);
        EXPECT_NE(t.w, 0.0f);
    }
}

// Closed shapes: every triangle faces away from the centre; the plane and heightfield face up.
TEST(MeshBuilderTest, TrianglesFaceOutwardAndNormalsAreUnit) {
    TerrainData terrain;
    terrain.SetHeightmapResolution(5);
    terrain.SetSize({8, 2, 8});
    terrain.SetHeights(0, 0, 5, std::vector<float>(25, 0.25f));
    const std::vector<std::pair<std::shared_ptr<Mesh>, bool>> cases = {
        {MeshBuilder::Box({1, 2, 3}), true},        {MeshBuilder::Cylinder(0.5f, 2.0f, 12), true},
        {MeshBuilder::Sphere(1.5f, 16, 8), true},   {MeshBuilder::Plane(3, 5, 3, 2), false},
        {MeshBuilder::Heightfield(terrain), false},
    };
    for (const auto& [mesh, closed] : cases) {
        const auto triangles = mesh->triangles();
        ASSERT_FALSE(triangles.empty()) << mesh->name;
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size()) << mesh->name;
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size()) << mesh->name;
        const Vector3 centre = mesh->bounds().center;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto& v = mesh->vertices();
            const Vector3 middle = (v[triangles[i]] + v[triangles[i + 1]] + v[triangles[i + 2]]) / 3.0f;
            const Vector3 away = closed ? middle - centre : Vector3::up;
            EXPECT_GT(Vector3::Dot(FaceNormal(*mesh, i), away), 0.0f) << mesh->name << " triangle " << i / 3;
        }
        for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f) << mesh->name;
    }
}

TEST(MeshBuilderTest, ShapesHaveTheirSize) {
    const std::vector<std::pair<std::shared_ptr<Mesh>, Vector3>> cases = {
        {MeshBuilder::Box({1, 2, 3}), {1, 2, 3}},
        {MeshBuilder::Cylinder(0.5f, 2.0f, 4), {1, 2, 1}},
        {MeshBuilder::Sphere(1.5f, 4, 2), {3, 3, 3}},
        {MeshBuilder::Plane(3, 5), {3, 0, 5}},
    };
    for (const auto& [mesh, size] : cases) {
        EXPECT_EQ(mesh->bounds().size(), size) << mesh->name;
        EXPECT_EQ(mesh->bounds().center, Vector3::zero) << mesh->name;
    }
}

TEST(MeshBuilderTest, HeightfieldFollowsTheTerrain) {
    TerrainData terrain;
    terrain.SetHeightmapResolution(9);
    terrain.SetSize({16, 10, 32});
    std::vector<float> ramp;
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 9; ++x) ramp.push_back(x / 8.0f);
    terrain.SetHeights(0, 0, 9, ramp);
    const auto full = MeshBuilder::Heightfield(terrain);
    EXPECT_EQ(full->vertexCount(), 81);
    EXPECT_EQ(full->bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(full->bounds().max(), Vector3(16, 10, 32));
    const auto coarse = MeshBuilder::Heightfield(terrain, 3);
    // Samples 0, 3, 6 and the last edge sample 8.
    EXPECT_EQ(coarse->vertexCount(), 16);
    EXPECT_EQ(coarse->bounds().max(), Vector3(16, 10, 32));
}

}  // namespace
}  // namespace engine_test
