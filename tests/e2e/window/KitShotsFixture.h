#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/window/WindowShot.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/VirtualDisplay.h"

namespace game_test {

// Kit screenshots: skipped unless TRUCKS_KIT_SHOTS names a folder; the scene runs headless and a window on a
// virtual display opens for each picture only.
class KitShotsFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    // A phone's screen, the largest picture taken.
    static constexpr int kPhoneWidth = 2340;
    static constexpr int kPhoneHeight = 1080;

    static void SetUpTestSuite() {
        display_ = engine_test::VirtualDisplay::Start(displayError_, kPhoneWidth + 40, kPhoneHeight + 40);
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        const char* folder = std::getenv("TRUCKS_KIT_SHOTS");
        if (!folder) GTEST_SKIP() << "set TRUCKS_KIT_SHOTS to a folder to render the kit screenshots";
        ASSERT_TRUE(display_) << displayError_;
        out_ = folder;
        std::filesystem::create_directories(out_);
        runtime.dt = kStep;
    }

    // Renders the scene as it stands into `name`.png in the folder.
    void Shoot(const std::string& name, int width = kWidth, int height = kHeight) {
        ShootWindow(runtime.runtime(), width, height, kStep, (out_ / (name + ".png")).string());
    }

private:
    static inline std::unique_ptr<engine_test::VirtualDisplay> display_;
    static inline std::string displayError_;
    std::filesystem::path out_;
};

}  // namespace game_test
