/*
 * Drives mouse and touch input through whole frames and checks which widget hears which event.
 * Input is set first and takes effect in the next step, so the number of steps between two
 * settings decides what the dispatch sees as one frame. Probes write into one shared list, which
 * shows the order of events across widgets, while buttons count their clicks. Positions are given
 * relative to the screen's centre, where a widget with no offset sits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PointerProbe.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/engine/CaseName.h"

namespace engine_test {
namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Vector2;
using ::testing::ElementsAre;

const Vector2 kCentre(640, 360);

class PointerDispatchTest : public UiFixture {
protected:
    // A button that counts its clicks.
    Button* CountingButton(engine::Transform* parent, const std::string& name, int& clicks, Vector2 position = {},
                           Vector2 size = {100, 100}) {
        Button* button = MakeButton(parent, name, position, size);
        // The listener holds a reference to the counter, so the counter has to outlive the button.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Probes of one test share the events list, so entries such as "left:Up" and "right:Enter"
    // keep their true order.
    PointerProbe* Probe(engine::Transform* parent, const std::string& name, Vector2 position = {},
                        Vector2 size = {100, 100}) {
        engine::Image* image = MakeImage(parent, name, position, size);
        auto* probe = image->gameObject()->AddComponent<PointerProbe>();
        probe->events = &events;
        return probe;
    }

    std::vector<std::string> events;
};

TEST_F(PointerDispatchTest, TheLaterSiblingIsHitFirst) {
    engine::Canvas* canvas = MakeCanvas();
    int first = 0, second = 0;
    CountingButton(canvas->transform(), "first", first);
    Button* later = CountingButton(canvas->transform(), "later", second, {50, 0});

    // X 665 lies in both buttons: the first spans 590 to 690, the later one 640 to 740.
    ClickAt(kCentre + Vector2(25, 0));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Going to the front of the child list puts the button underneath, so the same click now
    // reaches the other one.
    later->transform()->SetAsFirstSibling();
    ClickAt(kCentre + Vector2(25, 0));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PointerDispatchTest, CanvasesStackBySortingOrderThenCreation) {
    engine::Canvas* low = MakeCanvas("Low");
    engine::Canvas* high = MakeCanvas("High");
    int lowClicks = 0, highClicks = 0;
    CountingButton(low->transform(), "low", lowClicks);
    CountingButton(high->transform(), "high", highClicks);

    ClickAt(kCentre);  // equal orders: the later canvas is on top
    EXPECT_EQ(highClicks, 1);

    // A higher sortingOrder outranks the later creation of the other canvas.
    low->sortingOrder = 5;
    ClickAt(kCentre);
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);
}

using engine_test::PrintTo;

// One way to change the cover, and whether a click on it should still be stopped.
struct BlockerCase {
    const char* name;
    std::function<void(engine::Image& cover)> setUp;
    bool coverBlocks;
};

class BlockerTest : public PointerDispatchTest, public ::testing::WithParamInterface<BlockerCase> {};

// The cover is a later relative of the button and larger than it, so it lies on top. It has no
// click handler: when it takes the hit, the click goes nowhere and the counter stays at 0.
TEST_P(BlockerTest, ACoverBlocksOnlyWhileItTakesHits) {
    engine::Canvas* canvas = MakeCanvas();
    int clicks = 0;
    CountingButton(canvas->transform(), "behind", clicks);
    engine::RectTransform* holder = MakeRect(canvas->transform(), "holder", {}, {300, 300});
    engine::Image* cover = MakeImage(holder, "cover", {}, {300, 300});
    GetParam().setUp(*cover);

    ClickAt(kCentre);
    EXPECT_EQ(clicks, GetParam().coverBlocks ? 0 : 1);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Covers, BlockerTest,
    ::testing::Values(
        BlockerCase{"Plain", [](engine::Image&) {}, true},
        BlockerCase{"Inactive", [](engine::Image& c) { c.gameObject()->SetActive(false); }, false},
        BlockerCase{"ParentInactive", [](engine::Image& c) { c.transform()->parent()->gameObject()->SetActive(false); },
                    false},
        BlockerCase{"NotARaycastTarget", [](engine::Image& c) { c.raycastTarget = false; }, false},
        BlockerCase{"ImageDisabled", [](engine::Image& c) { c.SetEnabled(false); }, false},
        BlockerCase{"GroupLetsPointersThrough",
                    [](engine::Image& c) { c.gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
                    false},
        BlockerCase{"ParentGroupLetsPointersThrough",
                    [](engine::Image& c) {
                        // Set on the parent while the cover has no group of its own: the setting
                        // reaches down to children.
                        c.transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    },
                    false},
        BlockerCase{"DisabledGroupCountsForNothing",
                    [](engine::Image& c) {
                        auto* group = c.gameObject()->AddComponent<CanvasGroup>();
                        group->blocksRaycasts = false;
                        // A disabled group is left out of account, so its blocksRaycasts no longer
                        // lets pointers through.
                        group->SetEnabled(false);
                    },
                    true},
        BlockerCase{"TransparentGroupStillBlocks",
                    [](engine::Image& c) { c.gameObject()->AddComponent<CanvasGroup>()->alpha = 0; }, true},
        BlockerCase{"GroupIgnoringItsParents",
                    [](engine::Image& c) {
                        // The parent's group would let the pointer through, but the cover's own
                        // group cuts the parents off and keeps its default, so the cover blocks.
                        c.transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                        c.gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                    },
                    true}),
    [](const ::testing::TestParamInfo<BlockerCase>& info) { return info.param.name; });

TEST_F(PointerDispatchTest, NonInteractableWidgetsTakeHitsButDoNothing) {
    engine::Canvas* canvas = MakeCanvas();
    int behind = 0, front = 0;
    CountingButton(canvas->transform(), "behind", behind);
    Button* button = CountingButton(canvas->transform(), "front", front);

    // The button goes on taking the hit, so the click doesn't fall through to the one behind; both
    // counters stay at 0.
    button->SetInteractable(false);
    ClickAt(kCentre);
    EXPECT_EQ(front, 0);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Disabled);

    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // A group on the canvas reaches all widgets below it: the button stays disabled and the probe,
    // 300 pixels aside, hears nothing.
    group->interactable = false;
    Probe(canvas->transform(), "probe", {300, 0});
    ClickAt(kCentre);
    ClickAt(kCentre + Vector2(300, 0));
    EXPECT_EQ(front, 0);
    EXPECT_THAT(events, ElementsAre());
    runtime.Step();
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Disabled);

    group->interactable = true;
    ClickAt(kCentre);
    EXPECT_EQ(front, 1);
}

TEST_F(PointerDispatchTest, EventsGoToTheNearestHandlerAbove) {
    engine::Canvas* canvas = MakeCanvas();
    int outer = 0, inner = 0;
    Button* outerButton = CountingButton(canvas->transform(), "outer", outer, {}, {300, 300});
    Button* innerButton = CountingButton(outerButton->transform(), "inner", inner);
    // The label lies on top and is what the pointer hits, but it has no click handler. The event
    // climbs to the inner button and stops there, so the outer one isn't clicked as well.
    auto* label = MakeRect(innerButton->transform(), "label")->gameObject()->AddComponent<engine::Text>();
    label->text = "Play";

    ClickAt(kCentre);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 0);

    // 100 pixels out on both axes is past the inner button's edge at 50 but within the outer one's
    // at 150.
    ClickAt(kCentre + Vector2(100, 100));
    EXPECT_EQ(outer, 1);
}

TEST_F(PointerDispatchTest, AClickNeedsPressAndReleaseOverTheSameHandler) {
    engine::Canvas* canvas = MakeCanvas();
    Probe(canvas->transform(), "left", {-100, 0});
    Probe(canvas->transform(), "right", {100, 0});

    // A frame with the button up comes first, so Enter is reported apart from the press.
    engine::Input::SetMousePosition(kCentre + Vector2(-100, 0));
    runtime.Step();
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    // Position and release are set before one step, so the dispatch sees the jump to the right and
    // the release in the same frame. The left probe still gets the Up because it had the press.
    engine::Input::SetMousePosition(kCentre + Vector2(100, 0));
    engine::Input::SetMouseButton(0, false);
    runtime.Step();

    // The press went to the left one; dragging stops its click; the release lands on the right one.
    EXPECT_THAT(events, ElementsAre("left:Enter", "left:Down", "left:Up", "left:Exit", "right:Enter"));
}

// A still mouse keeps its last hit while nothing changes, but a widget that appears, leaves or moves under it
// must still get what it would get with a fresh hit every frame.
TEST_F(PointerDispatchTest, AStillPointerFollowsWidgetsThatComeGoOrMoveUnderIt) {
    engine::Canvas* canvas = MakeCanvas();
    PointerProbe* under = Probe(canvas->transform(), "under", {}, {300, 300});
    engine::Input::SetMousePosition(kCentre);
    // The second step changes nothing and must add no second Enter.
    runtime.Step(2);

    // A later sibling on top of the first: the pointer hasn't moved, yet the hover passes from
    // under to cover.
    PointerProbe* cover = Probe(canvas->transform(), "cover");
    runtime.Step();
    cover->gameObject()->SetActive(false);
    runtime.Step();
    // Nothing is left under the pointer now, which the check of IsPointerOverGameObject()
    // confirms.
    engine::Object::DestroyImmediate(under->gameObject());
    runtime.Step();
    // An object that is switched off or destroyed hears nothing more.
    EXPECT_THAT(events, ElementsAre("under:Enter", "under:Exit", "cover:Enter", "under:Enter"));
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());

    // Moved in without a sign to the dispatch: the press still looks again and finds it.
    events.clear();
    PointerProbe* mover = Probe(canvas->transform(), "mover", {400, 0});
    // Lets the dispatch settle with the new widget 400 pixels aside, so that a kept hit would say
    // there is nothing here.
    runtime.Step();
    static_cast<engine::RectTransform*>(mover->transform())->SetAnchoredPosition({});
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    engine::Input::SetMouseButton(0, false);
    runtime.Step();
    // Down comes before Enter, because the press looks for its target first and the hover catches
    // up later in the same frame. The release frame adds Up and Click.
    EXPECT_THAT(events, ElementsAre("mover:Down", "mover:Enter", "mover:Up", "mover:Click"));
}

TEST_F(PointerDispatchTest, HoverEntersAndExitsOnlyBelowTheSharedParent) {
    engine::Canvas* canvas = MakeCanvas();
    PointerProbe* parent = Probe(canvas->transform(), "parent", {}, {400, 200});
    Probe(parent->transform(), "a", {-100, 0});
    Probe(parent->transform(), "b", {100, 0});

    engine::Input::SetMousePosition(kCentre + Vector2(-100, 0));
    runtime.Step();
    engine::Input::SetMousePosition(kCentre + Vector2(100, 0));
    runtime.Step();
    engine::Input::SetMousePosition({5, 5});
    runtime.Step();

    // Reaching a enters the child and then its parent. Crossing to b leaves a and enters b while
    // the parent, shared by both, hears nothing. Moving to the corner leaves b and then the
    // parent.
    EXPECT_THAT(events, ElementsAre("a:Enter", "parent:Enter", "a:Exit", "b:Enter", "b:Exit", "parent:Exit"));
}

TEST_F(PointerDispatchTest, ADragPastTheThresholdMovesTheScrollViewInsteadOfClicking) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* view = MakeRect(canvas->transform(), "view", {}, {400, 200});
    view->gameObject()->AddComponent<engine::Image>();
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // The content is 1200 wide in a view of 400, so it can slide 400 to either side and the drag
    // below doesn't run into an end.
    engine::RectTransform* content = MakeRect(view, "content", {}, {1200, 200});
    scroll->content = content;
    scroll->vertical = false;
    // With inertia the content would glide on after the release, and its final position could not
    // be checked exactly.
    scroll->inertia = false;
    int clicks = 0;
    CountingButton(content, "tile", clicks);

    MouseDrag(kCentre + Vector2(0, 0), kCentre + Vector2(5, 0), 2);  // under the threshold: still a click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));

    // Steps of 30 pixels: the drag begins at the first one, past the threshold, and follows from there.
    MouseDrag(kCentre, kCentre + Vector2(-150, 0), 5);
    // The drag began on the tile, but once it has passed the threshold the release no longer
    // clicks.
    EXPECT_EQ(clicks, 1);
    // Four of the five steps move the content: 4 × 30 = 120 pixels to the left.
    EXPECT_EQ(content->anchoredPosition(), Vector2(-120, 0));
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(PointerDispatchTest, HandlersSeePointerIdsAndPositions) {
    engine::Canvas* canvas = MakeCanvas();
    auto* trigger =
        MakeImage(canvas->transform(), "pad", {}, {400, 400})->gameObject()->AddComponent<engine::EventTrigger>();
    // Handlers are given a reference to the event data, so copies are stored to keep the values as
    // they were at the time of the call.
    std::vector<engine::PointerEventData> downs, drags, ups;
    trigger->AddListener(engine::EventTriggerType::PointerDown,
                         [&](engine::PointerEventData& d) { downs.push_back(d); });
    trigger->AddListener(engine::EventTriggerType::Drag, [&](engine::PointerEventData& d) { drags.push_back(d); });
    trigger->AddListener(engine::EventTriggerType::PointerUp, [&](engine::PointerEventData& d) { ups.push_back(d); });

    // 40 pixels in 2 steps make two Drag events with a delta of 20 each, while pressPosition stays
    // where the drag began.
    MouseDrag(kCentre, kCentre + Vector2(40, 0), 2);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].pointerId, engine::PointerEventData::kMousePointerId);
    EXPECT_EQ(downs[0].position, kCentre);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].position, kCentre + Vector2(40, 0));
    EXPECT_EQ(drags[1].delta, Vector2(20, 0));
    EXPECT_EQ(drags[1].pressPosition, kCentre);
    ASSERT_EQ(ups.size(), 1u);

    UiTouches fingers;
    // The finger's id is used as the pointer id. Its move from 50 below the centre line up to it
    // gives the third drag a delta of (0, 50).
    fingers.Begin(7, kCentre + Vector2(-50, -50));
    fingers.Step();
    fingers.Move(7, kCentre + Vector2(-50, 0));
    fingers.Step();
    fingers.End(7);
    fingers.Step();
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[1].pointerId, 7);
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[2].delta, Vector2(0, 50));
    EXPECT_EQ(ups.size(), 2u);
    // Once the finger has ended, its pointer is dropped; the mouse's events above don't bring it
    // back.
    EXPECT_EQ(engine::EventSystem::current()->pointer(7), nullptr);
}

TEST_F(PointerDispatchTest, EachTouchIsItsOwnPointer) {
    engine::Canvas* canvas = MakeCanvas();
    int gas = 0, brake = 0;
    CountingButton(canvas->transform(), "gas", gas, {300, 0});
    Button* brakeButton = CountingButton(canvas->transform(), "brake", brake, {-300, 0});

    UiTouches fingers;
    fingers.Begin(0, kCentre + Vector2(300, 0));
    fingers.Step();
    fingers.Begin(1, kCentre + Vector2(-300, 0));
    fingers.Step();
    // The second finger's button is pressed while the first finger still holds the other one.
    EXPECT_EQ(brakeButton->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    // Ending finger 0 clicks its own button only; finger 1 is still down.
    fingers.End(0);
    fingers.Step();
    EXPECT_EQ(gas, 1);
    EXPECT_EQ(brake, 0);

    // A finger that vanishes without ending is released where it was, not left pressed.
    engine::Input::SetTouches({});
    runtime.Step();
    // The vanished finger was still over its button, so the release counts as a full click.
    EXPECT_EQ(brake, 1);
    EXPECT_EQ(brakeButton->currentSelectionState(), engine::Selectable::SelectionState::Normal);
}

TEST_F(PointerDispatchTest, MasksClipHits) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* view = MakeRect(canvas->transform(), "view", {}, {200, 200});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    int clicks = 0;
    CountingButton(view, "wide", clicks, {}, {600, 100});

    // X 890 lies on the button, which spans 340 to 940, but outside the mask, which spans 540 to
    // 740. X 690 is within both.
    ClickAt(kCentre + Vector2(250, 0));
    EXPECT_EQ(clicks, 0);
    ClickAt(kCentre + Vector2(50, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatchTest, ClickPathGoesThroughTheDispatch) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* menu = MakeRect(canvas->transform(), "MainMenu", {}, {600, 400});
    int play = 0, popup = 0;
    CountingButton(menu, "Play", play);

    // ClickPath reports whether the widget at the path got the click, not merely whether it was
    // found.
    EXPECT_TRUE(ClickPath("Canvas/MainMenu/Play"));
    EXPECT_EQ(play, 1);

    Button* cover = CountingButton(canvas->transform(), "Popup", popup, {}, {800, 600});
    // The click is really made: the popup on top takes it and counts one, and the result is false
    // because the button named in the path did not get it.
    EXPECT_FALSE(ClickPath("Canvas/MainMenu/Play"));
    EXPECT_EQ(play, 1);
    EXPECT_EQ(popup, 1);

    // With the cover gone, the button is missed for another reason: an inactive parent makes it
    // inactive too, and this is logged.
    cover->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(false);
    EXPECT_FALSE(ClickPath("Canvas/MainMenu/Play"));
    EXPECT_TRUE(runtime.logs().Contains("no active widget at \"Canvas/MainMenu/Play\""));
    EXPECT_EQ(play, 1);
}

TEST_F(PointerDispatchTest, AListenerMayDestroyItsOwnButton) {
    engine::Canvas* canvas = MakeCanvas();
    int later = 0;
    Button* button = MakeButton(canvas->transform(), "close");
    // Destroys the button in the middle of its own click. The captured pointer is dead from then
    // on and nothing here uses it again.
    button->onClick.AddListener([button] { engine::Object::DestroyImmediate(button->gameObject()); });
    // Must still run after the first listener has destroyed the button, so the round of calls
    // can't depend on the button being alive.
    button->onClick.AddListener([&later] { ++later; });

    ClickAt(kCentre);
    EXPECT_EQ(GameObject::Find("close"), nullptr);
    EXPECT_EQ(later, 1);
    // Nothing is left at this place, so the counter stays at 1.
    ClickAt(kCentre);
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace engine_test
