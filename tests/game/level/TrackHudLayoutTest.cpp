/*
 * Checks, once per tested screen size, that the level's HUD and menus stay on the screen, that
 * their widgets keep apart, and that rising coin labels cover nothing they should leave readable.
 * The resolution is fixed before the level loads and put back afterwards, because it is held by
 * engine::Screen and outlives a single test. The tests first run the level until Playing holds,
 * then look objects up by path under Canvas and compare their screen rectangles. Menus are shown
 * one at a time and hidden again, so no two of them are measured together.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/level/LevelSceneFixture.h"
#include "tests/support/engine/UiLayout.h"

namespace game_test {
namespace {

class TrackHudLayoutTest : public LevelSceneFixture, public ::testing::WithParamInterface<engine_test::ScreenSize> {
protected:
    void SetUp() override {
        // Set before Load, so the scene is loaded and takes its first frame at the tested size.
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        Load();
        runtime.Step();
    }
    void TearDown() override {
        // The resolution is static state; without this the next test in the process would start at
        // this test's size.
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    // The path must name a UI object, since the static_cast to RectTransform is unchecked. A
    // missing object is recorded as a failure and gives a default Rect, so the calling test goes
    // on to its other checks.
    static engine::Rect ScreenRect(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? static_cast<engine::RectTransform*>(object->transform())->screenRect() : engine::Rect{};
    }
    // ASSERT_NE leaves this helper and not the test that called it, so a missing menu is reported
    // and the caller continues.
    static void ShowMenu(const char* menu, bool shown) {
        engine::Transform* found = GameObject::Find("Canvas")->transform()->Find(menu);
        ASSERT_NE(found, nullptr) << menu;
        found->gameObject()->SetActive(shown);
    }
    static void ExpectNoOverlaps(const char* shown) {
        // With no interactive widgets there would be no overlaps either, and the loop below would
        // pass without having checked anything.
        EXPECT_FALSE(engine_test::InteractiveWidgets().empty()) << shown << ": nothing to tap";
        for (const std::string& overlap : engine_test::OverlappingWidgets()) ADD_FAILURE() << shown << ": " << overlap;
    }
    static constexpr std::array<const char*, 3> kMenus = {"FinishMenu", "PauseMenu", "ContinuePanel"};

    // Every drawn widget under `root` lies on the screen.
    static void ExpectOnScreen(const std::string& root) {
        // ShowMenu switches a menu on with no frame stepped in between, so the canvases are
        // refreshed before rectangles are read.
        engine::Canvas::RefreshAll();
        const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
        for (engine::Graphic* graphic : GameObject::Find(root)->GetComponentsInChildren<engine::Graphic>()) {
            const std::string& name = graphic->gameObject()->name;
            // The floating labels wait off-screen, and so does the tutorial label until it is called down.
            if (name.starts_with("Plus") || name == "Label_Tutorial") continue;
            const engine::Rect rect = graphic->rectTransform()->screenRect();
            // Half a unit of slack absorbs rounding: at a width of 1000, a right edge at 1000.5
            // passes and one at 1000.6 fails.
            EXPECT_TRUE(rect.xMin() >= -0.5f && rect.xMax() <= width + 0.5f && rect.yMin() >= -0.5f &&
                        rect.yMax() <= height + 0.5f)
                << root << ": " << name << " at " << rect.xMin() << ".." << rect.xMax() << " x " << rect.yMin() << ".."
                << rect.yMax();
        }
    }
};

TEST_P(TrackHudLayoutTest, TheHudAndTheMenusFitTheScreen) {
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    ExpectOnScreen("Canvas/Mobile_OSD");
    for (const char* menu : kMenus) {
        ShowMenu(menu, true);
        ExpectOnScreen(std::string("Canvas/") + menu);
        ShowMenu(menu, false);
    }
}

TEST_P(TrackHudLayoutTest, NoTwoWidgetsThatTakeTapsOverlapOnTheHudOrAMenu) {
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    // The HUD is checked before any menu is shown, so a failure here cannot come from a menu.
    ExpectNoOverlaps("the HUD");
    for (const char* menu : kMenus) {
        ShowMenu(menu, true);
        ExpectNoOverlaps(menu);
        ShowMenu(menu, false);
    }
}

TEST_P(TrackHudLayoutTest, TheHudsPiecesKeepApart) {
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    engine::Canvas::RefreshAll();
    // Paths are relative to Canvas/Mobile_OSD, so the controls carry their parent's name.
    const std::vector<std::string> parts = {"FuelGauge",
                                            "Level_no_text",
                                            "TimerText",
                                            "CoinIcon",
                                            "CurrentCollectedCoinsText",
                                            "PauseButton",
                                            "HelpButton",
                                            "Controls/LeftButton",
                                            "Controls/RightButton",
                                            "Controls/BrakeButton",
                                            "Controls/GasButton"};
    // A piece with no width could slip through the overlap check, so that is ruled out first.
    for (const std::string& part : parts) EXPECT_GT(ScreenRect("Canvas/Mobile_OSD/" + part).width, 0.0f) << part;
    // Starting j at i + 1 compares each pair once and no piece with itself: 11 parts give 55
    // pairs.
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(
                ScreenRect("Canvas/Mobile_OSD/" + parts[i]).Overlaps(ScreenRect("Canvas/Mobile_OSD/" + parts[j])))
                << parts[i] << " and " << parts[j];
}

// Each of the four coin labels rises, with its coin, on the screen and clear of the counter it adds to and of the
// buttons beside it, so the total stays readable while a label shows.
TEST_P(TrackHudLayoutTest, TheFloatingCoinLabelsRiseClearOfTheCoinCounter) {
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    const std::vector<std::string> kept = {"CoinIcon", "CurrentCollectedCoinsText", "PauseButton", "HelpButton",
                                           "TimerText"};
    const float width = static_cast<float>(GetParam().width);
    int seen = 0;
    for (int coin = 1; coin <= game::GameHandler::kCoinLabelCount; ++coin) {
        // One pickup per pass; the label name built from the same number expects pickups to use
        // the labels in order, starting at 1.
        TaggedOnTruck("coin");
        const std::string label = "Canvas/Mobile_OSD/PickupLabels/PlusCoinsText" + std::to_string(coin);
        for (int frame = 0; frame < 40; ++frame) {
            runtime.Step();
            engine::Canvas::RefreshAll();
            const engine::Rect text = ScreenRect(label);
            // Skipping the frame instead of leaving the loop means a label that comes into view a
            // few frames late is still checked.
            if (text.xMin() > width) continue;  // parked off-screen: the rise is over
            ++seen;
            const engine::Rect coinImage = ScreenRect(label + "/PlusCoin" + std::to_string(coin));
            EXPECT_GE(coinImage.xMin(), 0.0f) << coin;
            for (const std::string& part : kept) {
                const engine::Rect other = ScreenRect("Canvas/Mobile_OSD/" + part);
                EXPECT_FALSE(text.Overlaps(other) || coinImage.Overlaps(other)) << coin << " over " << part;
            }
        }
    }
    // Frames with a parked label are skipped above, so this total shows that the checks really
    // ran. Out of 40 frames for each label, more than 40 in sum must have had a label in view.
    EXPECT_GT(seen, 4 * 10) << "every label rose for a while";
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// ScreenName has to return a distinct name of that form for each size.
INSTANTIATE_TEST_SUITE_P(Screens, TrackHudLayoutTest, ::testing::ValuesIn(engine_test::kScreenSizes),
                         [](const auto& info) { return engine_test::ScreenName(info.param); });

}  // namespace
}  // namespace game_test
