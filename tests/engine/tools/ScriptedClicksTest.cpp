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
        button->onClick.AddListener([&clicked, button] { clicked.push_back(button->name()); });
    };
    engine::SceneManager::Register("first", [&] {
        engine::Canvas* canvas = MakeCanvas();
        engine::Button* open = MakeButton(canvas->transform(), "Open", {-200.0f, 0.0f});
        engine::Button* later = MakeButton(canvas->transform(), "Later", {200.0f, 0.0f});
        later->gameObject()->SetActive(false);
        record(open);
        record(later);
        open->onClick.AddListener([later] { later->gameObject()->SetActive(true); });
        later->onClick.AddListener([] { engine::SceneManager::LoadScene("second"); });
    });
    engine::SceneManager::Register("second", [&] { record(MakeButton(MakeCanvas()->transform(), "Next")); });
    ASSERT_TRUE(runtime.LoadScene("first"));
    engine::ScriptedClicks* clicks =
        engine::ScriptedClicks::Create({"Canvas/Open", "Canvas/Later", "Canvas/Next"}, 0.25f);
    runtime.StepSeconds(2.0f);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Open", "Later", "Next"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "second");
    EXPECT_TRUE(clicks->finished());
}

}  // namespace
}  // namespace engine_test
