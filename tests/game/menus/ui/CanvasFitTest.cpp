/*
 * Checks that a fitted canvas measures at least 1280 by 720 units on several screen shapes, both
 * when the scene loads at that size and when the window is resized afterwards. Each test sets the
 * screen, loads the scene "fit", steps a frame and compares the canvas size in units with the
 * expected one in Fit.
 */
#include "game/menus/ui/CanvasFit.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

struct Fit {
    int width;
    int height;
    // Canvas units across and up the screen.
    float canvasWidth;
    float canvasHeight;
};

// GoogleTest finds this by argument lookup and prints a failing parameter as, say, 1024x768.
void PrintTo(const Fit& fit, std::ostream* out) { *out << fit.width << "x" << fit.height; }

class CanvasFitTest : public engine_test::HeadlessFixture, public ::testing::WithParamInterface<Fit> {
protected:
    CanvasFitTest() {
        runtime.AddSetup([] {
            engine::SceneManager::Register("fit", [] {
                engine::GameObject* object = engine::GameObject::Create("Canvas");
                object->AddComponent<engine::Canvas>();
                object->AddComponent<game::CanvasFit>();
            });
        });
    }
    // The resolution is static and outlives the test, so it is put back for whichever test runs
    // next.
    ~CanvasFitTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    static void ExpectCanvasSize(const Fit& fit) {
        engine::Canvas::RefreshAll();
        const auto* canvas = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
        // Pixels divided by the scale give units: 1024x768 is scaled by 1024 / 1280 = 0.8, so its
        // height is 768 / 0.8 = 960.
        EXPECT_NEAR(static_cast<float>(fit.width) / canvas->scaleFactor(), fit.canvasWidth, 0.5f);
        EXPECT_NEAR(static_cast<float>(fit.height) / canvas->scaleFactor(), fit.canvasHeight, 0.5f);
    }
};

// Narrower screens than 16:9 keep the full 1280 units across and gain height; wider ones keep 720 units up.
TEST_P(CanvasFitTest, TheCanvasHoldsTheReferenceSizeBothWaysOnEveryShape) {
    engine::Screen::SetResolution(GetParam().width, GetParam().height);
    ASSERT_TRUE(runtime.LoadScene("fit"));
    runtime.Step();
    ExpectCanvasSize(GetParam());
}

TEST_P(CanvasFitTest, AResizedWindowIsFittedAgain) {
    // Starts at a scale of 1, so even 1920x1080, which has the same shape, needs a new scale of
    // 1.5.
    engine::Screen::SetResolution(1280, 720);
    ASSERT_TRUE(runtime.LoadScene("fit"));
    runtime.Step();
    engine::Screen::SetResolution(GetParam().width, GetParam().height);
    runtime.Step();
    ExpectCanvasSize(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasFitTest,
                         ::testing::Values(Fit{1024, 768, 1280.0f, 960.0f}, Fit{1620, 1080, 1280.0f, 853.3f},
                                           Fit{1920, 1080, 1280.0f, 720.0f}, Fit{2340, 1080, 1560.0f, 720.0f},
                                           Fit{2560, 1080, 1706.7f, 720.0f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game_test
