/*
 * Drives the engine one frame at a time through the fixture's `runtime` and checks what a frame
 * does and in which order. Scripts and hooks write into a shared call log; a test empties it with
 * `log.Take()` just before the frame it cares about, so calls from loading and `Start` don't
 * count. The tests also cover scene loads asked for through `SceneManager`, which take effect only
 * when a frame ends, and services, which live as long as the runtime that made them. The remaining
 * tests cover scene indices, text assets and application settings.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::SceneManager;
using Calls = std::vector<std::string>;

class RuntimeTest : public CoreFixture {};

// Places every hook and callback of one frame.
class FrameProbe : public engine::Behaviour {
public:
    // Passes through two phases of every frame: the first wait resumes between `Update` and
    // `LateUpdate`, the second after the GUI phase. Since the loop never ends, the frame that is
    // checked sees one of each note.
    engine::Routine Waits() {
        for (;;) {
            co_await engine::Wait::NextFrame();
            Note("routine");
            co_await engine::Wait::EndOfFrame();
            Note("endOfFrameRoutine");
        }
    }
    // Static, so that hook lambdas, which have no probe object, write into the same log as the
    // behaviour's own callbacks. Without a current log the note is dropped.
    static void Note(const char* what) {
        if (CallLog::current) CallLog::current->Add("frame", what);
    }

protected:
    void Start() override { StartRoutine(Waits()); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
};

// The first `Step` runs `Start` and brings the routine to a wait, and its notes are thrown away.
// The second frame adds 0.02 s to the 1/60 s left from the first, about 0.037 s in all, which
// holds exactly one fixed step of 0.02 s, so `FixedUpdate` and `fixedStep` each appear once. The
// load of "t" is requested before that frame, yet the unloading of "s" is its very last entry.
TEST_F(RuntimeTest, AFrameRunsItsPhasesInOrder) {
    runtime.RegisterScene("s", [] { GameObject::Create("p")->AddComponent<FrameProbe>(); });
    runtime.RegisterScene("t", [] {});
    runtime.LoadScene("s");
    auto& hooks = runtime.runtime().hooks;
    hooks.fixedStep.Add([](float) { FrameProbe::Note("fixedStep"); });
    hooks.beforeUpdate.Add([] { FrameProbe::Note("beforeUpdate"); });
    hooks.afterLateUpdate.Add([] { FrameProbe::Note("afterLateUpdate"); });
    hooks.beforeGui.Add([] { FrameProbe::Note("beforeGui"); });
    hooks.gui.Add([] { FrameProbe::Note("gui"); });
    hooks.endOfFrame.Add([] { FrameProbe::Note("endOfFrame"); });
    hooks.sceneUnloading.Add([](engine::Scene& scene) { FrameProbe::Note(scene.name().c_str()); });
    runtime.Step();
    log.Take();
    runtime.dt = 0.02f;
    SceneManager::LoadScene("t");
    runtime.Step();
    EXPECT_EQ(log.Take(),
              (Calls{"frame:FixedUpdate", "frame:fixedStep", "frame:beforeUpdate", "frame:Update", "frame:routine",
                     "frame:LateUpdate", "frame:afterLateUpdate", "frame:beforeGui", "frame:OnGUI", "frame:gui",
                     "frame:endOfFrameRoutine", "frame:endOfFrame", "frame:s"}));
}

// Lower order numbers run first, and equal ones keep the order in which they were added. Frame one
// runs 3 (order -1), 1, 2; the second hook then removes itself and adds 4 at order -5, which must
// not run in the frame under way. Frame two therefore runs 4, 3, 1.
TEST_F(RuntimeTest, HooksRunByOrderAndMayBeRemovedWhileRunning) {
    auto& hooks = runtime.runtime().hooks.beforeUpdate;
    std::vector<int> ran;
    int second = 0;
    hooks.Add([&] { ran.push_back(1); });
    // The lambda reads `second` by reference, because the id it removes is known only once `Add`
    // has returned.
    second = hooks.Add([&] {
        ran.push_back(2);
        hooks.Remove(second);
        hooks.Add([&] { ran.push_back(4); }, -5);
    });
    hooks.Add([&] { ran.push_back(3); }, -1);
    runtime.Step(2);
    EXPECT_EQ(ran, (std::vector<int>{3, 1, 2, 4, 3, 1}));
}

// Counts live instances and, while `order` is set, writes down the names in the order of
// destruction.
struct Counter {
    static inline int alive = 0;
    static inline std::vector<std::string>* order = nullptr;
    std::string name;
    explicit Counter(std::string n = "counter") : name(std::move(n)) { ++alive; }
    ~Counter() {
        --alive;
        if (order) order->push_back(name);
    }
};
struct First : Counter {
    First() : Counter("first") {}
};
struct Second : Counter {
    // Asks for `First` while `Second` is still being built, so `First` is finished before `Second`
    // is. Destruction in reverse then removes `Second` first, and a service outlives those that
    // asked for it in their constructor.
    explicit Second(engine::Runtime& runtime) : Counter("second"), owner(&runtime) { runtime.Service<First>(); }
    engine::Runtime* owner;
};

TEST_F(RuntimeTest, ServicesAreMadeOnFirstUseAndDieWithTheirRuntimeInReverseOrder) {
    std::vector<std::string> order;
    Counter::order = &order;
    engine::Runtime& services = runtime.runtime();
    // `FindService` only looks: it gives null for a service nobody has used and doesn't create it,
    // whereas `Service` creates it on the first call and returns the same object afterwards.
    EXPECT_EQ(services.FindService<First>(), nullptr);
    Second& second = services.Service<Second>();
    EXPECT_EQ(second.owner, &services);
    EXPECT_EQ(&services.Service<Second>(), &second);
    EXPECT_NE(services.FindService<First>(), nullptr);
    EXPECT_EQ(Counter::alive, 2);

    runtime.Restart(false);
    EXPECT_EQ(Counter::alive, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    // The runtime is fetched again here, since `services` was bound before the restart.
    EXPECT_EQ(runtime.runtime().FindService<Second>(), nullptr);
    // `order` points at a vector local to this test, so it must be cleared before that vector goes
    // away.
    Counter::order = nullptr;
}

// The load is requested in the middle of `Update`, but the old scene still finishes its frame:
// `LateUpdate` runs before `OnDisable` and `OnDestroy`. After the same `Step` the new scene is
// already active and loaded.
TEST_F(RuntimeTest, SceneLoadsHappenAtTheEndOfTheFrame) {
    std::vector<std::string> loaded;
    runtime.RegisterScene("menu", [] { GameObject::Create("menuObject")->AddComponent<Recorder>(); });
    runtime.RegisterScene("level", [] { GameObject::Create("levelObject"); });
    runtime.LoadScene("menu");
    // Subscribed after "menu" has loaded, so only "level" is expected in `loaded`.
    SceneManager::sceneLoaded().Subscribe(nullptr, "note", [&](const std::string& name) { loaded.push_back(name); });
    GameObject::Find("menuObject")->GetComponent<Recorder>()->onUpdate = [](Recorder&) {
        SceneManager::LoadScene("level");
    };
    log.Take();
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"menuObject:Start", "menuObject:Update", "menuObject:LateUpdate",
                                 "menuObject:OnDisable", "menuObject:OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "level");
    EXPECT_TRUE(SceneManager::GetActiveScene().isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u);
    EXPECT_EQ(loaded, Calls{"level"});
    EXPECT_TRUE(runtime.logs().Contains("Loaded scene 'level'", engine::LogLevel::Info));
}

// Five errors are expected: three from the names in the loop, one from index 7 with no scene list
// set, and one from the fixture's own `LoadScene`, which also returns false. "Menu" shows that
// names are case-sensitive.
TEST_F(RuntimeTest, UnknownScenesLogAnErrorAndChangeNothing) {
    runtime.RegisterScene("menu", [] { GameObject::Create("m"); });
    runtime.LoadScene("menu");
    for (const char* name : {"Menu", "", "nowhere"}) {
        SceneManager::LoadScene(name);
        // The pattern includes the quotes, so the empty name has to be reported as '' and can't
        // match another name's message.
        EXPECT_TRUE(
            runtime.logs().Contains(std::string(1, '\'') + name + "' couldn't be loaded", engine::LogLevel::Error));
    }
    SceneManager::LoadScene(7);
    EXPECT_FALSE(runtime.LoadScene("nowhere"));
    runtime.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");
    EXPECT_NE(GameObject::Find("m"), nullptr);
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 5u);
}

// Indices follow the list from 0. An index past the end gives an empty name and an unlisted name
// gives -1, neither of them an error the caller has to catch.
TEST_F(RuntimeTest, TheSceneListLoadsByIndex) {
    runtime.RegisterScene("boot", [] {});
    runtime.RegisterScene("menu", [] {});
    SceneManager::SetSceneList({"boot", "menu"});
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetSceneNameByIndex(1), "menu");
    EXPECT_EQ(SceneManager::GetSceneNameByIndex(2), "");
    EXPECT_EQ(SceneManager::GetBuildIndex("boot"), 0);
    EXPECT_EQ(SceneManager::GetBuildIndex("x"), -1);
    SceneManager::LoadScene(1);
    runtime.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "menu");
}

// An asset is found by its full path, but its `name()` is just the last segment: "promo/list"
// becomes "list". A missing text gives null and logs an error containing the path.
TEST_F(RuntimeTest, TextAssetsAndTemplatesComeByPath) {
    engine::Resources::RegisterText("promo/list", "a;b");
    const engine::TextAsset* text = engine::Resources::LoadText("promo/list");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "a;b");
    EXPECT_EQ(text->name(), "list");
    EXPECT_EQ(engine::Resources::LoadText("promo/none"), nullptr);
    EXPECT_TRUE(runtime.logs().Contains("promo/none", engine::LogLevel::Error));
    EXPECT_FALSE(engine::Resources::Load("cars/car9"));
}

// `OpenURL` hands the address to the installed opener, so the test can record it without starting
// a browser. The frame rate reads -1 until it is set.
TEST_F(RuntimeTest, ApplicationSettingsAndUrlOpener) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    engine::Application::OpenURL("https://example.org/app");
    EXPECT_EQ(opened, Calls{"https://example.org/app"});

    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::Application::persistentDataPath(), runtime.prefsDir().string());

    const std::pair<engine::RuntimePlatform, bool> platforms[] = {{engine::RuntimePlatform::Android, true},
                                                                  {engine::RuntimePlatform::LinuxPlayer, false}};
    for (const auto& [platform, mobile] : platforms) {
        engine::Application::SetPlatform(platform);
        EXPECT_EQ(engine::Application::platform(), platform);
        EXPECT_EQ(engine::Application::isMobilePlatform(), mobile);
    }
}

}  // namespace
}  // namespace engine_test
