/*
 * Checks the transform hierarchy: world poses built from local ones, reparenting, sibling order,
 * path lookup, and the replacement of a transform by a subclass. World values are cached, so
 * several tests read a value, change an ancestor and read again, which shows whether the change
 * reached the cache. The expected numbers use +Z as forward and +Y as up, and a turn of 90 degrees
 * about Y takes +Z to +X and +X to -Z. `SetParent` keeps the world pose unless told otherwise.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/support/engine/CaseName.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Transform;
using engine::Vector3;

class TransformTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        runtime.RegisterScene("s", [] {});
        runtime.LoadScene("s");
    }
    // Attaches with `false`, so the new transform keeps its local values and starts exactly on its
    // parent's pose, wherever that is.
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent) t->SetParent(parent, false);
        return t;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Parent at (1,2,3), turned 90° right about Y, scaled 2: its +X points to world -Z.
TEST_F(TransformTest, WorldPoseComposesParentRotationAndScale) {
    Transform* parent = Make("parent");
    parent->SetPosition({1, 2, 3});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(Quaternion::Euler(0, 90, 0));

    // The local offset (1,0,0) is scaled to (2,0,0), turned to (0,0,-2) and added to the parent's
    // (1,2,3).
    ExpectNear(child->position(), {1, 2, 1});
    ExpectNear(child->eulerAngles(), {0, 180, 0});
    ExpectNear(child->forward(), {0, 0, -1});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    // The three kinds of conversion differ in what they apply to (0,0,1): a point takes scale,
    // rotation and position and gives (3,2,3), a direction takes rotation only and gives (1,0,0),
    // and a vector takes rotation and scale and gives (2,0,0).
    ExpectNear(parent->TransformPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(parent->InverseTransformPoint({3, 2, 3}), {0, 0, 1});
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent->InverseTransformVector({2, 0, 0}), {0, 0, 1});

    // Setting a world position must be turned back into a local one under the parent: (5,5,5) is
    // stored as (-1,1.5,2).
    child->SetPosition({5, 5, 5});
    ExpectNear(child->position(), {5, 5, 5});
    ExpectNear(child->localPosition(), parent->InverseTransformPoint({5, 5, 5}));
}

// The cached world matrix is computed apart from Matrix4x4's product; it must match it to the last bit, or
// poses (and with them physics) would drift from what the matrix maths says.
TEST_F(TransformTest, WorldMatrixIsExactlyTheParentsTimesTheLocalPose) {
    // The poses mix negative scales, a zero scale and a negative zero position, where a different
    // order of multiplying or adding would show up as a changed last bit or a changed sign of
    // zero.
    Transform* root = Make("root");
    root->SetPositionAndRotation({-3.25f, 7.5f, 0.125f}, Quaternion::Euler(31, -47, 12));
    root->SetLocalScale({1.5f, -0.75f, 2.0f});
    Transform* middle = Make("middle", root);
    middle->SetLocalPosition({0.3f, -1.7f, 4.1f});
    middle->SetLocalRotation(Quaternion::Euler(-80, 15, 170));
    middle->SetLocalScale({-2.0f, 0.5f, 0.0f});
    Transform* leaf = Make("leaf", middle);
    leaf->SetLocalPosition({-0.0f, 2.2f, -9.9f});
    leaf->SetLocalRotation(Quaternion::Euler(5, 250, -33));
    for (const Transform* t : {middle, leaf}) {
        const engine::Matrix4x4 local = engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        const engine::Matrix4x4 expected = t->parent()->localToWorldMatrix() * local;
        const engine::Matrix4x4& actual = t->localToWorldMatrix();
        // Signs are compared separately because -0.0 equals 0.0, so the value comparison below
        // would let a wrong zero through.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(std::signbit(actual[i]), std::signbit(expected[i])) << t->name() << i;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(actual[i], expected[i]) << t->name() << " element " << i;
    }
}

// The reads between the changes are part of the test: each one fills the caches that the next
// change has to invalidate. Without them every value would be computed fresh and a missed
// invalidation would go unnoticed.
TEST_F(TransformTest, CachedWorldValuesFollowEveryAncestorChange) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    Transform* c = Make("c", b);
    c->SetLocalPosition({0, 0, 1});
    ExpectNear(c->position(), {0, 0, 1});  // caches the chain

    a->SetPosition({10, 0, 0});
    ExpectNear(c->position(), {10, 0, 1});
    b->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // The turn of `b` swings the offset of `c` from (0,0,1) to (1,0,0), giving 10 + 1 on X.
    // Scaling `a` by 3 below stretches that offset to 3, hence 13.
    ExpectNear(c->position(), {11, 0, 0});
    ExpectNear(b->position(), {10, 0, 0});  // b read after c: must not be stale
    a->SetLocalScale({3, 3, 3});
    ExpectNear(c->position(), {13, 0, 0});
    ExpectNear(c->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {13, 0, 0});
    ExpectNear(c->worldToLocalMatrix().MultiplyPoint3x4({13, 0, 0}), {0, 0, 0});
}

using engine_test::PrintTo;

// One way of reparenting, with the local and world positions expected afterwards.
struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    Vector3 localPosition;
    Vector3 position;
};

class ReparentTest : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentTest, KeepsWorldOrLocalPose) {
    const ReparentCase& c = GetParam();
    Transform* parent = Make("parent");
    parent->SetPosition({0, 0, 10});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    Transform* child = Make("child");
    child->SetPosition({1, 0, 0});
    child->SetRotation(Quaternion::Euler(0, 90, 0));

    child->SetParent(parent, c.worldPositionStays);
    ExpectNear(child->localPosition(), c.localPosition);
    ExpectNear(child->position(), c.position);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(parent->GetChild(0), child);
}

// The child starts at world (1,0,0), the parent at (0,0,10) turned 90 degrees about Y. In "stays"
// the difference (1,0,-10) is turned back into the parent's axes, giving local (10,0,1). In
// "local" the offset (1,0,0) is kept and turned to (0,0,-1), so the child ends at world (0,0,9).
INSTANTIATE_TEST_SUITE_P(Cases, ReparentTest,
                         ::testing::Values(ReparentCase{"stays", true, {10, 0, 1}, {1, 0, 0}},
                                           ReparentCase{"local", false, {1, 0, 0}, {0, 0, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes under a rotated, scaled parent and out again. The world rotation has to hold at both
// stages, and the local scale must be back at 1 after the parent's factor of 2 has come and gone.
TEST_F(TransformTest, WorldRotationStaysWhenReparentedKeepingWorldPose) {
    Transform* parent = Make("parent");
    parent->SetRotation(Quaternion::Euler(30, 40, 50));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child");
    child->SetRotation(Quaternion::Euler(10, 20, 30));
    child->SetParent(parent);
    EXPECT_EQ(child->rotation(), Quaternion::Euler(10, 20, 30));
    child->SetParent(nullptr);
    EXPECT_EQ(child->rotation(), Quaternion::Euler(10, 20, 30));
    ExpectNear(child->localScale(), {1, 1, 1});
}

// A cycle would leave the subtree without a root, so `a` keeps its null parent when asked to go
// under its child or under itself. Setting the parent that `b` already has is harmless.
TEST_F(TransformTest, ReparentingIntoOwnSubtreeIsRefused) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    b->SetParent(a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(runtime.logs().Contains("descendant", engine::LogLevel::Warning));
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
}

// The children start as a, b, c. Moving `c` first gives c, a, b, and moving `a` last gives c, b,
// a. Index 99 is clamped to the end, giving c, a, b. Reading a child outside the range returns
// null, and a warning is logged.
TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(c->GetSiblingIndex(), 2);

    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), b);
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_TRUE(runtime.logs().Contains("out of bounds", engine::LogLevel::Warning));
    EXPECT_EQ(root->GetChild(-1), nullptr);

    EXPECT_TRUE(b->IsChildOf(root));
    // A transform counts as a child of itself here, so callers that want strict descendants must
    // rule out equality.
    EXPECT_TRUE(b->IsChildOf(b));
    EXPECT_FALSE(root->IsChildOf(b));
    EXPECT_EQ(b->root(), root);

    root->SetPosition({0, 5, 0});
    // Detaching keeps world poses: `b` had a local position of zero under a root at (0,5,0) and
    // stays at (0,5,0).
    root->DetachChildren();
    EXPECT_EQ(root->childCount(), 0);
    ExpectNear(b->position(), {0, 5, 0});
    EXPECT_EQ(b->parent(), nullptr);
}

// Each path segment is matched against direct children only, so "Front" isn't found from the root
// without "Wheels/" before it. Inactive objects are found as well, and an empty path gives null.
TEST_F(TransformTest, FindWalksPathsAmongChildrenIncludingInactive) {
    Transform* root = Make("root");
    Transform* wheels = Make("Wheels", root);
    Transform* front = Make("Front", wheels);
    front->gameObject()->SetActive(false);
    wheels->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("Wheels"), wheels);
    EXPECT_EQ(root->Find("Wheels/Front"), front);
    EXPECT_EQ(root->Find("Front"), nullptr);
    EXPECT_EQ(root->Find("Wheels/Rear"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(TransformTest, LookAtRotateTranslateAndRotateAround) {
    Transform* t = Make("t");
    t->SetPosition({0, 0, 0});
    t->LookAt(Vector3{5, 0, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    t->LookAt(Vector3{0, 0, 0});  // no direction: unchanged
    ExpectNear(t->forward(), {1, 0, 0});

    t->Translate({0, 0, 2});  // along its own forward
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});

    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Rotate({90, 0, 0});  // pitch about its own right (world -Z): nose down
    ExpectNear(t->forward(), {0, -1, 0});
    // The rotation is reset so that both `Rotate` calls start from the same pose and differ only
    // in the space of the axis. Here forward already lies on world +X, so the turn leaves it alone
    // and only moves up to +Z.
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Rotate({90, 0, 0}, Space::World);  // about world +X
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->up(), {0, 0, 1});
    t->SetRotation(Quaternion::identity);
    t->Rotate(Vector3::up, 90);
    ExpectNear(t->right(), {0, 0, -1});

    t->SetPositionAndRotation({1, 0, 0}, Quaternion::identity);
    // Both the position and the facing turn: (1,0,0) moves to (0,0,-1), and forward goes from +Z
    // to +X.
    t->RotateAround(Vector3::zero, Vector3::up, 90);
    ExpectNear(t->position(), {0, 0, -1});
    ExpectNear(t->forward(), {1, 0, 0});
}

// The scales are multiplied component by component, -2*1, 1*-1 and 3*2. Lengths taken from the
// world matrix's axes would lose the minus signs.
TEST_F(TransformTest, LossyScaleKeepsSigns) {
    Transform* parent = Make("parent");
    parent->SetLocalScale({-2, 1, 3});
    Transform* child = Make("child", parent);
    child->SetLocalScale({1, -1, 2});
    ExpectNear(child->lossyScale(), {-2, -1, 6});
}

// Code that remembers a stamp can tell from a larger one that the pose may have changed. Reading a
// pose must not raise it, whereas setting an ancestor's pose or changing the parent must. Only the
// ordering is checked, not the size of the increase.
TEST_F(TransformTest, ChangeStampGrowsWhenThePoseIsSetIncludingThroughAParent) {
    Transform* parent = Make("parent");
    Transform* child = Make("child", parent);
    const auto before = child->changeStamp();
    (void)child->position();
    EXPECT_EQ(child->changeStamp(), before);
    parent->SetPosition({1, 0, 0});
    const auto afterParent = child->changeStamp();
    EXPECT_GT(afterParent, before);
    child->SetLocalRotation(Quaternion::Euler(0, 10, 0));
    EXPECT_GT(child->changeStamp(), afterParent);
    Transform* other = Make("other");
    const auto beforeReparent = child->changeStamp();
    child->SetParent(other);
    EXPECT_GT(child->changeStamp(), beforeReparent);
}

class WideTransform : public Transform {
public:
    int marker = 42;
};

// Adding a `Transform` subclass swaps out the object's transform instead of adding a second one.
// The new one takes over component index 0, the parent, the sibling index, the children and the
// local pose, and adding the same type again returns the existing one.
TEST_F(TransformTest, ATransformSubclassReplacesThePlainOneInPlace) {
    Transform* root = Make("root");
    Transform* first = Make("first", root);
    Transform* panel = Make("panel", root);
    Transform* last = Make("last", root);
    Transform* item = Make("item", panel);
    panel->SetLocalPosition({1, 2, 3});
    engine::Ref<Transform> old = panel;
    GameObject* object = panel->gameObject();

    // From here on `panel` points at the replaced transform, so the test goes through `object`,
    // `wide` or the neighbours instead.
    WideTransform* wide = object->AddComponent<WideTransform>();
    EXPECT_EQ(object->transform(), wide);
    EXPECT_EQ(object->GetComponentAtIndex(0), wide);
    EXPECT_EQ(object->AddComponent<WideTransform>(), wide);
    EXPECT_EQ(wide->parent(), root);
    EXPECT_EQ(wide->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetChild(0), first);
    EXPECT_EQ(root->GetChild(2), last);
    EXPECT_EQ(item->parent(), wide);
    EXPECT_EQ(wide->GetChild(0), item);
    ExpectNear(wide->localPosition(), {1, 2, 3});
    ExpectNear(item->position(), {1, 2, 3});
    // The reference to the old transform is checked after a whole frame and must be empty by then.
    runtime.Step();
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace engine_test
