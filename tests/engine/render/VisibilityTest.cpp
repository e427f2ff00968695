/*
 * Steps a small world frame by frame and checks when a renderer counts as seen and which callbacks
 * its object hears. The tests place boxes in front of a camera, change something, run a step and
 * then read isVisible() and the probe's counters, because visibility is worked out in the frame's
 * pass and not at the moment of the change. The last test needs no world and checks the
 * box-against-planes arithmetic directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Mesh.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderWorld.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine_test {
namespace {

using engine::Behaviour;
using engine::Bounds;
using engine::Camera;
using engine::GameObject;
using engine::GeometryUtility;
using engine::Mesh;
using engine::MeshBuilder;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Object;
using engine::Plane;
using engine::Ref;
using engine::RenderWorld;
using engine::Vector3;

class VisibilityTest : public RenderFixture {
protected:
    // The camera sits 10 units back on Z, so a box at the origin is in plain view and one well
    // below Z -10 is behind it.
    void SetUp() override { camera = MakeCamera("cam", {0, 0, -10}); }
    Camera* camera = nullptr;
};

TEST_F(VisibilityTest, CallbacksFireOnceOnEachChange) {
    MeshRenderer* box = MakeBox("box", {0, 0, 0});
    EXPECT_FALSE(box->isVisible()) << "nothing is tested before the frame's pass";
    // Three steps but one change: the counter must still read 1, so a box that stays in view isn't
    // announced again.
    runtime.Step(3);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(Probe(box).becameVisible, 1);

    box->transform()->SetPosition({0, 0, -20});  // behind the camera
    runtime.Step(3);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Probe(box).becameInvisible, 1);

    // Z 5 is 15 units ahead of the camera, so the box comes back into view and the counter goes on
    // from 1 to 2.
    box->transform()->SetPosition({0, 0, 5});
    runtime.Step();
    EXPECT_EQ(Probe(box).becameVisible, 2);
}

TEST_F(VisibilityTest, WhileNothingDrawsTheCamerasNoRendererIsSeen) {
    RenderWorld& world = RenderWorld::Current();
    // Set before the box exists, so the box has never been seen and must get no callback at all.
    world.SetCamerasRender(false);
    MeshRenderer* box = MakeBox("box", {0, 0, 0});
    runtime.Step(3);
    EXPECT_FALSE(box->isVisible()) << "headless, in front of the camera";
    EXPECT_EQ(Probe(box).becameVisible, 0);

    world.SetCamerasRender(true);
    runtime.Step();
    EXPECT_TRUE(box->isVisible());
    // Turning the drawing off counts as going out of sight: a box that was seen gets its
    // became-invisible call although neither it nor the camera moved.
    world.SetCamerasRender(false);
    runtime.Step();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Probe(box).becameInvisible, 1);
}

// Where the box sits relative to a camera at (0, 0, -10) looking along +Z with a 60° view, 800 × 600.
TEST_F(VisibilityTest, FrustumDecidesByTheWorldBounds) {
    struct Case {
        const char* what;
        Vector3 position;
        bool visible;
    };
    // Boxes are one unit wide. At the origin, 10 units from the camera, the view reaches 10 × tan
    // 30° ≈ 5.8 up and 5.8 × 800 / 600 ≈ 7.7 sideways, slightly more at the box's far face. The
    // box at X -8 spans -8.5 to -7.5 and still touches the view, while the one at Y 7.5 starts at
    // 7 and misses it. At the far end, Z 990.2 puts the near face 999.7 units from the camera and
    // Z 1000 puts it 1009.5 away.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, true},           {"just past the near plane", {0, 0, -9.5f}, true},
        {"beyond the far plane", {0, 0, 1000}, false}, {"reaching back inside the far plane", {0, 0, 990.2f}, true},
        {"far to the right", {30, 0, 0}, false},       {"overlapping the left edge", {-8.0f, 0, 0}, true},
        {"above the top", {0, 7.5f, 0}, false},        {"behind", {0, 0, -12}, false},
    };
    for (const Case& c : cases) {
        MeshRenderer* box = MakeBox(c.what, c.position);
        runtime.Step();
        EXPECT_EQ(box->isVisible(), c.visible) << c.what;
        // Removed before the next case, so one box at a time is in the world.
        Object::DestroyImmediate(box->gameObject());
    }
}

TEST_F(VisibilityTest, BoundsFollowRotationAndScale) {
    MeshRenderer* box = MakeBox("stretched", {0, 0, 0});
    // The long side lies on local Z, and the quarter turn about Y lays it along world X, so the 40
    // must show up in size().x. Bounds that ignored the rotation would have it in z.
    box->transform()->SetLocalScale({1, 1, 40});
    box->transform()->SetEulerAngles({0, 90, 0});
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.size().x, 40, 1e-3f);
    EXPECT_NEAR(b.size().z, 1, 1e-3f);
    // Off to the right, but long enough to reach into the view.
    box->transform()->SetPosition({25, 0, 0});
    // A box 40 long around X 25 reaches from 5 to 45, and the view goes to about 7.7 at this
    // depth. A unit box at the same place would be missed.
    runtime.Step();
    EXPECT_TRUE(box->isVisible());
}

TEST_F(VisibilityTest, CullingMaskAndDisabledCamerasHideTheBox) {
    MeshRenderer* box = MakeBox("box", {0, 0, 0});
    box->gameObject()->layer = 8;
    // Clears bit 8 alone, so the camera skips the box's layer although the box stands inside its
    // frustum.
    camera->cullingMask = ~(1 << 8);
    runtime.Step();
    EXPECT_FALSE(box->isVisible());

    Camera* second = MakeCamera("second", {0, 0, -5});
    runtime.Step();
    EXPECT_TRUE(box->isVisible()) << "one camera that sees it is enough";

    // The first camera still masks layer 8, so no camera is left that sees the box.
    second->SetEnabled(false);
    runtime.Step();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Probe(box).becameInvisible, 1);
}

TEST_F(VisibilityTest, DisablingAVisibleRendererTellsItsObject) {
    MeshRenderer* box = MakeBox("box", {0, 0, 0});
    runtime.Step();
    ASSERT_TRUE(box->isVisible());
    // The object itself stays active, so its probe hears both changes, unlike when the whole
    // object is switched off.
    box->SetEnabled(false);
    runtime.Step();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Probe(box).becameInvisible, 1);
    box->SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(Probe(box).becameVisible, 2);
}

TEST_F(VisibilityTest, DeactivatedObjectTurnsInvisibleWithoutCallingItsBehaviours) {
    MeshRenderer* box = MakeBox("box", {0, 0, 0});
    runtime.Step();
    // Switches off the probe along with the box: isVisible() turns false, but the counter stays at
    // 0 because the behaviours of an inactive object aren't called.
    box->gameObject()->SetActive(false);
    runtime.Step();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Probe(box).becameInvisible, 0);
}

TEST_F(VisibilityTest, NothingToDrawIsNeverVisible) {
    MeshRenderer* box = MakeBox("box", {0, 0, 0});
    // Two ways to have nothing to draw: a filter whose mesh is empty, and a renderer with no
    // filter. An empty mesh must not pass for a point at the origin, which would be in view.
    box->GetComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>());
    auto* bare = GameObject::Create("bare")->AddComponent<MeshRenderer>();
    runtime.Step();
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(bare->isVisible());
}

// The pass keeps each renderer's filter and box between frames; every change they depend on must still show.
TEST_F(VisibilityTest, KeptBoundsFollowEveryChangeTheyDependOn) {
    const Vector3 aside{40, 0, 0};  // out of the view
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can't capture and get the offset as an
        // argument.
        void (*hide)(MeshRenderer& box, const Vector3& aside);
    };
    const Case cases[] = {
        {"its parent moves",
         [](MeshRenderer& box, const Vector3& aside) { box.transform()->parent()->SetPosition(aside); }},
        {"the mesh is edited in place",
         [](MeshRenderer& box, const Vector3& aside) {
             // The filter keeps the same mesh object here, so comparing mesh pointers would not
             // reveal the change. The vertices are shifted in a copy and handed back through
             // SetVertices.
             const std::shared_ptr<Mesh>& mesh = box.GetComponent<MeshFilter>()->sharedMesh();
             std::vector<Vector3> vertices = mesh->vertices();
             for (Vector3& v : vertices) v += aside;
             mesh->SetVertices(vertices);
         }},
        {"the filter takes another mesh",
         [](MeshRenderer& box, const Vector3& aside) {
             // The new mesh is shifted before the filter gets it, so the swap itself is the change
             // under test.
             auto moved = MeshBuilder::Box(Vector3::one);
             std::vector<Vector3> vertices = moved->vertices();
             for (Vector3& v : vertices) v += aside;
             moved->SetVertices(vertices);
             box.GetComponent<MeshFilter>()->SetSharedMesh(moved);
         }},
        {"the filter is destroyed",
         [](MeshRenderer& box, const Vector3&) { Object::DestroyImmediate(box.GetComponent<MeshFilter>()); }},
    };
    for (const Case& c : cases) {
        GameObject* holder = GameObject::Create("holder");
        MeshRenderer* box = MakeBox(c.what, {0, 0, 0});
        box->transform()->SetParent(holder->transform(), false);
        // This step must come before the change: it lets the pass work out and keep the box's
        // bounds, which the change then has to overrule.
        runtime.Step();
        ASSERT_TRUE(box->isVisible()) << c.what;
        c.hide(*box, aside);
        runtime.Step();
        EXPECT_FALSE(box->isVisible()) << c.what;
        Object::DestroyImmediate(holder);
    }

    auto* late = GameObject::Create("late")->AddComponent<MeshRenderer>();
    // One step without a filter, so the pass has already met this renderer and found nothing to
    // draw.
    runtime.Step();
    EXPECT_FALSE(late->isVisible());
    late->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(MeshBuilder::Box(Vector3::one));
    runtime.Step();
    EXPECT_TRUE(late->isVisible()) << "a filter added after the renderer is found";
}

TEST_F(VisibilityTest, CallbackMayDestroyAnotherRenderer) {
    // The first box's callback removes the second while the pass still has it listed.
    struct Destroyer : Behaviour {
        Ref<GameObject> victim;
        void OnBecameVisible() override { Object::DestroyImmediate(victim.get()); }
    };
    MeshRenderer* first = MakeBox("first", {0, 0, 0});
    MeshRenderer* second = MakeBox("second", {1, 0, 0});
    first->gameObject()->AddComponent<Destroyer>()->victim = second->gameObject();
    // Getting through these steps is the main point. The second box isn't read afterwards, because
    // its object has been destroyed.
    runtime.Step(2);
    EXPECT_TRUE(first->isVisible());
}

// The planes stand at -1 and 1 on the three axes, so the space between them is 2 wide. Bounds
// takes a centre and a full size.
TEST(GeometryUtilityTest, BoxesAgainstAFrustumOfPlanes) {
    // An axis-aligned "frustum": the unit cube around the origin, planes facing inward.
    const GeometryUtility::Frustum cube = {
        Plane(Vector3::right, Vector3(-1, 0, 0)),   Plane(Vector3::left, Vector3(1, 0, 0)),
        Plane(Vector3::up, Vector3(0, -1, 0)),      Plane(Vector3::down, Vector3(0, 1, 0)),
        Plane(Vector3::forward, Vector3(0, 0, -1)), Plane(Vector3::back, Vector3(0, 0, 1))};
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(cube, Bounds(Vector3::zero, Vector3::one)));
    // All corners of this box lie outside, yet it surrounds the cube. Testing corners for being
    // inside would reject it.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(cube, Bounds(Vector3::zero, Vector3(10, 10, 10))));
    // Each plane on its own: a box reaching in past it, and one clear of it.
    for (const Vector3& side :
         {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back}) {
        const std::string where = std::to_string(side.x) + " " + std::to_string(side.y) + " " + std::to_string(side.z);
        // A unit box reaches 0.5 to either side of its centre: at 1.4 it starts at 0.9, short of
        // the plane at 1, and at 1.6 it starts at 1.1 and is clear.
        EXPECT_TRUE(GeometryUtility::TestPlanesAABB(cube, Bounds(side * 1.4f, Vector3::one))) << where;
        EXPECT_FALSE(GeometryUtility::TestPlanesAABB(cube, Bounds(side * 1.6f, Vector3::one))) << where;
    }
}

}  // namespace
}  // namespace engine_test
