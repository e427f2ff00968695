/*
 * Goes from the title cover to the garage by a tap, then steps through the vehicles and compares
 * the screen rectangle of each with those of the widgets that can be tapped. The whole walk is
 * repeated for each size in kScreenSizes. Vehicles are changed by calling Next directly, so the
 * walk does not depend on the button for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/menus/GarageController.h"
#include "tests/support/engine/ModelOnScreen.h"
#include "tests/support/engine/UiLayout.h"
#include "tests/support/game/FrontBSceneFixture.h"

// Front-end B's garage shows the vehicle on offer in 3D behind its widgets: none that takes taps may lie over it,
// for any vehicle and at any screen shape.

namespace game_test {
namespace {

using engine_test::ScreenSize;

class FrontBGarageTruckLayoutTest : public FrontBSceneFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    FrontBGarageTruckLayoutTest() { engine::Screen::SetResolution(GetParam().width, GetParam().height); }
    // The resolution outlives the test, so the default is put back for the tests that follow.
    ~FrontBGarageTruckLayoutTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
};

TEST_P(FrontBGarageTruckLayoutTest, NoWidgetThatTakesTapsLiesOverTheVehicleOnShow) {
    ASSERT_TRUE(runtime.LoadScene(content::frontb_paths::kMenuScene));
    runtime.Step();
    ASSERT_TRUE(engine_test::ClickPath(content::frontb_paths::kMenuPlay, runtime.dt));
    runtime.StepSeconds(0.6f);
    auto* garage = engine::GameObject::FindObjectOfType<game::GarageController>();
    ASSERT_NE(garage, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (std::size_t i = 0; i < garage->vehicles.size(); ++i) {
        // Looked up by the garage's own selection, not by i, which only counts the rounds, so the
        // walk may start at any vehicle.
        const engine::GameObject* vehicle = garage->vehicles[static_cast<std::size_t>(garage->selected)].get();
        ASSERT_NE(vehicle, nullptr);
        const auto shown = engine_test::ModelScreenRect(*vehicle, *camera);
        // The rectangle is dereferenced in the loop below, so a vehicle without one must end the
        // test here.
        ASSERT_TRUE(shown.has_value()) << garage->selected;
        for (const engine_test::UiWidget& widget : engine_test::InteractiveWidgets())
            EXPECT_FALSE(widget.rect.Overlaps(*shown)) << "vehicle " << garage->selected << " under " << widget.path;
        garage->Next();
        runtime.StepSeconds(0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontBGarageTruckLayoutTest, ::testing::ValuesIn(engine_test::kScreenSizes),
                         [](const auto& info) { return engine_test::ScreenName(info.param); });

}  // namespace
}  // namespace game_test
