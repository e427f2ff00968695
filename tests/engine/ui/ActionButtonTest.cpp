/*
 * Presses an on-screen button by mouse, by finger and together with its key, and checks whether
 * the action it stands for is held. The reader notes one value per frame in seen, so a test's list
 * of booleans is a frame-by-frame trace of the steps it made.
 */
#include "engine/ui/ActionButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/ActionReader.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine_test {
namespace {

using engine::InputActions;
using engine::KeyCode;
using engine::Vector2;
using ::testing::ElementsAre;

constexpr const char* kGas = "Gas";
const Vector2 kCentre(640, 360);
const Vector2 kAside(640, 100);

// A GAS button in the middle of the screen, bound with W to one action, and a reader that notes the action's
// state in every frame.
class ActionButtonTest : public UiFixture {
protected:
    // The button and the W key feed the same action, so it can be held by either of them.
    ActionButtonTest() {
        engine::Image* face = MakeImage(MakeCanvas()->transform(), "Gas");
        button = face->gameObject()->AddComponent<engine::ActionButton>();
        button->action = kGas;
        InputActions::Bind(kGas, {KeyCode::W});
        reader.Start([this] { seen.push_back(InputActions::Held(kGas)); });
    }

    // Runs exactly one frame, so one call adds one entry to seen.
    void Mouse(Vector2 position, bool down) {
        engine::Input::SetMousePosition(position);
        engine::Input::SetMouseButton(0, down);
        runtime.Step();
    }

    engine::ActionButton* button = nullptr;
    engine::ActionReader reader;
    std::vector<bool> seen;
};

TEST_F(ActionButtonTest, APointerHoldsTheActionFromTheFrameOfItsPressToItsRelease) {
    // The first entry must already be true: the press has to reach the action before the reader
    // looks in the same frame.
    Mouse(kCentre, true);
    Mouse(kAside, true);  // dragged off, still pressed
    Mouse(kAside, false);
    Mouse(kCentre, false);
    EXPECT_THAT(seen, ElementsAre(true, true, false, false));
    EXPECT_FALSE(button->pressed());

    // A press beside the button holds nothing.
    seen.clear();
    Mouse(kAside, true);
    Mouse(kAside, false);
    EXPECT_THAT(seen, ElementsAre(false, false));
}

TEST_F(ActionButtonTest, TheButtonAndItsKeyHoldTheActionTogetherUntilBothLetGo) {
    Mouse(kCentre, true);
    runtime.Press(KeyCode::W);
    runtime.Step();
    // The mouse lets go while W is still down, so the third entry stays true; the fourth turns
    // false with the key.
    Mouse(kCentre, false);
    runtime.Release(KeyCode::W);
    runtime.Step();
    EXPECT_THAT(seen, ElementsAre(true, true, true, false));
}

TEST_F(ActionButtonTest, TwoFingersHoldItUntilBothHaveLetGo) {
    UiTouches fingers;
    fingers.Begin(0, kCentre);
    fingers.Step();
    fingers.Begin(1, kCentre + Vector2(20, 0));
    fingers.Step();
    // Finger 1 still rests on the button, so lifting finger 0 must not end the hold. A plain
    // pressed flag cleared on the first release would fail here.
    fingers.End(0);
    fingers.Step();
    fingers.End(1);
    fingers.Step();
    EXPECT_THAT(seen, ElementsAre(true, true, true, false));
}

TEST_F(ActionButtonTest, AButtonHiddenWhilePressedLetsGo) {
    Mouse(kCentre, true);
    // The mouse stays down, so the hold has to end through the hiding and not through a release.
    button->gameObject()->SetActive(false);
    runtime.Step();
    EXPECT_THAT(seen, ElementsAre(true, false));
    EXPECT_FALSE(button->pressed());
    button->gameObject()->SetActive(true);
    // The mouse is up again before the first frame in which the button is back, so nothing presses
    // it anew.
    Mouse(kCentre, false);
    EXPECT_FALSE(InputActions::Held(kGas));
}

}  // namespace
}  // namespace engine_test
