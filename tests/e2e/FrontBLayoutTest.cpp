#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "engine/core/Screen.h"
#include "engine/input/KeyCode.h"
#include "tests/support/engine/UiLayout.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Front-end B's scenes and their screens, each reached as a player gets there, checked for overlapping
// widgets at every screen shape. A new scene or screen is one more row in kViews.

namespace game_test {
namespace {

using engine_test::ScreenSize;
namespace paths = content::frontb_paths;

class FrontBLayoutTest : public FrontBSceneFixture,
                         public ::testing::WithParamInterface<std::tuple<ScreenSize, std::size_t>> {
public:
    static constexpr int kFirstLevel = 0;
    static constexpr int kLastLevel = 29;
    // Long enough for the result screens to bring up their buttons.
    static constexpr float kSettle = 0.6f;

    FrontBLayoutTest() {
        const ScreenSize& screen = std::get<0>(GetParam());
        engine::Screen::SetResolution(screen.width, screen.height);
    }
    ~FrontBLayoutTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    void Load(const char* scene) { ASSERT_TRUE(runtime.LoadScene(scene)) << scene; }
    void Drive(int level) { ASSERT_TRUE(StartLevel(level, kSlowestTruck)); }
    void Click(const char* path) { ASSERT_TRUE(engine_test::ClickPath(path, runtime.dt)) << path; }
    void Press(engine::KeyCode key) { runtime.Tap(key); }
    using FrontBSceneFixture::Hud;
    using FrontBSceneFixture::kSlowestTruck;
    using FrontBSceneFixture::kTapScreenSeconds;
    using FrontBSceneFixture::LoadGameScene;
    using FrontBSceneFixture::runtime;
    using FrontBSceneFixture::TapToStart;
};

struct View {
    const char* name;
    void (*open)(FrontBLayoutTest&);
};

const std::array kViews = {
    View{"Menu", [](FrontBLayoutTest& t) { t.Load(paths::kMenuScene); }},
    View{"MenuExitDialog",
         [](FrontBLayoutTest& t) {
             t.Load(paths::kMenuScene);
             t.runtime.Step();
             t.Press(engine::KeyCode::Escape);
         }},
    View{"TapToStart",
         [](FrontBLayoutTest& t) {
             t.LoadGameScene(false, FrontBLayoutTest::kFirstLevel, FrontBLayoutTest::kSlowestTruck);
             t.runtime.StepSeconds(FrontBLayoutTest::kTapScreenSeconds);
         }},
    View{"Driving", [](FrontBLayoutTest& t) { t.Drive(FrontBLayoutTest::kFirstLevel); }},
    View{"DrivingFreeMode",
         [](FrontBLayoutTest& t) {
             t.LoadGameScene(true, FrontBLayoutTest::kFirstLevel, FrontBLayoutTest::kSlowestTruck);
             ASSERT_TRUE(t.TapToStart());
         }},
    View{"DrivingInReverseFromTheCabin",
         [](FrontBLayoutTest& t) {
             t.Drive(FrontBLayoutTest::kFirstLevel);
             t.Click(paths::kCameraButton);
             t.Click(paths::kGearD);
         }},
    View{"Pause",
         [](FrontBLayoutTest& t) {
             t.Drive(FrontBLayoutTest::kFirstLevel);
             t.Click(paths::kPauseButton);
         }},
    View{"Crash",
         [](FrontBLayoutTest& t) {
             t.Drive(FrontBLayoutTest::kFirstLevel);
             t.Hud()->ShowCrashScreen();
         }},
    View{"LevelFinished",
         [](FrontBLayoutTest& t) {
             t.Drive(FrontBLayoutTest::kFirstLevel);
             t.Hud()->LevelFinished();
         }},
    View{"GameFinished",
         [](FrontBLayoutTest& t) {
             t.Drive(FrontBLayoutTest::kLastLevel);
             t.Hud()->LevelFinished();
         }},
};

TEST_P(FrontBLayoutTest, NoTwoWidgetsThatTakeTapsOverlap) {
    kViews[std::get<1>(GetParam())].open(*this);
    if (HasFatalFailure()) return;
    runtime.StepSeconds(kSettle);
    EXPECT_FALSE(engine_test::InteractiveWidgets().empty()) << "nothing to tap";
    for (const std::string& overlap : engine_test::OverlappingWidgets()) ADD_FAILURE() << overlap;
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontBLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(engine_test::kScreenSizes),
                                            ::testing::Range(std::size_t{0}, kViews.size())),
                         [](const auto& info) {
                             return engine_test::ScreenName(std::get<0>(info.param)) + "_" +
                                    kViews[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace game_test
