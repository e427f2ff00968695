#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/ToastQueue.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiLayout.h"
#include "tests/support/engine/UiPointer.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Front-end B's scenes and their screens, each reached as a player gets there, checked for overlapping
// widgets at every screen shape. A new scene or screen is one more row in kViews.

namespace game_test {
namespace {

using engine_test::ScreenSize;
namespace paths = content::frontb_paths;
constexpr const char* kGarageNext = "Canvas/XuanChe/Cheku/Next";
constexpr const char* kGarageChoose = "Canvas/XuanChe/Cheku/Choose";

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
    // From the title cover, as a player comes: it leaves the edition holder and the facade behind.
    void EnterGarage() {
        Load(paths::kMenuScene);
        runtime.Step();
        Click(paths::kMenuPlay);
        runtime.Step();
    }
    void EnterSelectLevel() {
        EnterGarage();
        Click(kGarageChoose);
        Click("Canvas/XuanChe/ModeSelect/Box/Levels");
        runtime.Step();
    }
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
    View{"Garage", [](FrontBLayoutTest& t) { t.EnterGarage(); }},
    View{"GarageWithALockedTruck",
         [](FrontBLayoutTest& t) {
             t.EnterGarage();
             t.Click(kGarageNext);
         }},
    View{"GarageModeChoice",
         [](FrontBLayoutTest& t) {
             t.EnterGarage();
             t.Click(kGarageChoose);
         }},
    View{"GarageGifts",
         [](FrontBLayoutTest& t) {
             t.EnterGarage();
             t.Click("Canvas/Gift");
         }},
    View{"GarageMoreGames",
         [](FrontBLayoutTest& t) {
             t.EnterGarage();
             t.Click("Canvas/MoreGames");
         }},
    View{"SelectLevel", [](FrontBLayoutTest& t) { t.EnterSelectLevel(); }},
    View{"SelectLevelMiddlePage",
         [](FrontBLayoutTest& t) {
             t.EnterSelectLevel();
             t.Click("Canvas/Right");
         }},
    View{"SelectLevelCrossPromotion",
         [](FrontBLayoutTest& t) {
             t.EnterSelectLevel();
             t.Click("Canvas/Banner/Carousel");
         }},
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

TEST_P(FrontBLayoutTest, NoTwoWidgetsThatTakeTapsOverlapAndNoneLiesOverTheClock) {
    kViews[std::get<1>(GetParam())].open(*this);
    if (HasFatalFailure()) return;
    runtime.StepSeconds(kSettle);
    const std::vector<engine_test::UiWidget> widgets = engine_test::InteractiveWidgets();
    EXPECT_FALSE(widgets.empty()) << "nothing to tap";
    for (const std::string& overlap : engine_test::OverlappingWidgets()) ADD_FAILURE() << overlap;
    // The clock's box takes no taps, but a button over it hides the time (a screen that takes a tap anywhere
    // hides nothing).
    const std::optional<engine::Rect> clock = engine_test::ScreenRectOf(paths::kClock);
    if (!clock) return;
    const auto screenWide = [](const engine::Rect& rect) {
        return rect.width >= static_cast<float>(engine::Screen::width()) &&
               rect.height >= static_cast<float>(engine::Screen::height());
    };
    for (const engine_test::UiWidget& widget : widgets) {
        if (screenWide(widget.rect)) continue;
        EXPECT_FALSE(clock->Overlaps(widget.rect)) << widget.path << " lies over the clock";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontBLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(engine_test::kScreenSizes),
                                            ::testing::Range(std::size_t{0}, kViews.size())),
                         [](const auto& info) {
                             return engine_test::ScreenName(std::get<0>(info.param)) + "_" +
                                    kViews[std::get<1>(info.param)].name;
                         });

// The phone's toasts show over the garage: none may lie over a button at any screen shape. The window measures a
// toast's text in its font; here each character is taken as wide as the font's widest common letters, so the box
// checked is never smaller than the one drawn.
class FrontBToastLayoutTest : public FrontBSceneFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    static constexpr float kCharacterWidth = 0.6f;  // of the text's size
    static constexpr float kLineHeight = 1.25f;

    FrontBToastLayoutTest() { engine::Screen::SetResolution(GetParam().width, GetParam().height); }
    ~FrontBToastLayoutTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    static engine::Rect ToastBox(const std::string& text) {
        const auto width = static_cast<float>(GetParam().width);
        const auto height = static_cast<float>(GetParam().height);
        const float size = engine::ToastQueue::TextPixels(height);
        const engine::Vector2 textSize(static_cast<float>(text.size()) * size * kCharacterWidth, size * kLineHeight);
        return engine::ToastQueue::ScreenBox(textSize, width, height);
    }

    // Every toast now queued, checked against every button that a tap can reach.
    void ExpectToastsClearOfButtons(std::size_t expected) {
        runtime.Step(2);  // the phone makes its toast on its own thread, a frame or two later
        const std::vector<std::string> toasts = engine_test::PlatformStandIns::toastTexts();
        ASSERT_EQ(toasts.size(), expected);
        for (const std::string& toast : toasts) {
            const engine::Rect box = ToastBox(toast);
            for (const engine_test::UiWidget& widget : engine_test::InteractiveWidgets())
                EXPECT_FALSE(box.Overlaps(widget.rect)) << "\"" << toast << "\" covers " << widget.path;
        }
    }
};

TEST_P(FrontBToastLayoutTest, NoToastOfTheGarageCoversAButton) {
    engine_test::PlatformStandIns::videoAds().settings.ready = false;
    engine_test::PlatformStandIns::adNetwork().settings.fill = false;
    ASSERT_TRUE(runtime.LoadScene(paths::kMenuScene));
    runtime.Step();
    ASSERT_TRUE(engine_test::ClickPath(paths::kMenuPlay, runtime.dt));
    runtime.Step();
    ASSERT_TRUE(engine_test::ClickPath(kGarageNext, runtime.dt));
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Buy", runtime.dt));
    ExpectToastsClearOfButtons(1);
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/WatchAd", runtime.dt));
    ExpectToastsClearOfButtons(2);
    // A gift with no video to show, over the gift dialog.
    ASSERT_TRUE(engine_test::ClickPath("Canvas/Gift", runtime.dt));
    ASSERT_TRUE(engine_test::ClickPath("Overlays/GiftDialog/Box/Item1/Button", runtime.dt));
    ExpectToastsClearOfButtons(3);
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontBToastLayoutTest, ::testing::ValuesIn(engine_test::kScreenSizes),
                         [](const auto& info) { return engine_test::ScreenName(info.param); });

}  // namespace
}  // namespace game_test
