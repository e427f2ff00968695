/*
 * Checks when a mesh filter shares a mesh and when it has one of its own. The first mesh() call
 * replaces a shared mesh with a copy, or a missing one with an empty mesh, and later calls return
 * that same object.
 */
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/assets/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;
using engine::Vector3;

class MeshFilterTest : public HeadlessFixture {};

TEST_F(MeshFilterTest, OwnMeshIsCopiedOnceAndLeavesTheSharedMeshAlone) {
    auto shared = engine::MeshBuilder::Box(Vector3::one);
    const Vector3 firstCorner = shared->vertices()[0];
    auto* first = GameObject::Create("a")->AddComponent<MeshFilter>();
    auto* second = GameObject::Create("b")->AddComponent<MeshFilter>();
    first->SetSharedMesh(shared);
    second->SetSharedMesh(shared);

    const auto own = first->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(first->mesh(), own);
    // The copy has also taken the shared slot, so both getters now give the same mesh.
    EXPECT_EQ(first->sharedMesh(), own);
    // Overwriting each vertex of the copy would show up in the shared mesh if the two still used
    // the same data.
    own->SetVertices(std::vector<Vector3>(own->vertices().size(), Vector3::one * 2));
    EXPECT_EQ(own->vertices()[0], Vector3::one * 2);
    EXPECT_EQ(shared->vertices()[0], firstCorner);
    EXPECT_EQ(second->sharedMesh(), shared);
}

TEST_F(MeshFilterTest, EmptyHolderMakesAnEmptyOwnMeshAndKeepsAnAssignedOne) {
    auto* filter = GameObject::Create("holder")->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    ASSERT_NE(filter->mesh(), nullptr);
    EXPECT_EQ(filter->mesh()->vertexCount(), 0);
    auto given = std::make_shared<Mesh>();
    // A mesh given through SetMesh counts as the filter's own, so mesh() returns it without
    // copying.
    filter->SetMesh(given);
    EXPECT_EQ(filter->mesh(), given);
}

}  // namespace
}  // namespace engine_test
