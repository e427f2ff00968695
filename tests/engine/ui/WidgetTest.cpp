/*
 * Drives buttons, toggles, sliders and scroll views as a player would, with simulated mouse input
 * and stepped frames, and checks the resulting values, tints and notifications. WidgetTest
 * supplies the canvas and a list of toggle changes, while ScrollTest adds a view with content
 * wider than itself. Input and hover states are read after a step, because a frame has to run
 * before widgets react to the mouse. Widgets are mostly placed at the canvas's centre, so a click
 * at kCentre hits them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/engine/CaseName.h"

namespace engine_test {
namespace {

using engine::Slider;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vector2;
using ::testing::ElementsAre;

// Half of 1280 x 720, so it is the centre only at the default resolution.
const Vector2 kCentre(640, 360);

class WidgetTest : public UiFixture {
protected:
    // Initialised after the UiFixture constructor, so the canvas is created with the default
    // resolution in place.
    engine::Canvas* canvas = MakeCanvas();

    Toggle* MakeToggle(const std::string& name, Vector2 position, ToggleGroup* group = nullptr) {
        engine::Image* background = MakeImage(canvas->transform(), name, position, {50, 50});
        auto* toggle = background->gameObject()->AddComponent<Toggle>();
        toggle->graphic = MakeImage(background->transform(), name + "Check", {}, {30, 30});
        // The name is captured by value because the parameter is gone by the time the listener
        // runs.
        toggle->onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? ":on" : ":off")); });
        // Joining comes last, so a change the group makes is recorded by the listener above.
        if (group) toggle->SetGroup(group);
        return toggle;
    }

    std::vector<std::string> changes;
};

TEST_F(WidgetTest, ClickListenersRunInOrderAndCanBeRemoved) {
    engine::Button* button = MakeButton(canvas->transform(), "button");
    std::vector<int> calls;
    button->onClick.AddListener([&] { calls.push_back(1); });
    const auto second = button->onClick.AddListener([&] {
        // A listener added while the event is running must not take part in that run, so the first
        // click gives 1, 2, 3 without a 4.
        calls.push_back(2);
        button->onClick.AddListener([&] { calls.push_back(4); });  // joins from the next click on
    });
    button->onClick.AddListener([&] { calls.push_back(3); });

    ClickAt(kCentre);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));

    calls.clear();
    // With the second listener gone, no further 4 is added, and the one from the first click runs
    // last.
    button->onClick.RemoveListener(second);
    ClickAt(kCentre);
    EXPECT_THAT(calls, ElementsAre(1, 3, 4));

    button->onClick.RemoveAllListeners();
    ClickAt(kCentre);
    // The list was not cleared, so the same contents mean that this click called nothing.
    EXPECT_THAT(calls, ElementsAre(1, 3, 4));
}

TEST_F(WidgetTest, AListenerBoundToADestroyedObjectIsDropped) {
    engine::Button* button = MakeButton(canvas->transform(), "button");
    engine::GameObject* owner = engine::GameObject::Create("owner");
    int calls = 0;
    button->onClick.AddListener(owner, [&calls] { ++calls; });
    ClickAt(kCentre);
    engine::Object::Destroy(owner);
    // Destroy takes effect at the end of the frame, so a step has to pass before the next click.
    runtime.Step();
    ClickAt(kCentre);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST_F(WidgetTest, TheTintFollowsTheButtonsState) {
    using State = engine::Selectable::SelectionState;
    engine::Button* button = MakeButton(canvas->transform(), "button");
    engine::Graphic* image = button->targetGraphic.get();
    ASSERT_NE(image, nullptr);
    // A distinct pressed colour makes the pressed state recognisable in the drawn colour.
    button->colors.pressedColor = engine::Color::red;

    // The button covers x from 590 to 690 and y from 310 to 410, so this point is well outside it.
    engine::Input::SetMousePosition({5, 5});
    runtime.Step();
    EXPECT_EQ(button->currentSelectionState(), State::Normal);
    EXPECT_EQ(image->tintColor(), button->colors.normalColor);

    engine::Input::SetMousePosition(kCentre);
    runtime.Step();
    EXPECT_EQ(button->currentSelectionState(), State::Highlighted);
    EXPECT_EQ(image->tintColor(), button->colors.highlightedColor);

    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    EXPECT_EQ(button->currentSelectionState(), State::Pressed);
    EXPECT_EQ(image->drawColor(), engine::Color::red);

    engine::Input::SetMouseButton(0, false);
    // The pointer still rests on the button, so this also shows that the disabled state wins over
    // the highlight.
    button->SetInteractable(false);
    runtime.Step();
    EXPECT_EQ(button->currentSelectionState(), State::Disabled);
    EXPECT_EQ(image->tintColor(), button->colors.disabledColor);
    EXPECT_EQ(image->color, engine::Color::white);  // the graphic's own colour is left alone
}

// The frame pass keeps each button's canvas-group verdict until a group or the hierarchy changes.
TEST_F(WidgetTest, EveryChangeOfACanvasGroupsSayReachesTheTintOnTheNextFrame) {
    engine::RectTransform* panel = MakeRect(canvas->transform(), "panel", {}, {300, 300});
    engine::Button* button = MakeButton(panel, "button");
    engine::Graphic* image = button->targetGraphic.get();
    ASSERT_NE(image, nullptr);
    // Kept away from the button, so that a highlight cannot replace the normal tint.
    engine::Input::SetMousePosition({5, 5});
    const engine::Color normal = button->colors.normalColor;
    const engine::Color disabled = button->colors.disabledColor;
    // If both colours were equal, the comparisons in the loop would pass whatever the groups did.
    ASSERT_NE(normal, disabled);
    runtime.Step();
    ASSERT_EQ(image->tintColor(), normal);

    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    // Filled in by a later entry of the table and used by the one after it, which is why the
    // lambdas capture it by reference.
    engine::CanvasGroup* own = nullptr;
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool greyed;
        int frames = 1;  // a destroy takes effect at the end of its frame
    };
    // The entries build on each other, so their order matters. For example, the group is enabled
    // again while interactable is still false, and that is why the button turns grey. This local
    // list hides the fixture's member of the same name.
    const std::vector<Change> changes = {
        {"a group above says no", [&] { group->interactable = false; }, true},
        {"it says yes again", [&] { group->interactable = true; }, false},
        {"it says no while disabled",
         [&] {
             group->interactable = false;
             group->SetEnabled(false);
         },
         false},
        {"it is enabled again", [&] { group->SetEnabled(true); }, true},
        {"the button's own group ignores it",
         [&] {
             // A group on the button itself that ignores its parents cuts off the panel's refusal,
             // so the button becomes usable although the panel's group still says no.
             own = button->gameObject()->AddComponent<engine::CanvasGroup>();
             own->ignoreParentGroups = true;
         },
         false},
        {"the own group heeds it again", [&] { own->ignoreParentGroups = false; }, true},
        {"the button leaves the panel", [&] { button->transform()->SetParent(canvas->transform()); }, false},
        {"it comes back", [&] { button->transform()->SetParent(panel); }, true},
        {"the group above is destroyed", [&] { engine::Object::Destroy(group); }, false, 2},
    };
    for (const Change& change : changes) {
        change.apply();
        // The tint is read only after the frame pass has run, with two frames allowed for the
        // destroy.
        runtime.Step(change.frames);
        EXPECT_EQ(image->tintColor(), change.greyed ? disabled : normal) << change.what;
    }
}

TEST_F(WidgetTest, ToggleReportsOnlyRealChanges) {
    Toggle* toggle = MakeToggle("music", {});
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // Turned off silently, so the next call finds no change to report and the click turns the
    // toggle on again. That leaves two "on" entries and no "off".
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    ClickAt(kCentre);
    EXPECT_THAT(changes, ElementsAre("music:on", "music:on"));
    EXPECT_TRUE(toggle->isOn());
    // The check mark has to be fully visible while the toggle is on.
    EXPECT_FLOAT_EQ(toggle->graphic->tintAlpha(), 1.0f);

    toggle->SetInteractable(false);
    ClickAt(kCentre);
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", {-100, 0}, group);
    Toggle* b = MakeToggle("b", {100, 0}, group);
    runtime.Step();  // the group starts and turns its first toggle on
    EXPECT_TRUE(a->isOn());
    EXPECT_THAT(changes, ElementsAre("a:on"));

    changes.clear();
    ClickAt(kCentre + Vector2(100, 0));
    // The toggle that loses its place reports before the one that was clicked.
    EXPECT_THAT(changes, ElementsAre("a:off", "b:on"));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());

    changes.clear();
    // Neither the call nor the click below may turn off the group's only active toggle, and the
    // refusal is not reported as a change.
    b->SetIsOn(false);  // the last one on stays on
    ClickAt(kCentre + Vector2(100, 0));
    EXPECT_TRUE(b->isOn());
    EXPECT_THAT(changes, ElementsAre());

    // With switching off allowed, the same call goes through and the group may be left with no
    // toggle on.
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(b->isOn());
    EXPECT_THAT(changes, ElementsAre("b:off"));
    EXPECT_FALSE(group->AnyTogglesOn());
}

using engine_test::PrintTo;

struct SliderCase {
    const char* name;
    float min, max;
    bool wholeNumbers;
    float set;
    float expected;
};

class SliderValueTest : public WidgetTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValueTest, ValuesAreClampedAndRounded) {
    const SliderCase c = GetParam();
    auto* slider = MakeRect(canvas->transform(), "slider")->gameObject()->AddComponent<Slider>();
    // The limits and the rounding mode are set before the value, so that SetValue is judged
    // against the final settings.
    slider->SetMaxValue(c.max);
    slider->SetMinValue(c.min);
    slider->SetWholeNumbers(c.wholeNumbers);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// The names become part of the test names, so they must be unique and contain only letters, digits
// or underscores. WholeHalfToEven pins down ties: 42.5 becomes 42, not 43.
INSTANTIATE_TEST_SUITE_P(Sliders, SliderValueTest,
                         ::testing::Values(SliderCase{"InRange", 0, 100, false, 42.5f, 42.5f},
                                           SliderCase{"BelowMin", 0, 100, false, -1, 0},
                                           SliderCase{"AboveMax", 0, 100, false, 250, 100},
                                           SliderCase{"Whole", 0, 100, true, 42.6f, 43},
                                           SliderCase{"WholeHalfToEven", 0, 100, true, 42.5f, 42},
                                           SliderCase{"NegativeRange", -10, -2, false, 0, -2}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) { return info.param.name; });

TEST_F(WidgetTest, SliderReportsRealChangesAndFollowsTheDrag) {
    engine::RectTransform* area = MakeRect(canvas->transform(), "slider", {}, {200, 20});
    area->gameObject()->AddComponent<engine::Image>();
    auto* slider = area->gameObject()->AddComponent<Slider>();
    engine::RectTransform* fill = MakeRect(area, "fill");
    // With no size of its own, the fill takes its width entirely from its anchors, which the
    // slider moves.
    fill->SetSizeDelta({0, 0});
    slider->fillRect = fill;
    slider->SetMaxValue(100);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&values](float v) { values.push_back(v); });

    slider->SetValue(30);
    slider->SetValue(30);
    // Clamped to 100 and reported as that, not as 150.
    slider->SetValue(150);
    slider->SetValue(120);  // clamps to the same 100: no change
    EXPECT_THAT(values, ElementsAre(30, 100));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);

    values.clear();
    // The bar is 200 wide, so 50 left of its centre is a quarter of the way along. The first
    // reported value is 25, so pressing the bar already moves the slider before the drag goes on.
    MouseDrag(kCentre + Vector2(-50, 0), kCentre + Vector2(50, 0), 4);  // from 25 % to 75 % of the bar
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 25);
    EXPECT_FLOAT_EQ(slider->value(), 75);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
    // Three quarters of the 200 unit bar, at a scale of 1.
    EXPECT_NEAR(fill->screenRect().width, 150, 1e-3f);

    slider->SetInteractable(false);
    // This point lies at 5 % of the bar, so a slider that still reacted would leave 75.
    ClickAt(kCentre + Vector2(-90, 0));
    EXPECT_FLOAT_EQ(slider->value(), 75);
}

class ScrollTest : public WidgetTest {
protected:
    ScrollTest() {
        engine::RectTransform* view = MakeRect(canvas->transform(), "view", {}, {400, 200});
        view->gameObject()->AddComponent<engine::Image>();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        // The content is 1200 wide in a view of 400, so 800 are hidden. With anchors and pivot on
        // the left edge, x = 0 shows the start and x = -800 shows the end.
        content = MakeRect(view, "content", {}, {1200, 200});
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->vertical = false;
        // Without inertia the content stops where the drag leaves it, which lets the tests compare
        // exact positions.
        scroll->inertia = false;
    }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionMapsTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-800, 0));
    // A quarter of the hidden 800 gives -200.
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-200, 0));
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollTest, ClampedContentStopsAtItsEdges) {
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The content already shows its start, so it cannot move right, and the vertical part is
    // ignored because vertical is false.
    MouseDrag(kCentre, kCentre + Vector2(100, 50), 5);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    // The drag takes two moves of 95. The first only begins it, so the content follows the second
    // alone and ends at -95.
    MouseDrag(kCentre, kCentre + Vector2(-190, 0), 2);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-95, 0));
    // Ten more drags would reach -1045, past the limit of -800.
    for (int i = 0; i < 10; ++i) MouseDrag(kCentre, kCentre + Vector2(-190, 0), 2);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-800, 0));
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterRelease) {
    MouseDrag(kCentre, kCentre + Vector2(110, 0), 5);  // the drag begins 22 pixels in
    const float pulled = content->anchoredPosition().x;
    EXPECT_GT(pulled, 0.0f);
    // Of the 110 pixels, 88 remain once the drag has begun, and content that followed freely would
    // have moved by all of them.
    EXPECT_LT(pulled, 88.0f);  // the edge resists
    runtime.StepSeconds(1.0f);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1.0f);
}

TEST_F(ScrollTest, InertiaGlidesOnInRealTime) {
    scroll->inertia = true;
    // Starting in the middle leaves 400 units on either side, so the glide has room before it
    // meets an edge.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // Scaled time stands still, so any further movement must come from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    MouseDrag(kCentre, kCentre + Vector2(-100, 0), 5);
    const float released = content->anchoredPosition().x;
    runtime.Step(10);
    EXPECT_LT(content->anchoredPosition().x, released);
    // The time scale is global, so it is put back for the tests that follow. The checks above do
    // not abort the test, so this line is reached even when they fail.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace engine_test
