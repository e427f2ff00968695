/*
 * Plays the kit demo through simulated keys, axes and panel buttons, and checks what CarMain does
 * to the cars, the camera rig, the telemetry, the lights and the drawn panel. Most tests load the
 * full demo, while a few register small scenes of their own to show how the controller behaves
 * with one car, no cars or missing components. Input takes effect when the runtime steps, so each
 * test acts, steps and then looks at the scene. The time scale outlives a scene, so the tests that
 * press T set it back to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/assets/Mesh.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLook.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "game/cameras/CarCameras.h"
#include "game/vehicle/kit/CarDamage.h"
#include "tests/game/vehicle/kit/debug/KitDemoFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;
using game::CarMain;
namespace paths = content::kitdemo_paths;

class CarMainTest : public KitDemoFixture {};

TEST_F(CarMainTest, TheSelectedCarIsDrivenAndTheOthersStandBrakedWithAbsBypassed) {
    LoadDemo();
    CarMain& main = *Main();
    ASSERT_EQ(main.Cars.size(), static_cast<std::size_t>(paths::kCarCount));
    EXPECT_EQ(main.getSelectedCar(), &Car(0));
    EXPECT_EQ(Rig()->Target.get(), Car(0).transform());
    EXPECT_EQ(Telemetry()->Target.get(), &Car(0));
    // Car 0 is the one selected at start, so the parked cars begin at 1.
    for (int i = 1; i < paths::kCarCount; ++i) {
        EXPECT_FLOAT_EQ(Car(i).motorInput, 0.0f) << i;
        EXPECT_FLOAT_EQ(Car(i).brakeInput, 1.0f) << i;
        EXPECT_FALSE(Car(i).readUserInput) << i;
        EXPECT_TRUE(Settings(Car(i)).bypassABS) << i;
        EXPECT_FALSE(Car(i).GetComponent<game::CarCameras>()->showFixedCams) << i;
    }
    // The bypass belongs to parking: the selected car keeps its ABS in use, and switching away
    // from it turns the bypass on, as checked below.
    EXPECT_FALSE(Settings(Car(0)).bypassABS);
    runtime.HoldAxis("Vertical", 1.0f);
    runtime.StepSeconds(2.0f);
    EXPECT_GT(Vector3::Dot(Body(Car(0)).velocity(), Car(0).transform()->forward()), 3.0f) << "the keyboard drives it";
    EXPECT_LT(Body(Car(1)).velocity().magnitude(), 0.05f) << "the parked car stands";
    runtime.Tap(KeyCode::PageDown);
    EXPECT_EQ(main.getSelectedCar(), &Car(1));
    EXPECT_FLOAT_EQ(Car(0).brakeInput, 1.0f) << "the car left behind is parked";
    EXPECT_TRUE(Settings(Car(0)).bypassABS);
    // The car just left becomes the secondary one, and the rig's second target moves to that car's
    // look-at point.
    EXPECT_EQ(Rig()->Target2.get(), Car(0).GetComponent<game::CarCameras>()->CameraLookAtPoint.get());
    EXPECT_EQ(main.m_SecondaryCar.get(), &Car(0));
}

// One row of the key table. Neither function captures anything: act is handed the runtime, and
// expect finds the objects through the fixture's helpers when it is called, so no row holds a
// pointer into a demo that has since been reloaded.
struct KeyCase {
    const char* name;
    std::function<void(engine_test::TestRuntime&)> act;
    std::function<void()> expect;
};

// Each row of the key table from a fresh demo: its key, then what it must have changed.
TEST_F(CarMainTest, EveryKeyOfTheTableActsAsListed) {
    // The expected values follow from the state of a fresh demo: car 0 selected, aids on, mirrors
    // shown, telemetry closed and time at full speed. Views count from 0, so F1 gives 0 and F4
    // gives 3, and C reaches 2 because the demo opens in view 1.
    const KeyCase cases[] = {
        {"Page Down selects the next car", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::PageDown); },
         [] { EXPECT_EQ(Main()->m_currentCar, 1); }},
        {"Page Up from the first wraps to the last", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::PageUp); },
         [] { EXPECT_EQ(Main()->m_currentCar, paths::kCarCount - 1); }},
        {"F1 is the driver view", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::F1); },
         [] { EXPECT_EQ(Rig()->currentCamera(), 0); }},
        {"F4 is the look-at view", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::F4); },
         [] { EXPECT_EQ(Rig()->currentCamera(), 3); }},
        {"F6 is the view from one car to the other", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::F6); },
         [] { EXPECT_EQ(Rig()->currentCamera(), 5); }},
        {"C steps to the next view", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::C); },
         [] { EXPECT_EQ(Rig()->currentCamera(), 2); }},
        {"M shows the map", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::M); },
         [] { EXPECT_TRUE(Rig()->MapCamera->enabled()); }},
        {"N hides the mirrors", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::N); },
         [] { EXPECT_FALSE(Rig()->showMirrors); }},
        {"1 toggles ABS", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::Alpha1); },
         [] { EXPECT_FALSE(Settings(Car(0)).abs); }},
        {"2 toggles TC", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::Alpha2); },
         [] { EXPECT_FALSE(Settings(Car(0)).tc); }},
        {"3 toggles ESP", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::Alpha3); },
         [] { EXPECT_FALSE(Settings(Car(0)).esp); }},
        {"4 steps the driven axle of a 4x4",
         [](engine_test::TestRuntime& t) {
             // Key 4 acts on the selected car, and the 4x4 this row needs is the last in the list,
             // one wrap back from car 0.
             t.Tap(KeyCode::PageUp);
             t.Tap(KeyCode::Alpha4);
         },
         [] { EXPECT_EQ(Settings(Car(paths::kCarCount - 1)).getTractionAxleStr(), "4x4"); }},
        {"5 steps the stabilizer mode", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::Alpha5); },
         [] { EXPECT_EQ(Settings(Car(0)).stabilizerMode, 1); }},
        {"I takes the keyboard off the car", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::I); },
         [] { EXPECT_TRUE(Settings(Car(0)).externalInput); }},
        {"T slows time down", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::T); },
         [] { EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f); }},
        {"T twice is back to full speed",
         [](engine_test::TestRuntime& t) {
             t.Tap(KeyCode::T);
             t.Tap(KeyCode::T);
         },
         [] { EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f); }},
        {"E throws the payload up",
         [](engine_test::TestRuntime& t) {
             t.Press(KeyCode::E);
             // The speed is read after a single step, before gravity can take much of it away.
             t.Step();
         },
         [] {
             auto* payload = GameObject::Find(paths::kPayload)->GetComponent<engine::Rigidbody>();
             EXPECT_GT(payload->velocity().y, 5.0f);
         }},
        {"F12 switches shadows and image effects off", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::F12); },
         [] {
             // F12 reaches three places, and each is checked: the main light's shadows, the rig's
             // own flag and the first effect component.
             EXPECT_EQ(Main()->MainLight->shadows, engine::LightShadows::None);
             EXPECT_FALSE(Rig()->enableImageEffects);
             EXPECT_FALSE(Rig()->ImageEffects.front()->enabled());
         }},
        {"F12 twice switches them on again",
         [](engine_test::TestRuntime& t) {
             t.Tap(KeyCode::F12);
             t.Tap(KeyCode::F12);
         },
         [] {
             EXPECT_EQ(Main()->MainLight->shadows, engine::LightShadows::Soft);
             EXPECT_TRUE(Rig()->ImageEffects.front()->enabled());
         }},
        {"B opens the telemetry", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::B); },
         [] {
             EXPECT_TRUE(Telemetry()->Enabled);
             EXPECT_FALSE(Telemetry()->Curves);
         }},
        {"shift+B opens the tyre curves", [](engine_test::TestRuntime& t) { ShiftTap(t, KeyCode::B); },
         [] {
             EXPECT_TRUE(Telemetry()->Curves);
             EXPECT_FALSE(Telemetry()->Enabled);
         }},
        {"H shows the help", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::H); },
         [] {
             EXPECT_TRUE(Main()->showHelp);
             bool shown = false;
             // The help counts as shown when its text is among the drawn records, not merely when
             // the flag is set.
             for (const engine::GuiRecord& r : engine::Gui::records())
                 shown = shown || r.text.find("Space - handbrake") != std::string::npos;
             EXPECT_TRUE(shown);
         }},
        {"Escape quits and shows the help", [](engine_test::TestRuntime& t) { t.Tap(KeyCode::Escape); },
         [] {
             // Quitting is only a request to the runtime, so the test goes on and can still look
             // at the scene.
             EXPECT_TRUE(engine::Runtime::Current().quitRequested());
             EXPECT_TRUE(Main()->showHelp);
         }},
        {"shift+R starts the repair and does not restart",
         [](engine_test::TestRuntime& t) {
             // Both keys are down before the step, so that the frame that sees R also sees shift.
             // R alone would restart the demo.
             t.Press(KeyCode::LeftShift);
             t.Press(KeyCode::R);
             t.Step();
         },
         [] {
             EXPECT_TRUE(Car(0).GetComponent<game::CarDamage>()->m_doBounce);
             EXPECT_EQ(Main()->m_currentCar, 0);
         }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new demo for each row keeps one key's changes, such as a switched car or an aid turned
        // off, out of the next row.
        LoadDemo();
        c.act(runtime);
        c.expect();
        // Loading a scene does not undo the time scale. Without this, the row that slows time to
        // 0.25 would leave the following rows running at a quarter of the speed.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(CarMainTest, RRestartsTheFirstSceneOnlyWithoutShift) {
    LoadDemo();
    // The controller object's address stands for the running demo: the same pointer means no
    // restart. After the restart, it is only compared and not followed.
    const GameObject* before = Controller();
    ShiftTap(runtime, KeyCode::R);
    EXPECT_EQ(Controller(), before);
    runtime.Tap(KeyCode::R);
    EXPECT_NE(Controller(), before) << "a fresh demo";
    EXPECT_EQ(engine::SceneManager::GetSceneNameByIndex(0), game::scene_names::kKitDemo);
}

TEST_F(CarMainTest, ReturnSetsACarOnItsRoofUprightWithItsHeadingHigherAndAtRest) {
    LoadDemo();
    game::CarControl& car = Car(0);
    // On its roof clear of the ground.
    const Vector3 at = car.transform()->position() + Vector3{0, 3, 0};
    // A roll of 178 degrees leaves the car almost exactly upside down, with its up vector's y
    // close to -1, while the heading of 40 is what Return has to keep.
    car.transform()->SetPositionAndRotation(at, engine::Quaternion::Euler(0, 40, 178));
    // The spin is about 3.7 rad/s in all, so the limit of 0.5 at the end shows that Return stopped
    // it.
    Body(car).SetAngularVelocity({1, 2, 3});
    runtime.Press(KeyCode::Return);
    runtime.Step();
    runtime.Release(KeyCode::Return);
    EXPECT_GT(car.transform()->up().y, 0.99f);
    // One physics step runs before the key is read, while the car tumbles a little.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(car.transform()->eulerAngles().y, 40.0f), 0.0f, 3.0f);
    // Return lifts the car by 1.6. The tolerance leaves room for the short fall in the physics
    // step before the key is read.
    EXPECT_NEAR(car.transform()->position().y, at.y + 1.6f, 0.05f);
    EXPECT_LT(Body(car).angularVelocity().magnitude(), 0.5f);
}

// The payload moved a little on the bed goes up with its truck and stays where it lay: the truck never comes
// down on it.
TEST_F(CarMainTest, ReturnSetsTheLoadUprightWithItsCarInItsPlaceOnTheBed) {
    LoadDemo();
    // Return acts on the selected car, so one Page Down has to land on the car that carries the
    // payload.
    runtime.Tap(KeyCode::PageDown);
    game::CarControl& car = Car(paths::kPayloadCar);
    engine::Transform& crate = *GameObject::Find(paths::kPayload)->transform();
    // Shifts the crate 0.2 to the left and 0.3 to the rear as the truck sees it, so that a reset
    // to its original place on the bed would show up as a difference.
    crate.SetPosition(crate.position() - car.transform()->right() * 0.2f - car.transform()->forward() * 0.3f);
    // The crate settles for a second first, so the place noted next is one where it lies still.
    runtime.StepSeconds(1.0f);
    // Measured in the truck's own space, the crate's place does not change when truck and crate
    // are lifted or turned together, so any difference is a slip on the bed.
    const auto onTheBed = [&] { return car.transform()->InverseTransformPoint(crate.position()); };
    const Vector3 before = onTheBed();
    const float height = car.transform()->position().y;
    runtime.Tap(KeyCode::Return);
    EXPECT_GT(car.transform()->position().y, height + 1.5f);
    // Right after the key, the crate must have gone up with the truck. The check after three more
    // seconds allows twice the slip, since both have dropped and landed by then.
    EXPECT_LT((onTheBed() - before).magnitude(), 0.05f);
    runtime.StepSeconds(3.0f);
    EXPECT_LT((onTheBed() - before).magnitude(), 0.1f);
    EXPECT_LT(crate.GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.1f);
}

TEST_F(CarMainTest, ThePanelShowsSpeedGearAndAidsAndItsButtonsSwitchCars) {
    LoadDemo();
    runtime.Step();
    // The panel's position is worked out with the controller's own function, so the gear label is
    // checked as an offset of 80 from the panel's left edge and not as a fixed screen position.
    const engine::Rect anchor = CarMain::ScrRect(0.25f, 0.89f, 0.35f, 0.2f);
    const engine::GuiRecord* gear = engine::Gui::FindRecord("N");
    ASSERT_TRUE(gear) << "standing without a sound component: neutral";
    // Neutral is drawn in dark green, and reverse, checked at the end, in white.
    EXPECT_EQ(gear->style.normal.textColor, (engine::Color{0, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(gear->rect.x, anchor.x + 80);
    EXPECT_TRUE(engine::Gui::FindRecord("0 mph"));
    EXPECT_TRUE(engine::Gui::FindRecord("ABS"));
    EXPECT_TRUE(engine::Gui::FindRecord("Scout 4x2"));
    engine::Gui::PressButton("car >");
    runtime.Step(2);
    EXPECT_EQ(Main()->m_currentCar, 1);
    // A button with a car's name selects that car directly, here car 2, while the arrow button
    // before it moved one on from car 0.
    engine::Gui::PressButton("Ridge 4x4");
    runtime.Step(2);
    EXPECT_EQ(Main()->m_currentCar, 2);
    // The car stands still, so pulling the axis back engages reverse and the letter changes from N
    // to R.
    runtime.HoldAxis("Vertical", -1.0f);
    runtime.StepSeconds(2.0f);
    const engine::GuiRecord* reverse = engine::Gui::FindRecord("R");
    ASSERT_TRUE(reverse);
    EXPECT_EQ(reverse->style.normal.textColor, (engine::Color{1, 1, 1, 1}));
}

// The aids' toggles are drawn as buttons that show their state, and the help lies on a box that covers its text.
TEST_F(CarMainTest, TheAidTogglesShowTheirStateAndTheHelpLiesOnABox) {
    LoadDemo();
    runtime.Step();
    for (const char* aid : {"ABS", "TC", "ESP"}) {
        const engine::GuiRecord* toggle = engine::Gui::FindRecord(aid);
        ASSERT_TRUE(toggle) << aid;
        EXPECT_EQ(engine::LookOf(toggle->style), engine::GuiLook::Button) << aid;
        EXPECT_TRUE(engine::ShowsOn(*toggle)) << aid;
    }
    runtime.Tap(KeyCode::Alpha1);
    EXPECT_FALSE(engine::ShowsOn(*engine::Gui::FindRecord("ABS")));
    // TC still shows on, so key 1 changed the ABS toggle alone.
    EXPECT_TRUE(engine::ShowsOn(*engine::Gui::FindRecord("TC")));

    runtime.Tap(KeyCode::H);
    const engine::GuiRecord* box = nullptr;
    std::vector<const engine::GuiRecord*> text;
    for (const engine::GuiRecord& r : engine::Gui::records()) {
        // Comparing with 0 asks for text that begins with the title, which picks out the box
        // behind the help.
        if (r.text.find("Vehicle kit demo") == 0) box = &r;
        // Help lines have the form "Space - handbrake", so the dash finds them, and the type keeps
        // out boxes and buttons whose text has a dash too.
        if (r.text.find(" - ") != std::string::npos && r.type == engine::GuiCallType::Label) text.push_back(&r);
    }
    ASSERT_TRUE(box);
    EXPECT_EQ(engine::LookOf(box->style), engine::GuiLook::Box);
    // The help is drawn as two labels. The count also keeps the loop below from passing with
    // nothing to look at.
    ASSERT_EQ(text.size(), 2u);
    for (const engine::GuiRecord* label : text) {
        // This tests where each label starts: its top left corner has to lie inside the box.
        EXPECT_TRUE(box->rect.Contains(engine::Vector2{label->rect.x, label->rect.y}));
        EXPECT_EQ(label->text.find("pseudo-random"), std::string::npos) << "I drives nothing at random";
    }
    EXPECT_TRUE(engine::ShowsOn(*engine::Gui::FindRecord("H Help")));
}

// Without the optional parts the keys that need them do nothing; an empty car list or a car without the
// components the controller drives gives one warning and the rest keeps working.
TEST_F(CarMainTest, MissingComponentsDisableOnlyWhatNeedsThem) {
    runtime.RegisterScene("bare", [] {
        GameObject* lone = GameObject::Create("Lone");
        // The scene has no ground, so gravity is turned off to keep the car from falling while the
        // keys are tried.
        lone->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* car = lone->AddComponent<game::CarControl>();
        auto* main = GameObject::Create("Demo")->AddComponent<CarMain>();
        main->Cars = {car};
        GameObject::Create("Empty")->AddComponent<CarMain>();
    });
    ASSERT_TRUE(runtime.LoadScene("bare"));
    runtime.Step();
    // One warning comes from each controller: the one without cars, and the one whose car has
    // neither settings nor cameras.
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(runtime.logs().Contains("no cars to drive"));
    EXPECT_TRUE(runtime.logs().Contains("lacks CarSettings CarCameras"));
    for (KeyCode key : {KeyCode::PageDown, KeyCode::C, KeyCode::F2, KeyCode::M, KeyCode::N, KeyCode::B, KeyCode::E,
                        KeyCode::F12, KeyCode::Alpha1, KeyCode::I, KeyCode::V, KeyCode::Return})
        runtime.Tap(key);
    // Plain R would load the first scene and end this one, so only the repair is tried, on a car
    // that has no damage component.
    ShiftTap(runtime, KeyCode::R);
    runtime.HoldAxis("Vertical", 1.0f);
    runtime.Step(3);
    auto* main = GameObject::Find("Demo")->GetComponent<CarMain>();
    EXPECT_EQ(main->getSelectedCar(), GameObject::Find("Lone")->GetComponent<game::CarControl>());
    EXPECT_FLOAT_EQ(main->getSelectedCar()->motorInput, 1.0f) << "the keyboard still drives it";
    EXPECT_EQ(main->GearText(), "D");
    // The count is still 2 after all the keys, so the missing parts are not reported again on each
    // press or frame.
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 2u) << "warned once";
    EXPECT_EQ(GameObject::Find("Empty")->GetComponent<CarMain>()->getSelectedCar(), nullptr);
}

// With no cars the controller does nothing at all, not even the keys that need no car.
TEST_F(CarMainTest, AnEmptyCarListLeavesEveryKeyAndThePanelAlone) {
    runtime.RegisterScene("empty", [] {
        auto* main = GameObject::Create("Demo")->AddComponent<CarMain>();
        auto* light = GameObject::Create("Sun")->AddComponent<engine::Light>();
        // The light and the crate are wired up so that F12 and E would have something to change.
        // Without them, the checks below would pass even if the controller acted on those keys.
        light->shadows = engine::LightShadows::Soft;
        main->MainLight = light;
        GameObject* crate = GameObject::Create("Crate");
        main->Payload = crate->AddComponent<engine::Rigidbody>();
        main->Payload->SetUseGravity(false);
    });
    ASSERT_TRUE(runtime.LoadScene("empty"));
    runtime.Step();
    const GameObject* before = GameObject::Find("Demo");
    // None of these keys needs a car: time, help, quit, payload, shadows and restart. Each has its
    // own check below.
    for (KeyCode key : {KeyCode::T, KeyCode::H, KeyCode::Escape, KeyCode::E, KeyCode::F12, KeyCode::R})
        runtime.Tap(key);
    ASSERT_EQ(GameObject::Find("Demo"), before) << "no restart";
    auto* main = GameObject::Find("Demo")->GetComponent<CarMain>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(main->showHelp);
    EXPECT_FALSE(engine::Runtime::Current().quitRequested());
    EXPECT_EQ(main->MainLight->shadows, engine::LightShadows::Soft);
    EXPECT_EQ(main->Payload->velocity(), Vector3::zero);
    EXPECT_TRUE(engine::Gui::records().empty());
    // Time is put back even though T should have done nothing, because a change would carry over
    // into later tests.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CarMainTest, StartupCarPastTheEndSelectsTheLastAndASingleCarNeverSwitches) {
    runtime.RegisterScene("one", [] {
        GameObject* lone = GameObject::Create("Lone");
        lone->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        auto* main = GameObject::Create("Demo")->AddComponent<CarMain>();
        main->Cars = {lone->AddComponent<game::CarControl>()};
        // Index 5 in a list of one is brought back to the last entry, which is car 0.
        main->startupCar = 5;
    });
    ASSERT_TRUE(runtime.LoadScene("one"));
    runtime.Step();
    auto* main = GameObject::Find("Demo")->GetComponent<CarMain>();
    EXPECT_EQ(main->m_currentCar, 0);
    // Stepping either way from the only car leads back to it, and it must not be parked on the
    // way, so its brake stays at 0.
    runtime.Tap(KeyCode::PageDown);
    runtime.Tap(KeyCode::PageUp);
    EXPECT_EQ(main->m_currentCar, 0);
    EXPECT_FLOAT_EQ(main->getSelectedCar()->brakeInput, 0.0f) << "parked once at start, then selected";
}

// The largest distance a body vertex of the car has moved from its rest place.
float LargestDent(const game::CarControl& car) {
    const auto* damage = car.GetComponent<game::CarDamage>();
    float largest = 0.0f;
    for (std::size_t m = 0; m < damage->DeformMeshes.size(); ++m) {
        const auto& now = damage->DeformMeshes[m]->mesh()->vertices();
        // The damage component keeps one record per deformable mesh in the same order, and
        // permaVerts holds the rest shape vertex by vertex, so one index fits both lists.
        const auto& rest = damage->m_meshData[m].permaVerts;
        for (std::size_t v = 0; v < now.size(); ++v) largest = std::max(largest, (now[v] - rest[v]).magnitude());
    }
    return largest;
}

TEST_F(CarMainTest, TrucksStandingInTheDemoAreNotDentedByTheirStartOrTheirLoad) {
    LoadDemo();
    // Three seconds take in the trucks settling on their wheels and the payload settling on its
    // bed, and neither contact may move a single vertex.
    runtime.StepSeconds(3.0f);
    for (int i = 0; i < paths::kCarCount; ++i) EXPECT_FLOAT_EQ(LargestDent(Car(i)), 0.0f) << i;
}

}  // namespace
}  // namespace game_test
