#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/LevelRunFixture.h"
#include "tests/e2e/window/WindowShot.h"
#include "tests/support/engine/VirtualDisplay.h"

// Not a test of its own: with TRUCKS_TRACK_SHOTS naming a folder, renders a front-end A track's HUD while a coin's
// floating label rises, as track-coin.png at 1280×720 (scripts/screenshots runs it). The run is driven headless by
// the test driver; a window opens for the picture only.

namespace game_test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Frames after the pick-up: the label has risen a little and is still bright.
constexpr int kRiseFrames = 12;

class TrackScreenshotsTest : public LevelRunFixture {
protected:
    static void SetUpTestSuite() {
        display_ = engine_test::VirtualDisplay::Start(displayError_, kWidth + 40, kHeight + 40);
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        const char* folder = std::getenv("TRUCKS_TRACK_SHOTS");
        if (!folder) GTEST_SKIP() << "set TRUCKS_TRACK_SHOTS to a folder to render the track screenshots";
        ASSERT_TRUE(display_) << displayError_;
        out_ = folder;
        std::filesystem::create_directories(out_);
    }

    static inline std::unique_ptr<engine_test::VirtualDisplay> display_;
    static inline std::string displayError_;
    std::filesystem::path out_;
};

TEST_F(TrackScreenshotsTest, TheHudDuringACoinPickUp) {
    ASSERT_TRUE(LoadLevel(0));
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    TruckDriver driver(Level(0).Waypoints(), {});
    GameHandler* handler = Handler();
    for (int i = 0; i < 6000 && handler->coinsCollected == 0 && !Over(); ++i) {
        driver.Step();
        runtime.Step();
    }
    ASSERT_GT(handler->coinsCollected, 0);
    for (int i = 0; i < kRiseFrames; ++i) {
        driver.Step();
        runtime.Step();
    }
    ShootWindow(runtime.runtime(), kWidth, kHeight, kFixedStep, (out_ / "track-coin.png").string());
}

}  // namespace
}  // namespace game_test
