/*
 * Checks how published impacts dent a car's body mesh, collider and loose node, and how a repair
 * brings them back. On the hand-built car a test writes an impact into the visuals, steps one
 * frame and measures vertices against the rest copies kept in the component's own data. A repair
 * starts through DoBounce or its flag and runs frame by frame until the flag drops. The last test
 * drives each kit truck into a wall and measures its meshes against the same kind of rest copies.
 */
#include "game/vehicle/kit/CarDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/kit/KitTruckTuning.h"
#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "game/vehicle/kit/CarVisuals.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::CarDamage;

// Seconds per frame. The expected progress of a repair after one frame is worked out from it, as
// bounceSpeed × 0.02.
constexpr float kStep = 0.02f;

// A floating car: a 2 m square panel of 0.1 m cells as its body, a 1 m box as its convex collider, and a
// loose node at the panel's middle. Its visuals publish what a test writes into them (no controller runs them).
class CarDamageTest : public engine_test::HeadlessFixture {
protected:
    CarDamageTest() {
        runtime.dt = kStep;
        runtime.RegisterScene("empty", [] {});
        runtime.LoadScene("empty");
        car = engine::GameObject::Create("Car");
        // The car stays inactive while it is put together and is switched on once the three Deform
        // lists are filled, so the damage component wakes up with its targets in place.
        car->SetActive(false);
        body = car->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        // Deliberately off centre on all three axes: tests compare it again after colliders have
        // been replaced, and a centre of mass recomputed from the shapes would show up as a
        // different value.
        body->SetCenterOfMass({0.1f, -0.2f, 0.3f});
        visuals = car->AddComponent<game::CarVisuals>();
        damage = car->AddComponent<CarDamage>();
        // Without noise a dent depends on speed and distance alone, which lets the tests expect
        // exact depths.
        damage->deformNoise = 0.0f;
        panel = Child("Body")->AddComponent<engine::MeshFilter>();
        // Twenty cells a side give 21 vertices a row, hence the 21 in At. The middle vertex is
        // At(10, 10) = 220, and At(15, 10) = 225 lies 0.5 m from it.
        panel->SetSharedMesh(engine::MeshBuilder::Plane(2, 2, 20, 20));
        collider = Child("Cab")->AddComponent<engine::MeshCollider>();
        collider->SetConvex(true);
        collider->SetSharedMesh(engine::MeshBuilder::Box({1, 0.5f, 1}));
        node = Child("Mirror")->transform();
        damage->DeformMeshes.push_back(panel);
        damage->DeformColliders.push_back(collider);
        damage->DeformNodes.push_back(node);
        car->SetActive(true);
        // One frame runs before any test body, so the rest copies in m_meshData and m_colliderData
        // exist when a test first reads them.
        runtime.Step();
    }

    engine::GameObject* Child(const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(car->transform(), false);
        return child;
    }

    // An impact published for one frame at the panel's middle, pushing down at `speed` m/s.
    void Impact(float speed) {
        visuals->localImpactPosition = Vector3::zero;
        visuals->localImpactVelocity = {0, -speed, 0};
        runtime.Step();
        // Cleared after the frame, or every later Step would dent the car again and spoil tests
        // that go on to repair it.
        visuals->localImpactVelocity = Vector3::zero;
    }

    // Measures from the stored rest vertices, not from the previous frame, so the result is the
    // whole dent left after any number of impacts and repairs.
    float Displacement(int vertex) const {
        return (panel->mesh()->vertices()[static_cast<std::size_t>(vertex)] -
                damage->m_meshData[0].permaVerts[static_cast<std::size_t>(vertex)])
            .magnitude();
    }
    // Vertex index of the panel at (x, z), 0.1 m cells from −1 to 1.
    static int At(int cellX, int cellZ) { return cellZ * 21 + cellX; }

    // Searches the GUI records for the label text, so the answer depends on the frame stepped last
    // and not on m_doBounce.
    static bool Repairing() {
        for (const auto& record : engine::Gui::records())
            if (record.text == CarDamage::kRepairingLabel) return true;
        return false;
    }

    engine::GameObject* car;
    engine::Rigidbody* body;
    game::CarVisuals* visuals;
    CarDamage* damage;
    engine::MeshFilter* panel;
    engine::MeshCollider* collider;
    engine::Transform* node;
};

// Calls DeformMesh directly, without an impact or a frame. The push fades linearly to zero at a
// radius of 1 m: a push of 0.2 m moves the vertex at 0.5 m by 0.2 × (1 − 0.5) = 0.1 m.
TEST_F(CarDamageTest, VerticesNearTheContactMoveByDistanceAndNoFurtherThanMaxDeform) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Distances 0, 0.5, exactly the radius, and 3 from the contact at the origin.
    const std::vector<Vector3> rest{{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    mesh->SetVertices(rest);
    damage->DeformMesh(*mesh, rest, *car->transform(), Vector3::zero, {0, 0.2f, 0});
    const float moved[] = {0.2f, 0.1f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < rest.size(); ++i)
        EXPECT_NEAR((mesh->vertices()[i] - rest[i]).magnitude(), moved[i], 1e-5f) << i;

    // A push far past maxDeform is pulled back onto its sphere; exactly maxDeform stays.
    damage->DeformMesh(*mesh, rest, *car->transform(), Vector3::zero, {0, 5.0f, 0});
    // The limit is measured from the rest position and not from the shape before the call: the
    // vertex was already 0.2 m out, yet it ends at maxDeform and not at 0.2 m plus maxDeform.
    EXPECT_NEAR((mesh->vertices()[0] - rest[0]).magnitude(), damage->maxDeform, 1e-5f);
    // The first vertex is placed 0.5 m from rest by hand. The next contact, 9 m up, is out of
    // reach of all four vertices, so only the limit could move it, and the exact comparison shows
    // that it doesn't.
    mesh->SetVertices({{0, 0.5f, 0}, {0.5f, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    damage->DeformMesh(*mesh, rest, *car->transform(), {0, 9, 0}, {0, 1, 0});
    EXPECT_EQ(mesh->vertices()[0], Vector3(0, 0.5f, 0));
}

TEST_F(CarDamageTest, AnImpactDentsTheBodyTheColliderAndTheNodeButNotAtMinForce) {
    // Holding the shared pointer keeps the old mesh alive, so a new mesh can't reuse its address
    // and pass for the same one, and its vertices can still be compared after the impact.
    const auto restCollider = collider->sharedMesh();
    Impact(damage->minForce);
    EXPECT_FLOAT_EQ(Displacement(At(10, 10)), 0.0f) << "an impact of exactly minForce does nothing";
    EXPECT_EQ(collider->sharedMesh(), restCollider);

    Impact(20.0f);  // × 0.1 × 0.2 = 0.4 m at the contact
    EXPECT_NEAR(Displacement(At(10, 10)), 0.4f, 1e-4f);
    EXPECT_NEAR(Displacement(At(15, 10)), 0.2f, 1e-4f) << "0.5 m away: half";
    EXPECT_FLOAT_EQ(Displacement(At(20, 10)), 0.0f) << "1 m away: the radius";
    EXPECT_FLOAT_EQ(Displacement(At(0, 0)), 0.0f);
    EXPECT_NE(panel->mesh()->normals()[static_cast<std::size_t>(At(15, 10))], Vector3::up) << "normals recalculated";

    ASSERT_NE(collider->sharedMesh(), restCollider) << "the collider takes a new, dented mesh";
    bool colliderMoved = false;
    for (std::size_t i = 0; i < restCollider->vertices().size(); ++i)
        colliderMoved |= collider->sharedMesh()->vertices()[i] != restCollider->vertices()[i];
    // One moved vertex is enough here. The new pointer alone would also be satisfied by an
    // undented copy.
    EXPECT_TRUE(colliderMoved);
    EXPECT_EQ(body->centerOfMass(), Vector3(0.1f, -0.2f, 0.3f));

    // The node at the contact: half the impact, and a turn of at most maxNodeRotationStep.
    EXPECT_NEAR(node->localPosition().y, -0.2f, 1e-4f);
    // The upper bound allows for rounding; the lower one makes sure that the node turned at all
    // and wasn't merely shifted.
    const Vector3 turn = CarDamage::AnglesToVector(node->localEulerAngles());
    EXPECT_GT(turn.magnitude(), 0.1f);
    EXPECT_LE(turn.magnitude(), damage->maxNodeRotationStep + 1e-3f);
}

// Follows one repair from start to end: a single frame, a fresh impact in the middle, then the
// finish. The body mesh creeps back each frame while the collider keeps its dented mesh until the
// repair is over.
TEST_F(CarDamageTest, RepairCreepsBackShowingItsLabelThenRebuildsTheColliders) {
    Impact(20.0f);
    const auto dented = collider->sharedMesh();
    damage->DoBounce();
    runtime.Step();
    EXPECT_TRUE(Repairing());
    const auto& label = *std::find_if(engine::Gui::records().begin(), engine::Gui::records().end(),
                                      [](const auto& r) { return r.text == CarDamage::kRepairingLabel; });
    EXPECT_EQ(label.rect, engine::Rect(16, static_cast<float>(engine::Screen::height()) - 40, 200, 60));
    EXPECT_NEAR(Displacement(At(10, 10)), 0.4f - damage->bounceSpeed * kStep, 1e-4f);
    EXPECT_EQ(collider->sharedMesh(), dented) << "the colliders wait for the end";

    // Halfway an impact of half the strength: the repair goes on from the new shape.
    runtime.StepSeconds(2.0f);
    Impact(10.0f);
    EXPECT_TRUE(damage->m_doBounce);
    const bool done = runtime.StepUntil([&] { return !damage->m_doBounce; }, 400);
    ASSERT_TRUE(done);
    // The label is looked for one frame after the flag drops, since the frame that finishes the
    // repair may still have drawn it.
    runtime.Step();
    EXPECT_FALSE(Repairing());
    EXPECT_LT(Displacement(At(10, 10)), damage->bounceThreshold) << "vertices end within the threshold";
    EXPECT_EQ(node->localPosition(), Vector3::zero) << "nodes are snapped";
    EXPECT_EQ(node->localRotation(), engine::Quaternion::identity);
    // The rebuilt collider matches its rest vertices exactly, unlike the body panel, which may
    // stop anywhere inside bounceThreshold.
    EXPECT_EQ(collider->sharedMesh()->vertices(), damage->m_colliderData[0].permaVerts);
    EXPECT_EQ(body->centerOfMass(), Vector3(0.1f, -0.2f, 0.3f));
}

// Sets the flag directly. With nothing to move back, the repair finishes in the same frame, but it
// still gives the collider a new mesh once; the three further frames show that the rebuild doesn't
// repeat.
TEST_F(CarDamageTest, RepairingAnUndamagedCarEndsInItsFirstFrameWithOneColliderRebuild) {
    const auto before = collider->sharedMesh();
    damage->m_doBounce = true;
    runtime.Step();
    EXPECT_FALSE(damage->m_doBounce);
    const auto rebuilt = collider->sharedMesh();
    EXPECT_NE(rebuilt, before);
    runtime.Step(3);
    EXPECT_EQ(collider->sharedMesh(), rebuilt);
}

// Weak pointers watch the meshes without keeping them alive. A count of one proves two things:
// replaced meshes are freed, and every impact made a new mesh, since a mesh seen twice would be
// counted twice.
TEST_F(CarDamageTest, ReplacedColliderMeshesAreFreedOverAThousandImpacts) {
    std::vector<std::weak_ptr<engine::Mesh>> seen;
    for (int i = 0; i < 1000; ++i) {
        Impact(5.0f);
        seen.push_back(collider->sharedMesh());
    }
    int alive = 0;
    for (const auto& mesh : seen) alive += mesh.expired() ? 0 : 1;
    EXPECT_EQ(alive, 1) << "only the collider's current mesh";
    EXPECT_EQ(damage->m_meshData[0].permaVerts.size(), panel->mesh()->vertices().size());
}

// Runs frames both before and after DoBounce, because either path could warn. The comparison adds
// 0 or 1 for each log entry, so the sum is the number of matching warnings over all ten frames.
TEST_F(CarDamageTest, WithoutVisualsTheCarIsLeftAloneWithOneWarning) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* lone = bare->AddComponent<CarDamage>();
    runtime.Step(5);
    lone->DoBounce();
    runtime.Step(5);
    std::size_t warnings = 0;
    for (const auto& entry : runtime.logs().entries())
        warnings += entry.message.find("no CarVisuals") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

// Kit trucks as their templates build them, each driven into its own wall on the flat ground.
class KitTruckWallTest : public KitCarFixture {
protected:
    static constexpr float kWallDistance = 60.0f;
    // Wider than the 12 m walls, which reach 6 m to either side of a lane's middle, so a truck
    // meets its own wall and no neighbour's.
    static constexpr float kLaneWidth = 20.0f;

    // Largest distance of any vertex from rest. It compares by index, so both lists must hold the
    // same vertices in the same order.
    static float LargestMove(const std::vector<Vector3>& now, const std::vector<Vector3>& rest) {
        float largest = 0.0f;
        for (std::size_t i = 0; i < now.size() && i < rest.size(); ++i)
            largest = std::max(largest, (now[i] - rest[i]).magnitude());
        return largest;
    }

    // How far the two ends of any triangle edge moved apart, beyond what the dent's slope allows over the edge's
    // rest length; vertices at one rest point (a seam) count as an edge of length zero.
    static float WorstTear(const engine::Mesh& mesh, const std::vector<Vector3>& rest) {
        const std::vector<Vector3>& now = mesh.vertices();
        // Compares how the two ends moved, not where they are, so shifting a whole panel gives no
        // tear. For a 0.2 m edge the ends may move 0.1 m apart: 0.08 m gives −0.02, which the
        // maximum starting at zero ignores, and 0.15 m gives 0.05.
        const auto tear = [&](std::size_t a, std::size_t b) {
            const float apart = ((now[a] - rest[a]) - (now[b] - rest[b])).magnitude();
            return apart - kDentSlope * (rest[a] - rest[b]).magnitude();
        };
        float worst = 0.0f;
        const std::vector<int> triangles = mesh.triangles();
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
            for (std::size_t k = 0; k < 3; ++k)
                worst = std::max(worst, tear(static_cast<std::size_t>(triangles[t + k]),
                                             static_cast<std::size_t>(triangles[t + (k + 1) % 3])));
        // Seam vertices share a rest point but no triangle edge, so the loop above can't see them
        // part. This one tests every pair, so its cost grows with the square of the vertex count.
        for (std::size_t a = 0; a < rest.size(); ++a)
            for (std::size_t b = a + 1; b < rest.size(); ++b)
                if (rest[a] == rest[b]) worst = std::max(worst, tear(a, b));
        return worst;
    }
    // A dent bends a panel: over an edge its two ends move apart by at most half the edge's length.
    static constexpr float kDentSlope = 0.5f;
    // Metres of parting beyond the allowed slope that still pass.
    static constexpr float kTearTolerance = 0.01f;
};

TEST_F(KitTruckWallTest, AtFifteenMetresASecondTheBodyAndTheCabColliderAreDented) {
    for (int index = 0; index < content::kKitTruckCount; ++index) {
        SCOPED_TRACE(index);
        const float x = static_cast<float>(index) * kLaneWidth;
        game::CarControl* car = Spawn(index, {x, 0, kStraightStart});
        ASSERT_TRUE(car);
        const float wallZ = kStraightStart + kWallDistance;
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition({x, 1.5f, wallZ});
        wall->AddComponent<engine::BoxCollider>()->SetSize({12, 3, 1});
        auto* damage = car->GetComponent<CarDamage>();
        ASSERT_TRUE(damage && !damage->DeformMeshes.empty() && !damage->DeformColliders.empty());
        const auto restCollider = damage->DeformColliders[0]->sharedMesh();

        // The first drive ends 5 m before the wall, so the speed is checked before the crash can
        // lower it. A negative result fails the next line, so a truck that doesn't get there stops
        // the test.
        const float reached = DriveUntil([&] { HoldSpeed(*car, 15.5f); },
                                         [&] { return car->transform()->position().z > wallZ - 5.0f; }, 20.0f);
        ASSERT_GE(reached, 0.0f);
        EXPECT_GT(ForwardSpeed(*car), 14.0f);
        // The stop condition is never true, so this holds the throttle for the full second. At 14
        // m/s that is up to 14 m of travel, more than the 5 m left to the wall.
        DriveUntil([&] { HoldSpeed(*car, 15.5f); }, [] { return false; }, 1.0f);

        EXPECT_GT(LargestMove(damage->DeformMeshes[0]->mesh()->vertices(), damage->m_meshData[0].permaVerts), 0.05f);
        EXPECT_LT(WorstTear(*damage->DeformMeshes[0]->mesh(), damage->m_meshData[0].permaVerts), kTearTolerance);
        const auto dented = damage->DeformColliders[0]->sharedMesh();
        EXPECT_NE(dented, restCollider);
        EXPECT_GT(LargestMove(dented->vertices(), damage->m_colliderData[0].permaVerts), 0.05f);
        // Takes the crashed truck out of play before the next one is spawned.
        car->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace game_test
