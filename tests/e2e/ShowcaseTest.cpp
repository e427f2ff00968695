/*
 * Plays the showroom and the fly-through by clicking widgets and reading the outcome from the live
 * objects. Open and Click both run a short settle time after acting, so assertions see the state
 * once the scene has reacted. Objects are found by path, and the helpers take a failed lookup to
 * mean that a truck or camera is hidden. Steps within a test build on each other: each click
 * starts from what the previous one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/FrontEndA.h"
#include "content/showcase/ShowcasePaths.h"
#include "content/tracks/TrackScenes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cameras/FlyCam.h"
#include "game/cameras/OffroadCameraController.h"
#include "game/cameras/WaypointCam.h"
#include "game/menus/widgets/Speedometer.h"
#include "game/services/QuitGameNormal.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {
namespace {

namespace paths = content::showcase_paths;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// Null both when nothing is found at the path and when the object found lacks the component.
// Callers that use the result directly need the widget to be present in the open scene.
template <class T>
T* At(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

std::string TextAt(const std::string& path) {
    const auto* text = At<engine::Text>(path);
    // The placeholder turns a missing label into a readable mismatch instead of a null
    // dereference.
    return text ? text->text : "<none>";
}

// Showcase and fly-through as front-end A ships them, played through the pointer like a player.
class ShowcaseTest : public engine_test::HeadlessFixture {
protected:
    static constexpr float kSettle = 0.3f;

    ShowcaseTest() {
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] { content::RegisterFrontEndA(); });
    }

    void Open(const char* scene) {
        // A failed ASSERT returns from Open only. The failure is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(runtime.LoadScene(scene));
        runtime.StepSeconds(kSettle);
    }
    void Click(const std::string& path) {
        EXPECT_TRUE(engine_test::ClickPath(path)) << path;
        runtime.StepSeconds(kSettle);
    }

    // The trucks of the showroom that are shown, by name.
    static std::vector<std::string> ShownCars() {
        std::vector<std::string> shown;
        // Walks the five truck slots in order. A hidden truck is not found by its path and drops
        // out, so the result has one name when the switching works.
        for (int i = 0; i < 5; ++i)
            if (GameObject::Find(paths::Car(i))) shown.push_back(GameObject::Find(paths::Car(i))->name);
        return shown;
    }
    // The colour of the first material of a shown truck's piece whose name starts with `material`.
    static Color PieceColor(int car, const std::string& part, const std::string& material) {
        // Clear stands for "not found": the truck is hidden, no piece has that name, or no
        // material matches. Show the truck before asking for its colour.
        GameObject* holder = GameObject::Find(paths::Car(car));
        if (!holder) return Color::clear;
        for (engine::MeshRenderer* renderer : holder->GetComponentsInChildren<engine::MeshRenderer>()) {
            // The piece must match by its full name, the material only by its beginning, so a
            // suffix on the material's name does no harm.
            if (renderer->gameObject()->name != part) continue;
            for (const auto& m : renderer->materials())
                if (m->name.starts_with(material)) return m->color();
        }
        return Color::clear;
    }
    static Color SwatchColor(const std::string& group, int index) {
        return At<engine::Image>(paths::Swatch(group, index) + "/Colour")->color;
    }
};

TEST_F(ShowcaseTest, FrontEndAListsTheShowcaseAndTheFlyThrough) {
    EXPECT_GE(engine::SceneManager::GetBuildIndex(paths::kScene), 0);
    EXPECT_GE(engine::SceneManager::GetBuildIndex(paths::kFlythroughScene), 0);
}

TEST_F(ShowcaseTest, TheTestSlidersAndToggleDriveTheSpeedometer) {
    Open(paths::kScene);
    auto* dial = At<game::Speedometer>(paths::kSpeedometer);
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(TextAt(paths::kSpeedText), "0");
    EXPECT_EQ(TextAt(paths::kGearText), "N");
    // A click in the middle of a slider puts it half way.
    Click(paths::kRpmSlider);
    EXPECT_NEAR(dial->Value01(), 0.5f, 0.02f);
    // DeltaAngle compares across the wrap at 360: a needle at 358 degrees counts as 2 off, not
    // 358. Half way on the dial is an arrow angle of about zero.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(dial->arrow->localEulerAngles().z, 0.0f), 0.0f, 5.0f);
    Click(paths::kSpeedSlider);
    const float speed = At<engine::Slider>(paths::kSpeedSlider)->value();
    EXPECT_NEAR(speed, 120.0f, 5.0f);
    // The label drops the fraction, so a slider at 120.7 must read "120". The expected text comes
    // from the slider's real value because the click may land slightly off the middle.
    EXPECT_EQ(TextAt(paths::kSpeedText), std::to_string(static_cast<int>(speed)));
    Click(paths::kGearSlider);
    const float gear = At<engine::Slider>(paths::kGearSlider)->value();
    EXPECT_EQ(TextAt(paths::kGearText), std::to_string(static_cast<int>(gear)));
    Click(paths::kBrakeToggle);
    EXPECT_TRUE(dial->warningBlinking);
    // With the settle time in Click, the colour is read about 0.7 seconds after the toggle.
    // Changing either wait moves the point in the blink at which it is sampled.
    runtime.StepSeconds(0.4f);
    EXPECT_NE(dial->brakeWarningImg->color, Color::grey);
    Click(paths::kBrakeToggle);
    EXPECT_FALSE(dial->warningBlinking);
    // Switching off must also restore grey, whatever colour the blink had reached.
    EXPECT_EQ(dial->brakeWarningImg->color, Color::grey);
}

TEST_F(ShowcaseTest, ArrowsAndButtonsSwitchTheTruckAndSwatchesRepaintTheShownOne) {
    Open(paths::kScene);
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"Truck 1"});
    EXPECT_EQ(TextAt(paths::kCarName), "Truck 1");
    struct Step {
        std::string click;
        const char* shown;
    };
    // The order matters, as each step starts from the truck before it. Going back from Truck 1
    // wraps to Truck 5, and going on from there wraps to Truck 1. Button indices start at zero, so
    // button 2 shows Truck 3.
    const Step steps[] = {{paths::kNextCar, "Truck 2"},
                          {paths::kPreviousCar, "Truck 1"},
                          {paths::kPreviousCar, "Truck 5"},
                          {paths::kNextCar, "Truck 1"},
                          {paths::CarButton(2), "Truck 3"}};
    for (const Step& step : steps) {
        Click(step.click);
        // Comparing the whole list also catches the previous truck staying visible beside the new
        // one.
        EXPECT_EQ(ShownCars(), std::vector<std::string>{step.shown}) << step.click;
        EXPECT_EQ(TextAt(paths::kCarName), step.shown);
    }
    // Swatches paint the truck on show, which is index 2 after the last step above.
    Click(paths::Swatch("Body", 4));
    Click(paths::Swatch("Glass", 1));
    Click(paths::Swatch("Wheels", 2));
    EXPECT_EQ(PieceColor(2, "Body", "Truck body paint"), SwatchColor("Body", 4));
    EXPECT_EQ(PieceColor(2, "Body", "Truck glass"), SwatchColor("Glass", 1));
    // Each wheel is a piece of its own, so one missed by the repaint is named in the failure.
    for (const char* wheel : {"FL Wheel", "FR Wheel", "RL Wheel", "RR Wheel"})
        EXPECT_EQ(PieceColor(2, wheel, "Truck rim"), SwatchColor("Wheels", 2)) << wheel;
    // The paint stays once the truck spins on, and a hidden truck keeps its own.
    runtime.StepSeconds(1.0f);
    EXPECT_EQ(PieceColor(2, "Body", "Truck body paint"), SwatchColor("Body", 4));
    // Truck 1 has to be brought up first, since PieceColor cannot read a hidden truck.
    Click(paths::CarButton(0));
    EXPECT_NE(PieceColor(0, "Body", "Truck body paint"), SwatchColor("Body", 4));
}

TEST_F(ShowcaseTest, TheCameraButtonsMoveTheShowroomCameraAndSwitchCameras) {
    Open(paths::kScene);
    GameObject* main = GameObject::Find(paths::kMainCamera);
    ASSERT_NE(main, nullptr);
    auto* orbit = main->GetComponent<game::OffroadCameraController>();
    Click(paths::PointMode(0));
    // An exact comparison: after the settle time the camera must sit on the point, not still be
    // moving towards it.
    EXPECT_EQ(main->transform()->position(), orbit->Point1->position());
    Click(paths::kRotatingMode);
    const float yaw = orbit->yaw();
    runtime.StepSeconds(1.0f);
    // The rotating mode turns 10 degrees per second, and the yaw is measured over one second.
    EXPECT_NEAR(orbit->yaw() - yaw, 10.0f, 0.5f);
    // Starting from the main camera, three clicks go round the cycle and the fourth shows that it
    // carries on after the wrap.
    for (const char* expected : {paths::kTouchCamera, paths::kFreeCamera, paths::kMainCamera, paths::kTouchCamera}) {
        Click(paths::kNextCamera);
        // Exactly one of the three may be found after each click. The comparison with the expected
        // camera is between pointers, which works because both lists use the same path constants.
        for (const char* camera : {paths::kMainCamera, paths::kTouchCamera, paths::kFreeCamera})
            EXPECT_EQ(GameObject::Find(camera) != nullptr, camera == expected) << expected << ": " << camera;
    }
}

TEST_F(ShowcaseTest, BothFrameRateLabelsShowTheSteadyRate) {
    Open(paths::kScene);
    runtime.StepSeconds(1.0f);
    // The text is compared to the last decimal, which relies on the test's frames being equally
    // long.
    EXPECT_EQ(TextAt(paths::kFpsNumber), "60.00");
    EXPECT_EQ(TextAt(paths::kFpsLabel), "FrameRate = 60.00");
}

TEST_F(ShowcaseTest, TheFlyThroughFliesTheRoadTwiceWithTheSunGlowGrowingAsItNears) {
    Open(paths::kScene);
    Click(paths::kFlythrough);
    ASSERT_EQ(ActiveScene(), paths::kFlythroughScene);
    // The second visit proves that leaving cleaned up. The waypoint list is static, so nine left
    // over plus nine new ones would make 18 and fail the size check.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto* camera = GameObject::FindObjectOfType<game::FlyCam>();
        auto* flare = At<engine::LensFlare>(content::kSunFlare);
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(flare, nullptr);
        ASSERT_EQ(game::WaypointCam::waypoints.size(), 9u);
        // Brightness and position are taken before the flight, as the baseline for the checks
        // after 12 seconds.
        const float glow = flare->brightness;
        const Vector3 start = camera->transform()->position();
        runtime.StepSeconds(12.0f);
        EXPECT_GE(camera->waypoint(), 3);
        EXPECT_GT(Vector3::Distance(camera->transform()->position(), start), 100.0f);
        EXPECT_TRUE(std::isfinite(flare->brightness));
        // Plainly brighter: faint at the start, it doubles on the first stretch toward it.
        EXPECT_LT(glow, 0.5f);
        // A starting glow of 0.3, for instance, must end above 0.6 and at most at 1.5.
        EXPECT_GT(flare->brightness, 2.0f * glow);
        EXPECT_LE(flare->brightness, 1.5f);
        // Back to the showroom, where no waypoints are left, and in again.
        Click(paths::kShowroom);
        ASSERT_EQ(ActiveScene(), paths::kScene);
        EXPECT_TRUE(game::WaypointCam::waypoints.empty());
        // The first visit came through the showroom's button; this one loads the scene directly.
        Open(paths::kFlythroughScene);
    }
}

// The back key goes back from the fly-through to the showroom; in the showroom, where the showcase starts, it asks
// to quit, and a second press takes the question back.
TEST_F(ShowcaseTest, EscapeGoesBackFromTheFlyThroughAndAsksToQuitInTheShowroom) {
    Open(paths::kScene);
    // Looks the instance up on every call, so it holds no pointer across scene changes. The
    // question counts as asked only when its object and its parents are active.
    const auto asked = [] {
        game::QuitGameNormal* quit = game::QuitGameNormal::Instance();
        return quit && quit->quitgameObj && quit->quitgameObj->activeInHierarchy();
    };
    // Without an instance asked() would be false as well, so its presence is checked before false
    // is taken to mean "hidden".
    ASSERT_NE(game::QuitGameNormal::Instance(), nullptr);
    EXPECT_FALSE(asked());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(asked());
    // The first press only raises the question; it must not quit by itself.
    EXPECT_FALSE(engine::Application::quitRequested());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_FALSE(asked());

    Click(paths::kFlythrough);
    ASSERT_EQ(ActiveScene(), paths::kFlythroughScene);
    runtime.Tap(engine::KeyCode::Escape);
    // Gives the requested scene change a frame to take effect.
    runtime.Step();
    EXPECT_EQ(ActiveScene(), paths::kScene);
    // The press that left the fly-through must not also raise the question in the showroom.
    EXPECT_FALSE(asked());
    EXPECT_EQ(GameObject::FindObjectsOfType<game::QuitGameNormal>().size(), 1u) << "one question survives the visits";
}

}  // namespace
}  // namespace game_test
