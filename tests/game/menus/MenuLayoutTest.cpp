/*
 * Checks the menu's layout at each size in kScreenSizes. One suite sets the resolution, loads the
 * menu, brings it into one of the listed states and reports overlaps between widgets that take
 * taps. The other opens the garage, selects the trucks one after another and compares the screen
 * area each covers while turning with the rectangles of those widgets. Both set the resolution
 * before the scene is loaded and put the default back in TearDown, because it is set through
 * static calls and would otherwise carry over into later tests.
 */
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "content/QuitGameNormalObject.h"
#include "content/menu/MenuPaths.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/menus/ui/PopUp.h"
#include "game/services/QuitGameNormal.h"
#include "tests/game/menus/MenuSceneFixture.h"
#include "tests/support/engine/ModelOnScreen.h"
#include "tests/support/engine/UiLayout.h"

namespace game_test {
namespace {

using engine_test::ScreenSize;
using game::pButt;
using game::PopUp;
using game::QuitGameNormal;

// The menu's panels and dialogs, each reached from the main menu as a player gets there.
enum class MenuState {
    MainMenu,
    Garage,
    GarageWithALockedTruck,
    LevelSelection,
    Settings,
    QuitQuestion,
    NotEnoughCoins,
    VideoReward,
    BuyTrackQuestion,
    PopUpWithEveryButton,
    QuitGameDialog,
};
// Indexed by the enumerator's numeric value, so the order must match MenuState: Settings has value
// 4 and reads kStateNames[4]. The size is fixed at 11, so a forgotten name would shift the later
// ones and leave a null pointer at the end.
constexpr std::array<const char*, 11> kStateNames = {
    "MainMenu",       "Garage",      "GarageWithALockedTruck", "LevelSelection",       "Settings",       "QuitQuestion",
    "NotEnoughCoins", "VideoReward", "BuyTrackQuestion",       "PopUpWithEveryButton", "QuitGameDialog",
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MenuState. Failure messages then show the state's name instead of a number.
void PrintTo(MenuState state, std::ostream* out) { *out << kStateNames[static_cast<std::size_t>(state)]; }
// Only states listed here are run. An entry left out would be filled with value 0, which is
// MainMenu, and give two tests the same name.
constexpr std::array<MenuState, 11> kStates = {
    MenuState::MainMenu,
    MenuState::Garage,
    MenuState::GarageWithALockedTruck,
    MenuState::LevelSelection,
    MenuState::Settings,
    MenuState::QuitQuestion,
    MenuState::NotEnoughCoins,
    MenuState::VideoReward,
    MenuState::BuyTrackQuestion,
    MenuState::PopUpWithEveryButton,
    MenuState::QuitGameDialog,
};

// The parameter holds the screen size first and the state second; SetUp, the test body and the
// order of the lists in Combine all rely on that.
class MenuLayoutTest : public MenuSceneFixture,
                       public ::testing::WithParamInterface<std::tuple<ScreenSize, MenuState>> {
protected:
    void SetUp() override {
        const ScreenSize& screen = std::get<0>(GetParam());
        engine::Screen::SetResolution(screen.width, screen.height);
        // Every level open, so every tile in view takes taps.
        Globals::levelStars.fill(0);
        // Comes last, so the scene is built and settled with the resolution and the level stars
        // already in place.
        LoadMenu();
    }
    void TearDown() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    // Needs the pointers that LoadMenu fills. A failing ASSERT leaves only this function, with the
    // failure recorded, and skips the settling at the end.
    void Open(MenuState state) {
        switch (state) {
            case MenuState::MainMenu: break;
            case MenuState::Garage: OpenGarage(); break;
            case MenuState::GarageWithALockedTruck:
                OpenGarage();
                // The last truck: its card sits at the far end of the strip, by the Next button.
                garage->SelectCar(static_cast<int>(garage->carProperties.size()) - 1);
                break;
            case MenuState::LevelSelection: OpenLevelSelection(); break;
            case MenuState::Settings: Click(paths::kSettings); break;
            case MenuState::QuitQuestion: Click(paths::kExit); break;
            // This state and the next two are opened by calling the menu's handlers directly,
            // without the game events that lead to them.
            case MenuState::NotEnoughCoins: menu->OpenYouDontHaveEnoughCoinsPanel(); break;
            case MenuState::VideoReward: menu->DidCompleteRewardedVideoEvent(); break;
            case MenuState::BuyTrackQuestion: menu->ShowDoYouWantToBuyTrack(); break;
            case MenuState::PopUpWithEveryButton: {
                PopUp* popup = PopUp::Inst();
                ASSERT_NE(popup, nullptr);
                // All four kinds of button are put into one message, so each is checked against
                // the other three.
                popup->NewCoice("A message with every kind of button", 0,
                                {pButt(PopUp::YES()), pButt(PopUp::NO()), pButt(PopUp::OK()), pButt(PopUp::DEFAULT())});
                popup->Open();
                break;
            }
            case MenuState::QuitGameDialog:
                // The start-up scene leaves it behind; the menu stand-in for that scene does not.
                content::CreateQuitGameNormalObject();
                // Gives the new object a frame before its instance is looked up and its dialog
                // shown.
                runtime.Step();
                ASSERT_NE(QuitGameNormal::Instance(), nullptr);
                QuitGameNormal::Instance()->ShowUI();
                break;
        }
        // Shared by all states, so the rectangles are measured after the panel animations have
        // ended, also for states opened without Click.
        runtime.StepSeconds(kSettle);
    }
};

TEST_P(MenuLayoutTest, NoTwoWidgetsThatTakeTapsOverlap) {
    Open(std::get<1>(GetParam()));
    // With no widgets at all the overlap check would have nothing to compare and would pass.
    EXPECT_FALSE(engine_test::InteractiveWidgets().empty()) << "nothing to tap";
    // Adds one failure per overlap, so a single run names them all.
    for (const std::string& overlap : engine_test::OverlappingWidgets()) ADD_FAILURE() << overlap;
}

// Runs each state at each size. The suffix joins the two names, for example one ending in
// _QuitQuestion, and GoogleTest needs it to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(engine_test::kScreenSizes),
                                            ::testing::ValuesIn(kStates)),
                         [](const auto& info) {
                             return engine_test::ScreenName(std::get<0>(info.param)) + "_" +
                                    kStateNames[static_cast<std::size_t>(std::get<1>(info.param))];
                         });

// The truck on show turns on its turntable: no widget that takes taps may lie over any part of the screen that it
// covers on its turn, for any of the trucks.
class GarageTruckLayoutTest : public MenuSceneFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        LoadMenu();
        OpenGarage();
        runtime.StepSeconds(kSettle);
    }
    void TearDown() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
};

TEST_P(GarageTruckLayoutTest, NoWidgetThatTakesTapsLiesOverTheTruckOnShow) {
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform* turntable =
        engine::GameObject::Find(std::string(content::menu_paths::kGarage3d))->transform()->Find("Turntable");
    ASSERT_NE(turntable, nullptr);
    for (int i = 0; i < static_cast<int>(garage->carProperties.size()); ++i) {
        garage->SelectCar(i);
        // The selection gets a frame to take effect before the model is measured.
        runtime.Step();
        // The rectangle covers the model's whole turn about the turntable, not its pose in this
        // frame, so one comparison per truck is enough.
        const auto truck = engine_test::TurningModelScreenRect(
            *garage->carProperties[static_cast<std::size_t>(i)]->model, *camera, turntable->position());
        // Without a rectangle there is nothing to compare, and the dereference below needs one.
        ASSERT_TRUE(truck.has_value()) << i;
        for (const engine_test::UiWidget& widget : engine_test::InteractiveWidgets())
            EXPECT_FALSE(widget.rect.Overlaps(*truck)) << "truck " << i << " under " << widget.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GarageTruckLayoutTest, ::testing::ValuesIn(engine_test::kScreenSizes),
                         [](const auto& info) { return engine_test::ScreenName(info.param); });

}  // namespace
}  // namespace game_test
