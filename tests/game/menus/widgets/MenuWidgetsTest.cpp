/*
 * Tests the menu widgets one by one, each in a scene built for it under a fresh canvas. A test
 * hands Load a builder, which is registered as a scene, loaded and given one frame, and then
 * drives the widget by direct calls, simulated clicks or raw mouse input. Widgets that move over
 * time are checked after stepping the engine clock. The toggle test also restarts the runtime and
 * loads its scene again to see the choice come back from the preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/ui/PanelManager.h"
#include "game/menus/ui/UiPanel.h"
#include "game/menus/widgets/RectControll.h"
#include "game/menus/widgets/Speedometer.h"
#include "game/menus/widgets/SteerengWheel.h"
#include "game/menus/widgets/ToggleSlider.h"
#include "game/menus/widgets/UIButtonEvent.h"
#include "game/menus/widgets/UiToggle.h"
#include "game/menus/widgets/UiToggleGroup.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {
namespace {

using engine::GameObject;
using game::PanelManager;
using game::RectControll;
using game::Speedometer;
using game::SteerengWheel;
using game::ToggleSlider;
using game::UIButtonEvent;
using game::UiPanel;
using game::UiToggle;
using game::UiToggleGroup;

// Places the object relative to its parent and returns it, so callers can chain the component they
// want to test.
GameObject* Widget(GameObject& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    GameObject* object = GameObject::Create(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetParent(parent.transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

class MenuWidgetsTest : public engine_test::HeadlessFixture {
protected:
    // The builder is copied into the registered scene, but what it captures by reference stays
    // with the test, so those locals must live as long as the scene can be loaded. The function
    // returns void because ASSERT_TRUE requires it.
    template <class Build>
    void Load(Build build) {
        engine::SceneManager::Register("widgets", [build] {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            build(*canvas);
        });
        ASSERT_TRUE(runtime.LoadScene("widgets"));
        runtime.Step();
    }
};

TEST_F(MenuWidgetsTest, TheSpeedometerShowsGearSpeedAndNeedle) {
    Speedometer* dial = nullptr;
    Load([&](GameObject& canvas) {
        dial = Widget(canvas, "Dial", {}, {200, 200})->AddComponent<Speedometer>();
        dial->gearTxt = Widget(canvas, "Gear", {}, {50, 50})->AddComponent<engine::Text>();
        dial->speedTxt = Widget(canvas, "Speed", {}, {50, 50})->AddComponent<engine::Text>();
        dial->arrow = static_cast<engine::RectTransform*>(Widget(canvas, "Needle", {}, {10, 90})->transform());
        // The needle turns backwards, from 120 degrees at value 0 to -120 at value 1, a sweep of
        // -240.
        dial->minAngle = 120.0f;
        dial->maxAngle = -120.0f;
    });
    struct Gear {
        int gear;
        const char* shown;
    };
    // Gear 0 reads "N" and -1 reads "R"; a forward gear shows its number.
    for (const Gear g : {Gear{0, "N"}, Gear{-1, "R"}, Gear{3, "3"}}) {
        dial->SetGear(g.gear);
        EXPECT_EQ(dial->gearTxt->text, g.shown);
    }
    dial->SetSpeed(87);
    EXPECT_EQ(dial->speedTxt->text, "87");
    // A quarter of the sweep: 120 - 0.25 * 240 = 60.
    dial->SetValue01(0.25f);
    EXPECT_NEAR(dial->arrow->localEulerAngles().z, 60.0f, 1e-3f);
    // A value above 1 is held at 1. The needle stops at -120 degrees, which reads as 240 in Euler
    // angles; without the limit it would be 120 - 480 = -360, which is the same as 0.
    dial->SetValue01(2.0f);
    EXPECT_NEAR(dial->arrow->localEulerAngles().z, 240.0f, 1e-3f);
}

TEST_F(MenuWidgetsTest, TheSteeringWheelSteersByTheDragFromThePressPoint) {
    SteerengWheel* wheel = nullptr;
    Load([&](GameObject& canvas) {
        GameObject* object = Widget(canvas, "Wheel", {}, {200, 200});
        object->AddComponent<engine::Image>();
        wheel = object->AddComponent<SteerengWheel>();
    });
    const engine::Vector2 centre = *engine_test::ScreenCenterOf("Canvas/Wheel");
    struct Drag {
        float dx;
        float value;
        float angle;
    };
    // A drag of 100 pixels gives full lock, value 1 and 90 degrees. So 50 gives 0.5 and 45, 150 is
    // held at 1 and 90, and -100 steers fully the other way.
    for (const Drag d : {Drag{50.0f, 0.5f, 45.0f}, Drag{150.0f, 1.0f, 90.0f}, Drag{-100.0f, -1.0f, -90.0f}}) {
        SCOPED_TRACE(d.dx);
        engine::Input::SetMousePosition(centre);
        // The press gets a frame of its own before the mouse moves, so that the drag is measured
        // from the centre.
        engine::Input::SetMouseButton(0, true);
        runtime.Step();
        engine::Input::SetMousePosition(centre + engine::Vector2(d.dx, 0.0f));
        runtime.Step(2);
        EXPECT_NEAR(wheel->steeingValue(), d.value, 1e-4f);
        EXPECT_NEAR(wheel->angle, d.angle, 1e-3f);
        // On release the steering value drops to 0 within a frame, while the wheel itself turns
        // back gradually.
        engine::Input::SetMouseButton(0, false);
        runtime.Step();
        EXPECT_EQ(wheel->steeingValue(), 0.0f);
    }
    // The last drag left the wheel turned by -90 degrees. Quaternion::Angle has no sign, so one
    // upper bound is enough whichever side the wheel comes back from.
    runtime.StepSeconds(3.0f);
    EXPECT_LT(engine::Quaternion::Angle(wheel->transform()->localRotation(), engine::Quaternion::identity), 0.5f);
}

TEST_F(MenuWidgetsTest, AToggleGroupColoursTheChoiceAndKeepsItUnderItsKey) {
    // Captures nothing, so the same builder can make the scene again after the restart.
    auto build = [](GameObject& canvas) {
        auto* group = GameObject::Create("Group")->AddComponent<UiToggleGroup>();
        group->savePrefKey = "controls";
        for (int i = 0; i < 3; ++i) {
            GameObject* object = Widget(canvas, "Choice" + std::to_string(i), {i * 150.0f, 0.0f}, {120, 60});
            auto* toggle = object->AddComponent<UiToggle>();
            // The link goes both ways: the toggle knows its group, and the group lists its
            // toggles. The place in that list matches the id raised on a click, so the order of
            // the loop matters.
            toggle->toggleGroup = group;
            toggle->Graphic = object->AddComponent<engine::Image>();
            object->AddComponent<engine::Button>();
            toggle->Pointer = Widget(*object, "Pointer", {}, {10, 10})->AddComponent<engine::Image>();
            group->toggles.emplace_back(toggle);
        }
    };
    Load(build);
    auto* group = engine::GameObject::FindObjectOfType<UiToggleGroup>();
    std::vector<int> raised;
    // Added after the load, so only events raised from here on are recorded. The comparison below
    // then demands exactly one event, with id 2.
    group->OnToggleEvent.AddListener([&](int id) { raised.push_back(id); });
    ASSERT_TRUE(engine_test::ClickPath("Canvas/Choice2"));
    EXPECT_EQ(raised, std::vector<int>{2});
    // The default of -1 tells a key that was not written from a stored choice of 0.
    EXPECT_EQ(engine::Prefs::GetInt("controls", -1), 2);
    // The others are checked too, since choosing one toggle has to clear the colour and pointer of
    // the rest.
    for (int i = 0; i < 3; ++i) {
        const auto* toggle = GameObject::Find("Canvas/Choice" + std::to_string(i))->GetComponent<UiToggle>();
        EXPECT_EQ(toggle->isEnabled, i == 2);
        EXPECT_EQ(toggle->Graphic->color, i == 2 ? group->Selected : group->Disselected);
        EXPECT_EQ(toggle->Pointer->gameObject()->activeSelf(), i == 2);
    }

    // Nothing from the first scene is used after this point. The rebuilt toggles can learn of the
    // earlier choice only through the "controls" key.
    runtime.Restart();
    Load(build);
    const auto* restored = GameObject::Find("Canvas/Choice2")->GetComponent<UiToggle>();
    EXPECT_TRUE(restored->isEnabled);
}

TEST_F(MenuWidgetsTest, ASwitchKnobGlidesToItsPlaceAndSnapsWhenClose) {
    engine::RectTransform* knob = nullptr;
    Load([&](GameObject& canvas) {
        GameObject* object = Widget(canvas, "Switch", {}, {120, 60});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Toggle>();
        auto* slider = object->AddComponent<ToggleSlider>();
        knob = static_cast<engine::RectTransform*>(Widget(*object, "Knob", {-30, 0}, {50, 50})->transform());
        slider->graphic = knob;
        slider->enabledPosition = {30, 0};
        slider->disabledPosition = {-30, 0};
    });
    ASSERT_TRUE(engine_test::ClickPath("Canvas/Switch"));
    // Shortly after the click the knob is strictly between its two ends, so it neither stays put
    // nor jumps.
    EXPECT_GT(knob->anchoredPosition().x, -30.0f);
    EXPECT_LT(knob->anchoredPosition().x, 30.0f);
    // The comparison below is exact, so the glide has to end on the target itself and not merely
    // close to it.
    runtime.StepSeconds(1.0f);
    EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(30, 0));
    // Only 0.05 away from the off position. OnValueChanged has to put the knob on the target
    // within the call, as no frame is stepped before the check.
    knob->SetAnchoredPosition({-29.95f, 0.0f});
    GameObject::Find("Canvas/Switch")->GetComponent<ToggleSlider>()->OnValueChanged(false);
    EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(-30, 0));
}

TEST_F(MenuWidgetsTest, PanelButtonsOpenTheirPanelsOrElseCloseThem) {
    Load([](GameObject& canvas) {
        GameObject* stack = Widget(canvas, "Panels", {}, {1280, 720});
        stack->AddComponent<PanelManager>();
        std::vector<UiPanel*> made;
        // The object names matter: GetByName finds the panels by "A" and "B" further down.
        for (const char* name : {"A", "B"}) made.push_back(Widget(*stack, name, {}, {10, 10})->AddComponent<UiPanel>());
        // The two buttons stand at x = -300 and 300 with a width of 100, so neither click can hit
        // the other button or the small panels in the middle.
        GameObject* open = Widget(canvas, "Open", {-300, 0}, {100, 60});
        open->AddComponent<engine::Image>();
        open->AddComponent<engine::Button>();
        auto* opens = open->AddComponent<UIButtonEvent>();
        opens->panelsToOpen.emplace_back(made[0]);
        opens->panelsToClose.emplace_back(made[1]);
        GameObject* close = Widget(canvas, "Close", {300, 0}, {100, 60});
        close->AddComponent<engine::Image>();
        close->AddComponent<engine::Button>();
        // This button has nothing to open, so its click closes A and the stack empties.
        close->AddComponent<UIButtonEvent>()->panelsToClose.emplace_back(made[0]);
    });
    PanelManager* manager = PanelManager::Inst();
    ASSERT_TRUE(engine_test::ClickPath("Canvas/Open"));
    ASSERT_EQ(manager->panelStack.size(), 1u);
    EXPECT_TRUE(manager->GetByName("A")->isOpen());
    ASSERT_TRUE(engine_test::ClickPath("Canvas/Close"));
    EXPECT_TRUE(manager->panelStack.empty());
    EXPECT_FALSE(manager->GetByName("A")->isOpen());
}

TEST_F(MenuWidgetsTest, ARectControllMovesOneAxisAtATime) {
    RectControll* mover = nullptr;
    Load([&](GameObject& canvas) {
        mover = Widget(canvas, "Mover", {10, 20}, {50, 50})->AddComponent<RectControll>();
    });
    // Starts from (10, 20). SetY must keep the x of -40 that SetX has just written, and SetX must
    // leave y alone. The test never assigns rect; the component finds it by itself.
    mover->SetX(-40.0f);
    mover->SetY(5.0f);
    EXPECT_EQ(mover->rect->anchoredPosition(), engine::Vector2(-40, 5));
}

}  // namespace
}  // namespace game_test
