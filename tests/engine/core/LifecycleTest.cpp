/*
 * Runs small scenes frame by frame and compares the exact order of the callbacks that Recorder
 * behaviours write to the shared log. A scene is registered as a builder, loaded, then stepped;
 * log.Take() hands over the entries and empties the log, so each expectation covers only what
 * happened since the previous one. Further tests apply the same method to templates, inactive or
 * disabled objects, destruction, pause, quit and the teardown of the runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/support/engine/CaseName.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Object;
using Calls = std::vector<std::string>;

class LifecycleTest : public CoreFixture {};

// Filled by the scene builder through a reference, so it has to outlive LoadScene. The pointers do
// not own the objects: b must not be used after the frame that destroys it.
struct WalkScene {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
};

TEST_F(LifecycleTest, SceneWalksThroughLoadFramesActivationDestroyAndUnload) {
    WalkScene scene;
    runtime.RegisterScene("walk", [&scene] {
        scene.a = GameObject::Create("A");
        Recorder* a1 = scene.a->AddComponent<Recorder>();
        // The label is set after AddComponent and still shows up in "a1:Awake", so inside a
        // builder waking waits until the builder has returned. Two recorders on one object need
        // labels to be told apart in the log.
        a1->label = "a1";
        Recorder* a2 = scene.a->AddComponent<Recorder>();
        a2->label = "a2";
        scene.b = GameObject::Create("b");
        scene.b->transform()->SetParent(scene.a->transform());
        scene.b->AddComponent<Recorder>();
        scene.c = GameObject::Create("c");
        // Inactive before it gets its component, so c has no callback at all until it is first
        // activated.
        scene.c->SetActive(false);
        scene.c->AddComponent<Recorder>();
    });
    runtime.RegisterScene("next", [] {});

    ASSERT_TRUE(runtime.LoadScene("walk"));
    // Awake and OnEnable come as a pair for each component, in order of creation, rather than all
    // Awakes first.
    EXPECT_EQ(log.Take(), (Calls{"a1:Awake", "a1:OnEnable", "a2:Awake", "a2:OnEnable", "b:Awake", "b:OnEnable"}));

    // The frame goes phase by phase: each Start, then each Update, then each LateUpdate.
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"a1:Start", "a2:Start", "b:Start", "a1:Update", "a2:Update", "b:Update",
                                 "a1:LateUpdate", "a2:LateUpdate", "b:LateUpdate"}));

    // Switching off the parent disables the child's behaviour at once, but leaves the child's own
    // flag set, which is why it comes back with the parent.
    scene.a->SetActive(false);
    EXPECT_EQ(log.Take(), (Calls{"a1:OnDisable", "a2:OnDisable", "b:OnDisable"}));
    EXPECT_FALSE(scene.b->activeInHierarchy());
    EXPECT_TRUE(scene.b->activeSelf());
    runtime.Step();
    EXPECT_EQ(log.Take(), Calls{});

    scene.a->SetActive(true);
    scene.c->SetActive(true);
    // Objects that were awake before get only OnEnable; c wakes for the first time and is
    // therefore the only one to Start in the next frame.
    EXPECT_EQ(log.Take(), (Calls{"a1:OnEnable", "a2:OnEnable", "b:OnEnable", "c:Awake", "c:OnEnable"}));
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"c:Start", "a1:Update", "a2:Update", "b:Update", "c:Update", "a1:LateUpdate",
                                 "a2:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));

    // Destroy only marks the object. It still takes part in the whole next frame, and its
    // OnDisable and OnDestroy follow the last LateUpdate.
    Object::Destroy(scene.b);
    EXPECT_EQ(log.Take(), Calls{});
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"a1:Update", "a2:Update", "b:Update", "c:Update", "a1:LateUpdate", "a2:LateUpdate",
                                 "b:LateUpdate", "c:LateUpdate", "b:OnDisable", "b:OnDestroy"}));

    ASSERT_TRUE(runtime.LoadScene("next"));
    // Unloading disables all behaviours before it destroys the first, so an OnDisable can still
    // reach its neighbours. The entries of b are absent because it is already gone.
    EXPECT_EQ(log.Take(),
              (Calls{"a1:OnDisable", "a2:OnDisable", "c:OnDisable", "a1:OnDestroy", "a2:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "next");
}

TEST_F(LifecycleTest, EveryAwakeRunsBeforeAnyStartAndObjectsMadeInAwakeWakeAtOnce) {
    runtime.RegisterScene("s", [] {
        Recorder* first = GameObject::Create("first")->AddComponent<Recorder>();
        // With frames off, the recorder leaves Update and LateUpdate out of the log, which keeps
        // the expected list to the one-time callbacks.
        first->frames = false;
        first->onAwake = [](Recorder&) { GameObject::Create("spawned")->AddComponent<Recorder>()->frames = false; };
        GameObject::Create("second")->AddComponent<Recorder>()->frames = false;
    });
    runtime.LoadScene("s");
    // Starts follow the order of enabling: "spawned" was enabled while first was still in its
    // Awake, so it also starts before it.
    runtime.Step();
    // "spawned" was made outside the builder, so it woke inside first's Awake, before "second".
    EXPECT_EQ(log.Take(), (Calls{"first:Awake", "spawned:Awake", "spawned:OnEnable", "first:OnEnable", "second:Awake",
                                 "second:OnEnable", "spawned:Start", "first:Start", "second:Start"}));
}

// Keeps the speed that Awake saw, so a test can tell whether settings made after AddComponent
// arrived in time. The start value of -1 means that Awake has not run.
class Configured : public engine::Behaviour {
public:
    int speed = 0;
    int speedSeenInAwake = -1;

protected:
    void Awake() override { speedSeenInAwake = speed; }
};

TEST_F(LifecycleTest, InstantiateWakesAtOnceWithTheFactorysSettingsAndStartsNextFrame) {
    engine::Resources::Register("things/thing", [] {
        GameObject* thing = GameObject::Create("thing");
        thing->AddComponent<Configured>()->speed = 7;
        thing->AddComponent<Recorder>()->frames = false;
        return thing;
    });
    runtime.RegisterScene("s", [] {});
    runtime.LoadScene("s");

    // The factory runs inside Instantiate and waking waits for it to finish: Awake sees 7 and not
    // the default 0. Start is left to the next frame.
    GameObject* made =
        Object::Instantiate(engine::Resources::Load("things/thing"), {1, 2, 3}, engine::Quaternion::identity);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Configured>()->speedSeenInAwake, 7);
    EXPECT_EQ(made->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(log.Take(), (Calls{"thing:Awake", "thing:OnEnable"}));
    runtime.Step();
    EXPECT_EQ(log.Take(), Calls{"thing:Start"});
}

TEST_F(LifecycleTest, InstantiateUnderAnInactiveParentWaitsForActivation) {
    engine::Resources::Register("t", [] {
        GameObject* thing = GameObject::Create("thing");
        thing->AddComponent<Recorder>()->frames = false;
        return thing;
    });
    runtime.RegisterScene("s", [] {});
    runtime.LoadScene("s");
    // Made after the load and then switched off, so whatever is instantiated below it stays
    // asleep, without even an Awake, until the holder is activated.
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);

    GameObject* made = Object::Instantiate(engine::Resources::Load("t"), holder->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), holder->transform());
    EXPECT_EQ(log.Take(), Calls{});
    holder->SetActive(true);
    EXPECT_EQ(log.Take(), (Calls{"thing:Awake", "thing:OnEnable"}));
}

TEST_F(LifecycleTest, UnknownOrEmptyTemplateLogsAndMakesNothing) {
    runtime.RegisterScene("s", [] {});
    runtime.LoadScene("s");
    // This name is known but its factory yields no object, a different failure from the unknown
    // name. Both end in null and an error that names the template.
    engine::Resources::Register("broken", [] { return static_cast<GameObject*>(nullptr); });

    EXPECT_EQ(Object::Instantiate(engine::Resources::Load("nowhere")), nullptr);
    EXPECT_TRUE(runtime.logs().Contains("nowhere", engine::LogLevel::Error));
    EXPECT_EQ(Object::Instantiate(engine::Resources::Load("broken")), nullptr);
    EXPECT_TRUE(runtime.logs().Contains("broken", engine::LogLevel::Error));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButEnablesAndStartsOnlyWhenEnabled) {
    Recorder* r = nullptr;
    runtime.RegisterScene("s", [&r] {
        r = GameObject::Create("r")->AddComponent<Recorder>();
        r->frames = false;
        r->SetEnabled(false);
    });
    runtime.LoadScene("s");
    runtime.Step();
    // Being disabled does not hold back Awake, only OnEnable and Start.
    EXPECT_EQ(log.Take(), Calls{"r:Awake"});
    r->SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"r:OnEnable", "r:Start"}));
    // Start happens once in a behaviour's life: switching off and on again repeats OnDisable and
    // OnEnable but not Start.
    r->SetEnabled(false);
    r->SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"r:OnDisable", "r:OnEnable"}));
}

using engine_test::PrintTo;

// One way of destroying an object from its own Awake, with the full list of callbacks it may still
// get. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct DestroyInAwakeCase {
    const char* name;
    bool immediate;
    Calls expected;
};

class DestroyInAwakeTest : public CoreFixture, public ::testing::WithParamInterface<DestroyInAwakeCase> {};

TEST_P(DestroyInAwakeTest, StopsStartAndUpdate) {
    const DestroyInAwakeCase& c = GetParam();
    runtime.RegisterScene("s", [&c] {
        Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
        // Destroys its own object while the scene is still waking. The deferred form lets OnEnable
        // follow and so owes an OnDisable; the immediate form ends before OnEnable, so only
        // OnDestroy is left. Neither gets a Start, even over three frames.
        r->onAwake = [&c](Recorder& self) {
            if (c.immediate) {
                Object::DestroyImmediate(self.gameObject());
            } else {
                Object::Destroy(self.gameObject());
            }
        };
    });
    runtime.LoadScene("s");
    runtime.Step(3);
    EXPECT_EQ(log.Take(), c.expected);
    EXPECT_EQ(GameObject::Find("r"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyInAwakeTest,
    ::testing::Values(DestroyInAwakeCase{"deferred", false, {"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}},
                      DestroyInAwakeCase{"immediate", true, {"r:Awake", "r:OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, PauseAndQuitReachEveryAwokenBehaviourAndSavePreferences) {
    runtime.RegisterScene("s", [] {
        GameObject::Create("on")->AddComponent<Recorder>()->frames = false;
        // Disabled but awake, so it still hears pause and quit; "asleep" below never woke and
        // hears neither.
        GameObject::Create("off")->AddComponent<Recorder>()->SetEnabled(false);
        GameObject* asleep = GameObject::Create("asleep");
        asleep->SetActive(false);
        asleep->AddComponent<Recorder>();
    });
    runtime.LoadScene("s");
    runtime.Step();
    log.Take();
    const auto prefsFile = runtime.prefsDir() / engine::Prefs::kFileName;

    engine::Prefs::SetInt("coins", 5);
    engine::Application::SendPause(true);
    EXPECT_EQ(log.Take(), (Calls{"on:Pause", "off:Pause"}));
    EXPECT_TRUE(engine::Application::isPaused());
    // Pausing alone must write the preferences to disk, without an explicit save.
    EXPECT_TRUE(std::filesystem::exists(prefsFile));
    engine::Application::SendPause(false);
    EXPECT_EQ(log.Take(), (Calls{"on:Resume", "off:Resume"}));

    engine::Prefs::SetInt("coins", 6);
    // The hook stays registered and asks to quit again in the second frame, yet the Quit callback
    // must not be repeated there.
    runtime.runtime().hooks.beforeUpdate.Add([] { engine::Application::Quit(); });
    runtime.runtime().hooks.afterLateUpdate.Add([this] { log.Add("frame", "AfterLateUpdate"); });
    runtime.Step();
    // Quit inside a frame lands at its end, once.
    EXPECT_EQ(log.Take(), (Calls{"frame:AfterLateUpdate", "on:Quit", "off:Quit"}));
    EXPECT_TRUE(engine::Application::quitRequested());
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"frame:AfterLateUpdate"}));

    runtime.Restart(false);
    // The value set after the pause was saved on the way out, so the new run reads 6 and not the 5
    // written earlier.
    EXPECT_EQ(engine::Prefs::GetInt("coins"), 6);
}

TEST_F(LifecycleTest, RuntimeTeardownDisablesAndDestroysEverything) {
    runtime.RegisterScene("s", [] {
        GameObject::Create("kept")->AddComponent<Recorder>()->frames = false;
        // Moves the object out of "s" while the scene is still being built; Find already sees it
        // there.
        Object::DontDestroyOnLoad(GameObject::Find("kept"));
    });
    runtime.LoadScene("s");
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Recorder>()->frames = false;
    log.Take();
    runtime.Restart(false);
    // The ordinary scene is torn down completely before the persistent objects, so those outlive
    // it even at shutdown.
    EXPECT_EQ(log.Take(), (Calls{"plain:OnDisable", "plain:OnDestroy", "kept:OnDisable", "kept:OnDestroy"}));
}

}  // namespace
}  // namespace engine_test
