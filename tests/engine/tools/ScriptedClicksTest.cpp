/*
 * Runs lists of widget paths through ScriptedClicks and checks what gets clicked, how a missing
 * widget ends the run and what End() reports. The scenes are registered as builders, so loading
 * one makes its buttons afresh.
 */
#include "engine/tools/ScriptedClicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine_test {
namespace {

class ScriptedClicksTest : public UiFixture {};

TEST_F(ScriptedClicksTest, ClicksEachWidgetInTurnOnceItShowsAndAcrossSceneLoads) {
    std::vector<std::string> clicked;
    auto record = [&clicked](engine::Button* button) {
        // The name goes into the list as a string of its own, so it can still be compared after
        // the button's scene is gone.
        button->onClick.AddListener([&clicked, button] { clicked.push_back(button->name()); });
    };
    engine::SceneManager::Register("first", [&] {
        engine::Canvas* canvas = MakeCanvas();
        engine::Button* open = MakeButton(canvas->transform(), "Open", {-200.0f, 0.0f});
        engine::Button* later = MakeButton(canvas->transform(), "Later", {200.0f, 0.0f});
        // Hidden until Open is clicked, so the second path has nothing to click at first and has
        // to be waited for.
        later->gameObject()->SetActive(false);
        record(open);
        record(later);
        open->onClick.AddListener([later] { later->gameObject()->SetActive(true); });
        // Added after the recording listener, so the click on Later is noted before the next scene
        // is asked for.
        later->onClick.AddListener([] { engine::SceneManager::LoadScene("second"); });
    });
    engine::SceneManager::Register("second", [&] { record(MakeButton(MakeCanvas()->transform(), "Next")); });
    ASSERT_TRUE(runtime.LoadScene("first"));
    engine::ScriptedClicks* clicks =
        engine::ScriptedClicks::Create({"Canvas/Open", "Canvas/Later", "Canvas/Next"}, 0.25f);
    // Three clicks 0.25 s apart fit well within the 2 s, with room for the waits and the scene
    // load.
    runtime.StepSeconds(2.0f);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Open", "Later", "Next"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "second");
    EXPECT_TRUE(clicks->finished());
}

TEST_F(ScriptedClicksTest, AWidgetThatNeverShowsFailsTheClicksAndAsksToQuit) {
    engine::SceneManager::Register("panel", [&] { MakeButton(MakeCanvas()->transform(), "Open"); });
    ASSERT_TRUE(runtime.LoadScene("panel"));
    engine::ScriptedClicks* clicks = engine::ScriptedClicks::Create({"Canvas/Open", "Canvas/Nowhere"}, 0.25f);
    // With turns 0.25 s apart, the missing widget's turn comes about 0.5 s in, and 1 s of patience
    // lasts to about 1.5 s. The check at 1.0 s falls inside that, the one at 1.6 s past it.
    clicks->patience = 1.0f;
    runtime.StepSeconds(1.0f);
    EXPECT_FALSE(clicks->failed()) << "its turn came, and it is still given time to show";
    EXPECT_FALSE(runtime.runtime().quitRequested());
    runtime.StepSeconds(0.6f);
    EXPECT_TRUE(clicks->failed());
    EXPECT_TRUE(runtime.runtime().quitRequested());
    EXPECT_TRUE(runtime.logs().Contains("No widget at 'Canvas/Nowhere' to click", engine::LogLevel::Error));
    EXPECT_FALSE(clicks->End());
}

TEST_F(ScriptedClicksTest, ARunThatEndsFirstFailsOnlyAClickWhoseTurnCameForAPathOfNoObject) {
    struct Case {
        const char* name;
        const char* path;
        float seconds;
        bool ok;
        engine::LogLevel level;
    };
    // The delay is 0.25 s, so at 0.1 s the click isn't due and at 0.5 s it is. A path that leads
    // to an inactive object earns a warning; one that leads nowhere is an error once its turn has
    // come.
    const std::vector<Case> cases = {
        {"its turn has not come", "Canvas/Nowhere", 0.1f, true, engine::LogLevel::Warning},
        {"an object there, not shown yet", "Canvas/Hidden", 0.5f, true, engine::LogLevel::Warning},
        {"no object at the path", "Canvas/Nowhere", 0.5f, false, engine::LogLevel::Error},
    };
    engine::SceneManager::Register(
        "hidden", [&] { MakeButton(MakeCanvas()->transform(), "Hidden")->gameObject()->SetActive(false); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(runtime.LoadScene("hidden"));
        // Cases share a path, so messages left from an earlier one must not answer for this one.
        runtime.logs().Clear();
        engine::ScriptedClicks* clicks = engine::ScriptedClicks::Create({c.path}, 0.25f);
        runtime.StepSeconds(c.seconds);
        EXPECT_EQ(clicks->End(), c.ok);
        EXPECT_TRUE(runtime.logs().Contains(c.path, c.level));
        // The clicker outlives scene loads, as the first test shows, so it is removed by hand
        // before the next case.
        engine::Object::DestroyImmediate(clicks->gameObject());
    }
}

}  // namespace
}  // namespace engine_test
