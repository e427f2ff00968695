/*
 * Checks how objects and components are made, found, moved and destroyed, and what a Ref reads at
 * each stage. Each test starts in an empty loaded scene and makes its objects directly. Destroy
 * takes effect in a later frame while DestroyImmediate acts at once, so many tests check the state
 * both before and after a Step. Where the order of callbacks matters, it is read from the log
 * filled by Recorder behaviours.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine_test {
namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;
using Calls = std::vector<std::string>;

// Loads an empty scene first. Objects made by a test are therefore made outside a builder, and
// their components wake as soon as they are added.
class ObjectTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        runtime.RegisterScene("s", [] {});
        runtime.LoadScene("s");
    }
};

TEST_F(ObjectTest, RefReadsNullOnlyOnceTheDestroyHasHappened) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Ref<GameObject> parentRef = parent;
    Ref<Transform> childTransform = child->transform();
    // Refs to the child and its component show that destroying the parent takes the whole subtree
    // along.
    Ref<Recorder> childBehaviour = child->AddComponent<Recorder>();

    Object::Destroy(parent);
    // Destroy has only been asked for, so the object is still whole and the Ref still gives the
    // same pointer.
    EXPECT_EQ(parentRef.get(), parent);
    EXPECT_TRUE(childBehaviour);
    runtime.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(parentRef, nullptr);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(childBehaviour);
    // The arrow operator is called by name to see the null it returns without going through it.
    EXPECT_EQ(childBehaviour.operator->(), nullptr);
}

TEST_F(ObjectTest, DestroyingAComponentKeepsItsObject) {
    GameObject* object = GameObject::Create("o");
    Ref<Recorder> first = object->AddComponent<Recorder>();
    Ref<Recorder> second = object->AddComponent<Recorder>();
    second->label = "second";

    Object::DestroyImmediate(first.get());
    EXPECT_FALSE(first);
    EXPECT_EQ(object->GetComponent<Recorder>(), second.get());
    // The Transform counts as a component too: it and the second recorder make 2.
    EXPECT_EQ(object->componentCount(), 2);

    Object::Destroy(second.get());
    runtime.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object->alive());
}

TEST_F(ObjectTest, TheTransformCannotBeDestroyedAlone) {
    GameObject* object = GameObject::Create("o");
    // An object cannot be without its Transform, so the request is refused with an error and
    // changes nothing.
    Object::DestroyImmediate(object->transform());
    EXPECT_TRUE(runtime.logs().Contains("Transform", engine::LogLevel::Error));
    EXPECT_NE(object->transform(), nullptr);
    EXPECT_TRUE(object->transform()->alive());
}

// The delay runs in game time, while both checks are in real time counted from the Destroy call. A
// delay of 0.5 s at time scale 0.5 lasts 1.0 s, so the object is checked at 0.95 s and again at
// 1.05 s.
struct DelayCase {
    float delay;
    float timeScale;
    float aliveAt;  // seconds of real time at which it must still exist
    float goneAt;
};

// Found by the test framework through the parameter's namespace, so a failing case prints readable
// values instead of raw bytes.
void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.delay << " s at time scale " << c.timeScale; }

class DelayedDestroyTest : public ObjectTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroyTest, HappensAfterTheDelayInGameTime) {
    const DelayCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    Ref<GameObject> object = GameObject::Create("o");
    Object::Destroy(object.get(), c.delay);
    runtime.StepSeconds(c.aliveAt);
    EXPECT_TRUE(object);
    // Steps only the remainder, as goneAt is counted from the start and not from the first check:
    // 0.55 after 0.45 means 0.1 s more.
    runtime.StepSeconds(c.goneAt - c.aliveAt);
    EXPECT_FALSE(object);
}

// The margins of 0.05 s on either side leave room for whole frames. With no delay the object still
// exists until time is stepped, and is gone 0.02 s later.
INSTANTIATE_TEST_SUITE_P(Cases, DelayedDestroyTest,
                         ::testing::Values(DelayCase{0.5f, 1.0f, 0.45f, 0.55f}, DelayCase{0.5f, 0.5f, 0.95f, 1.05f},
                                           DelayCase{0.0f, 1.0f, 0.0f, 0.02f}));

TEST_F(ObjectTest, RefConvertsComparesAndCasts) {
    GameObject* object = GameObject::Create("o");
    Recorder* recorder = object->AddComponent<Recorder>();
    Ref<Recorder> exact = recorder;
    // A Ref converts to a Ref of a base type by itself; going back down needs As, which gives an
    // empty Ref when the object is not of that type.
    Ref<Behaviour> base = exact;
    Ref<engine::Component> component = base;

    EXPECT_EQ(base, exact);
    EXPECT_EQ(component, recorder);
    EXPECT_EQ(recorder, base);
    EXPECT_NE(base, nullptr);
    EXPECT_EQ(base.As<Recorder>().get(), recorder);
    EXPECT_EQ(component.As<Transform>().get(), nullptr);
    EXPECT_EQ(Ref<Recorder>(), nullptr);
    // Casting an empty Ref stays empty and does not fail.
    EXPECT_EQ(Ref<Recorder>(nullptr).As<Behaviour>(), nullptr);
}

// Leaf is a Derived, which is a Base, while Plain shares only Component with them. That gives the
// lookups a chain to match along and a type outside it.
struct Base : Behaviour {};
struct Derived : Base {};
struct Leaf : Derived {};
struct Plain : engine::Component {};

// Type tests are learnt once per pair of component type and asked type, so the cases mix the order in which
// each pair is first met: every answer must still be the first component of the type, or derived, in order.
TEST_F(ObjectTest, ComponentLookupsFindTheFirstOfTheTypeOrDerivedInOrder) {
    // Components are added as Plain, Derived, Base, Leaf, behind the Transform. Asking for a Base
    // must therefore return the Derived, which comes before the exact match.
    GameObject* mixed = GameObject::Create("mixed");
    Plain* plain = mixed->AddComponent<Plain>();
    Derived* derived = mixed->AddComponent<Derived>();
    Base* base = mixed->AddComponent<Base>();
    Leaf* leaf = mixed->AddComponent<Leaf>();
    GameObject* other = GameObject::Create("other");
    Leaf* otherLeaf = other->AddComponent<Leaf>();
    Plain* otherPlain = other->AddComponent<Plain>();

    struct Case {
        const char* what;
        const engine::Component* found;
        const engine::Component* expected;
    };
    // The entries of a braced list are evaluated from top to bottom, so the lookups run in the
    // order written; moving a row changes which pair of types is met first.
    const Case cases[] = {
        {"Leaf first asked of a Leaf", other->GetComponent<Leaf>(), otherLeaf},
        {"Base on a Derived", mixed->GetComponent<Base>(), derived},
        {"Derived skipping Plain", mixed->GetComponent<Derived>(), derived},
        {"Leaf past Derived and Base", mixed->GetComponent<Leaf>(), leaf},
        {"Base on a Leaf", other->GetComponent<Base>(), otherLeaf},
        {"Plain after a Leaf", other->GetComponent<Plain>(), otherPlain},
        {"Behaviour", mixed->GetComponent<Behaviour>(), derived},
        {"Component is the Transform", mixed->GetComponent<engine::Component>(), mixed->transform()},
        {"Transform", other->GetComponent<Transform>(), other->transform()},
        {"nothing of the type", other->GetComponent<Recorder>(), nullptr},
        {"in a parent", otherLeaf->GetComponentInParent<Plain>(), otherPlain},
        {"cast to a base", engine::ComponentCast<Base>(leaf), leaf},
        {"cast to a subclass", engine::ComponentCast<Derived>(base), nullptr},
        {"cast across", engine::ComponentCast<Plain>(derived), nullptr},
        {"cast of a Transform", engine::ComponentCast<Transform>(mixed->transform()), mixed->transform()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;

    EXPECT_EQ(mixed->GetComponents<Base>(), (std::vector<Base*>{derived, base, leaf}));
    EXPECT_EQ(mixed->GetComponents<Plain>(), std::vector<Plain*>{plain});
    // With the Derived gone, a Base lookup moves on to the next match, and a Derived lookup skips
    // the plain Base and reaches the Leaf. What was learnt about types must not hold on to a
    // destroyed component.
    Object::DestroyImmediate(derived);
    EXPECT_EQ(mixed->GetComponent<Base>(), base);
    EXPECT_EQ(mixed->GetComponent<Derived>(), leaf);
}

TEST_F(ObjectTest, LookupsHonourActiveStateNamesTagsAndPaths) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid");
    mid->transform()->SetParent(root->transform());
    GameObject* leaf = GameObject::Create("leaf");
    leaf->transform()->SetParent(mid->transform());
    leaf->tag = "Player";
    Recorder* onLeaf = leaf->AddComponent<Recorder>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->SetActive(false);
    Recorder* onHidden = hidden->AddComponent<Recorder>();

    // A name or partial path matches at any depth, while a leading slash ties the path to a root:
    // "mid/leaf" is found, "/mid/leaf" is not. Case counts, and inactive objects are passed over.
    EXPECT_EQ(GameObject::Find("leaf"), leaf);
    EXPECT_EQ(GameObject::Find("mid/leaf"), leaf);
    EXPECT_EQ(GameObject::Find("root/mid/leaf"), leaf);
    EXPECT_EQ(GameObject::Find("/root/mid"), mid);
    EXPECT_EQ(GameObject::Find("/mid/leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    // Searching from a Transform, unlike the global Find, does return inactive children.
    EXPECT_EQ(root->transform()->Find("hidden"), hidden->transform());
    EXPECT_EQ(GameObject::FindWithTag("Player"), leaf);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_TRUE(leaf->CompareTag("Player"));

    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), onLeaf);
    // Inactive objects are left out unless true is passed, which raises the count from 1 to 2.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upwards begins at the component's own object, so it returns the leaf's Transform
    // and not that of mid. For the same reason the hidden recorder finds itself, but only when
    // inactive objects are included.
    EXPECT_EQ(onLeaf->GetComponentInParent<Transform>(), leaf->transform());
    EXPECT_EQ(onHidden->GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(onHidden->GetComponentInParent<Recorder>(true), onHidden);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), onLeaf);
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(ObjectTest, PersistentObjectsSurviveSceneLoads) {
    runtime.RegisterScene("other", [] {});
    GameObject* kept = GameObject::Create("kept");
    GameObject* keptChild = GameObject::Create("keptChild");
    keptChild->transform()->SetParent(kept->transform());
    Recorder* recorder = keptChild->AddComponent<Recorder>();
    recorder->frames = false;
    Ref<GameObject> dropped = GameObject::Create("dropped");
    Object::DontDestroyOnLoad(keptChild);  // a child: its root goes along
    // Drops the Awake and OnEnable entries, so the final check sees only what the scene change and
    // its frame caused.
    log.Take();

    engine::SceneManager::LoadScene("other");
    runtime.Step();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(GameObject::Find("kept/keptChild"), keptChild);
    EXPECT_EQ(kept->scene(), &runtime.runtime().persistentScene());
    EXPECT_EQ(keptChild->scene(), &runtime.runtime().persistentScene());
    // Passing a child still works, by moving its root, but leaves a warning in the log.
    EXPECT_TRUE(runtime.logs().Contains("root objects", engine::LogLevel::Warning));
    EXPECT_EQ(log.Take(), Calls{"keptChild:Start"});  // its first frame; no teardown
}

// Changes to the callback lists from inside callbacks must neither crash nor call anything that is gone.
TEST_F(ObjectTest, CallbacksMayAddDisableAndDestroyOthersWhileTheFrameRuns) {
    GameObject* a = GameObject::Create("a");
    Recorder* ra = a->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
    GameObject* c = GameObject::Create("c");
    Recorder* rc = c->AddComponent<Recorder>();
    runtime.Step();
    log.Take();

    // Runs in the middle of the Update phase, with b and c still to come in the same pass. It
    // clears itself at the end, because b is destroyed and a second run would use a dead pointer.
    ra->onUpdate = [b, c](Recorder& self) {
        Object::DestroyImmediate(b);
        c->GetComponent<Recorder>()->SetEnabled(false);
        GameObject::Create("late")->AddComponent<Recorder>();
        self.onUpdate = nullptr;
    };
    runtime.Step();
    // Neither b nor c gets its Update any more. The new object wakes at once but has to wait for
    // the next frame, with no Start, Update or LateUpdate in this one.
    EXPECT_EQ(log.Take(), (Calls{"a:Update", "b:OnDisable", "b:OnDestroy", "c:OnDisable", "late:Awake", "late:OnEnable",
                                 "a:LateUpdate"}));
    // Its OnEnable entry is thrown away by the Take that follows.
    rc->SetEnabled(true);
    log.Take();
    runtime.Step();
    // c has started before and only resumes, in its old place ahead of "late" although it was
    // enabled after it.
    EXPECT_EQ(log.Take(), (Calls{"late:Start", "a:Update", "c:Update", "late:Update", "a:LateUpdate", "c:LateUpdate",
                                 "late:LateUpdate"}));
}

TEST_F(ObjectTest, DestroyingItselfImmediatelyInsideUpdateIsSafe) {
    Ref<GameObject> self = GameObject::Create("self");
    Recorder* r = self->AddComponent<Recorder>();
    // The behaviour removes its own object while its Update is still on the call stack, so nothing
    // here may touch me after the call.
    r->onUpdate = [](Recorder& me) { Object::DestroyImmediate(me.gameObject()); };
    runtime.Step(2);
    EXPECT_FALSE(self);
    // The list ends with OnDestroy: no LateUpdate in the same frame, and nothing from the second.
    EXPECT_EQ(log.Take(),
              (Calls{"self:Awake", "self:OnEnable", "self:Start", "self:Update", "self:OnDisable", "self:OnDestroy"}));
}

TEST_F(ObjectTest, ActiveStateFollowsParenting) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* moving = GameObject::Create("moving");
    moving->AddComponent<Recorder>()->frames = false;
    log.Take();

    // Moving below an inactive parent acts like a deactivation, and moving back to the root undoes
    // it. Both take effect inside SetParent, without a frame and without a second Awake.
    moving->transform()->SetParent(off->transform());
    EXPECT_FALSE(moving->activeInHierarchy());
    EXPECT_EQ(log.Take(), Calls{"moving:OnDisable"});
    moving->transform()->SetParent(nullptr);
    EXPECT_TRUE(moving->activeInHierarchy());
    EXPECT_EQ(log.Take(), Calls{"moving:OnEnable"});
}

}  // namespace
}  // namespace engine_test
