#include <gtest/gtest.h>

#include <string>

#include "content/FrontEndA.h"
#include "content/showcase/ShowcasePaths.h"
#include "engine/core/Screen.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiLayout.h"

namespace {

namespace paths = content::showcase_paths;

class ShowcaseLayoutTest : public engine_test::HeadlessFixture,
                           public ::testing::WithParamInterface<engine_test::ScreenSize> {
protected:
    static constexpr float kSettle = 0.3f;

    ShowcaseLayoutTest() {
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] { content::RegisterFrontEndA(); });
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
    }
    ~ShowcaseLayoutTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
};

TEST_P(ShowcaseLayoutTest, NoTwoWidgetsThatTakeTapsOverlap) {
    ASSERT_TRUE(runtime.LoadScene(paths::kScene));
    runtime.StepSeconds(kSettle);
    EXPECT_FALSE(engine_test::InteractiveWidgets().empty()) << "nothing to tap";
    for (const std::string& overlap : engine_test::OverlappingWidgets()) ADD_FAILURE() << overlap;
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowcaseLayoutTest, ::testing::ValuesIn(engine_test::kScreenSizes),
                         [](const auto& info) { return engine_test::ScreenName(info.param); });

}  // namespace
