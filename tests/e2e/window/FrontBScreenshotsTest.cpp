/*
 * Drives front-end B into chosen moments and writes a picture of each, once per screen size. A
 * test picks mode, level and truck through SaveController or Prefs, loads the scene, plays it
 * headless with KitCarDriver and UI clicks, asserts that the wanted state was reached, and then
 * calls Shoot. The choices have to be saved before the scene loads. The virtual display is shared
 * by the tests of a suite, while the output folder is set for each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "tests/e2e/window/WindowShot.h"
#include "tests/support/engine/VirtualDisplay.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Not a test of its own: with TRUCKS_FRONTB_SHOTS naming a folder, renders front-end B's screens there as
// b-*.png, at 1280×720 and 2340×1080, the garage with a bought truck at 1024×768 too (scripts/screenshots runs
// it). The runs are driven headless by the kit-car test driver and the UI pointer; a window opens for each
// picture only.

namespace game_test {
namespace {

constexpr int kWide = 2340;
constexpr int kHigh = 1080;

// The name labels the test case and the suffix ends the file name. They are separate because
// GoogleTest does not accept a dash in a case name.
struct ShotSize {
    const char* name;
    const char* suffix;
    int width;
    int height;
};
constexpr ShotSize kDesktop{"Desktop", "", 1280, 720};
constexpr ShotSize kPhone{"Phone", "-phone", kWide, kHigh};
constexpr ShotSize kTablet{"Tablet", "-4x3", 1024, 768};

// GoogleTest finds this by argument lookup and prints the size's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const ShotSize& size, std::ostream* out) { *out << size.name; }

class FrontBScreenshotsTest : public FrontBSceneFixture, public ::testing::WithParamInterface<ShotSize> {
protected:
    // The display is 40 pixels larger each way than the phone picture, the largest one taken. A
    // failed start leaves its reason in displayError_ for SetUp to report.
    static void SetUpTestSuite() {
        display_ = engine_test::VirtualDisplay::Start(displayError_, kWide + 40, kHigh + 40);
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        const char* folder = std::getenv("TRUCKS_FRONTB_SHOTS");
        // The skip comes before the display check, so without the variable a machine that has no
        // display skips these tests and does not fail them.
        if (!folder) GTEST_SKIP() << "set TRUCKS_FRONTB_SHOTS to a folder to render front-end B's screenshots";
        ASSERT_TRUE(display_) << displayError_;
        out_ = folder;
        std::filesystem::create_directories(out_);
    }

    // The size's suffix keeps the runs from overwriting each other: "driving" becomes
    // b-driving.png on the desktop size and b-driving-phone.png on the phone size.
    void Shoot(const std::string& name) {
        const ShotSize& size = GetParam();
        ShootWindow(runtime.runtime(), size.width, size.height, kFixedStep,
                    (out_ / ("b-" + name + size.suffix + ".png")).string());
    }

    // Steps the driver and then the game, for the given time or until the HUD shows a crash.
    // Reaching the finish does not end the loop early.
    void DriveFor(KitCarDriver& driver, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / runtime.dt) && !Hud()->isShowCrash; ++i) {
            driver.Step();
            runtime.Step();
        }
    }

    // The garage suite derives from this class and so uses the same two statics; its own set-up
    // starts the display again after the first suite has released it.
    static inline std::unique_ptr<engine_test::VirtualDisplay> display_;
    static inline std::string displayError_;
    std::filesystem::path out_;
};

TEST_P(FrontBScreenshotsTest, TapToStartDrivingAndFinished) {
    SaveController::SetLevelMode();
    SaveController::SaveSelectedLevel(5);
    SaveController::SetSelectedVehicle(2);
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
    runtime.StepSeconds(kTapScreenSeconds);
    Shoot("tap-to-start");
    ASSERT_TRUE(engine_test::ClickPath(content::frontb_paths::kTapToStartButton, runtime.dt));
    KitCarDriver driver(Route(Level(5)), DriverSettings(), Stops(Level(5)));
    DriveFor(driver, 9.0f);
    Shoot("driving");
    // The same driver carries on from where the picture was taken, with up to 120 s more to finish
    // the level.
    DriveFor(driver, 120.0f);
    driver.Release();
    ASSERT_TRUE(Hud()->level_finished);
    runtime.StepSeconds(1.2f);
    Shoot("finished");
}

TEST_P(FrontBScreenshotsTest, CargoLostCrash) {
    ASSERT_TRUE(StartLevel(1, kSlowestTruck));
    KitCarDriver driver(Route(Level(1)), DriverSettings());
    DriveFor(driver, 4.0f);
    auto* cargo = engine::GameObject::FindWithTag("cargo")->GetComponent<engine::Rigidbody>();
    // The push is added to the cargo's own velocity, so it keeps moving with the truck while it is
    // thrown 8 to the truck's right and 4 up. The next DriveFor returns as soon as the crash
    // shows.
    cargo->SetVelocity(cargo->velocity() + Car()->transform()->right() * 8.0f + engine::Vector3::up * 4.0f);
    DriveFor(driver, 5.0f);
    driver.Release();
    ASSERT_TRUE(Hud()->isShowCrash);
    runtime.StepSeconds(1.2f);
    Shoot("crash");
}

// A cargo level a moment after the lift: the truck in the air with its crate still on the bed, the run going on.
TEST_P(FrontBScreenshotsTest, LiftOnACargoLevel) {
    constexpr int kLevel = 1;
    SaveController::SetLevelMode();
    SaveController::SaveSelectedLevel(kLevel);
    SaveController::SetSelectedVehicle(0);
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
    ASSERT_TRUE(TapToStart());
    KitCarDriver driver(Route(Level(kLevel)), DriverSettings());
    DriveFor(driver, 4.0f);
    driver.Release();
    ASSERT_TRUE(engine_test::ClickPath(content::frontb_paths::kResetButton, runtime.dt));
    runtime.StepSeconds(0.4f);
    // The lift must not count as losing the cargo, or the picture would show the crash screen.
    ASSERT_FALSE(Hud()->isShowCrash);
    Shoot("lift-cargo");
}

TEST_P(FrontBScreenshotsTest, FreeMode) {
    SaveController::SetFreeMode();
    SaveController::SetSelectedVehicle(1);
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kGameScene));
    ASSERT_TRUE(TapToStart());
    // Free mode has no level picked in the save; the driver takes its route from the level number
    // that the game keeps for this mode.
    KitCarDriver driver(Route(Level(game::GameSelectScene::kFreeModeLevel)), DriverSettings());
    DriveFor(driver, 7.0f);
    Shoot("free-mode");
}

// The garage's menus come at the tablet's shape as well.
class FrontBGarageScreenshotsTest : public FrontBScreenshotsTest {};

TEST_P(FrontBGarageScreenshotsTest, ATruckBoughtWithSavedPoints) {
    constexpr int kTruck = 3;
    constexpr int kSaved = 8500;
    // The points go in before the menu scene loads, and must cover the price of truck 3, or the
    // unlock check below fails.
    engine::Prefs::SetInt("points", kSaved);
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kMenuScene));
    runtime.Step();
    ASSERT_TRUE(engine_test::ClickPath(content::frontb_paths::kMenuPlay, runtime.dt));
    runtime.Step();
    // Three clicks on Next walk from the first truck, index 0, to index 3.
    for (int i = 0; i < kTruck; ++i) ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Next", runtime.dt));
    ASSERT_TRUE(engine_test::ClickPath("Canvas/XuanChe/Cheku/Buy", runtime.dt));
    ASSERT_EQ(SaveController::IsVehicleUnlocked(kTruck), 1);
    runtime.StepSeconds(0.5f);
    Shoot("garage-bought");
}

const auto kShotName = [](const auto& info) { return std::string(info.param.name); };
// A TEST_P belongs to the fixture it names, so the derived garage suite does not repeat the six
// pictures of its base. That gives 12 pictures here and 3 from the garage, the tablet size
// appearing in the garage alone.
INSTANTIATE_TEST_SUITE_P(Sizes, FrontBScreenshotsTest, ::testing::Values(kDesktop, kPhone), kShotName);
INSTANTIATE_TEST_SUITE_P(Sizes, FrontBGarageScreenshotsTest, ::testing::Values(kDesktop, kPhone, kTablet), kShotName);

}  // namespace
}  // namespace game_test
