/*
 * Loads both showcase scenes at each listed screen size and fails for widgets that take taps and
 * overlap. The resolution is set in the fixture's constructor, before a scene is loaded, so the
 * layout is built for that size. It is static state, so the destructor puts the default back for
 * the tests that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "content/FrontEndA.h"
#include "content/showcase/ShowcasePaths.h"
#include "engine/core/Screen.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiLayout.h"

namespace game_test {
namespace {

namespace paths = content::showcase_paths;

using engine_test::ScreenSize;

class ShowcaseLayoutTest : public engine_test::HeadlessFixture,
                           public ::testing::WithParamInterface<std::tuple<ScreenSize, const char*>> {
protected:
    static constexpr float kSettle = 0.3f;

    ShowcaseLayoutTest() {
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] { content::RegisterFrontEndA(); });
        const ScreenSize& screen = std::get<0>(GetParam());
        engine::Screen::SetResolution(screen.width, screen.height);
    }
    ~ShowcaseLayoutTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
};

TEST_P(ShowcaseLayoutTest, NoTwoWidgetsThatTakeTapsOverlap) {
    ASSERT_TRUE(runtime.LoadScene(std::get<1>(GetParam())));
    runtime.StepSeconds(kSettle);
    // A scene without widgets has no overlaps either, so this keeps the loop below from passing on
    // nothing.
    EXPECT_FALSE(engine_test::InteractiveWidgets().empty()) << "nothing to tap";
    // Reports one failure per overlap, so a single run lists them all.
    for (const std::string& overlap : engine_test::OverlappingWidgets()) ADD_FAILURE() << overlap;
}

// Crosses sizes with scenes: three sizes would give six tests, named by screen and scene.
INSTANTIATE_TEST_SUITE_P(Screens, ShowcaseLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(engine_test::kScreenSizes),
                                            ::testing::Values(paths::kScene, paths::kFlythroughScene)),
                         [](const auto& info) {
                             return engine_test::ScreenName(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace game_test
