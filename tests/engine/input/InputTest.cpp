/*
 * Checks how injected keys, mouse state, touches and axis values become what a game reads through
 * Input. Keys and mouse changes are injected first and sampled by the next step; edges, scroll and
 * mouse movement then last one frame, while held keys and injected axes stay until changed.
 * Touches and the release of an injected axis are read back without a step. The keyboard axis
 * cases share one parameterised test and depend on the fixture's fixed frame time.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "tests/support/engine/CaseName.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::Input;
using engine::KeyCode;

class InputTest : public HeadlessFixture {
protected:
    void SetUp() override {
        // The axes move at 3 a second, so 0.1 s gives 0.3. Another dt would change the expected
        // values of the axis tests.
        runtime.dt = 0.1f;  // the keyboard axes move 0.3 a frame
        runtime.RegisterScene("s", [] {});
        runtime.LoadScene("s");
    }
};

using engine_test::PrintTo;

struct AxisCase {
    // Becomes the suffix of the test's name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    // An empty list leaves RightArrow held from the start of the test.
    std::vector<std::pair<KeyCode, bool>> keys;  // applied before the frames
    int frames;
    float expected;
    float expectedRaw;
};

class KeyboardAxisTest : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

// Each case starts from a value of +0.6 (two frames of Right held).
TEST_P(KeyboardAxisTest, SmoothsTowardTheHeldDirection) {
    const AxisCase& c = GetParam();
    runtime.Press(KeyCode::RightArrow);
    runtime.Step(2);
    // Every expected value is counted from 0.6, so a wrong start ends the test here.
    ASSERT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
    for (const auto& [key, pressed] : c.keys) Input::SetKey(key, pressed);
    runtime.Step(c.frames);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.expected, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.expectedRaw);
}

// From 0.6: holding one more frame gives 0.9, and five would give 2.1 but stop at 1. Letting go
// falls to 0.3, and after three frames rests at 0 instead of passing it. Reversal drops to 0 first
// and then moves to -0.3; without the snap it would be 0.3. Opposite keys cancel to a raw 0, so
// the value falls as if both were up. Swapping RightArrow for D keeps the direction and goes on to
// 0.9.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardAxisTest,
    ::testing::Values(AxisCase{"keepHolding", {}, 1, 0.9f, 1.0f}, AxisCase{"reachesOne", {}, 5, 1.0f, 1.0f},
                      AxisCase{"gravityBack", {{KeyCode::RightArrow, false}}, 1, 0.3f, 0.0f},
                      AxisCase{"gravityStopsAtZero", {{KeyCode::RightArrow, false}}, 3, 0.0f, 0.0f},
                      AxisCase{"snapsOnReversal", {{KeyCode::RightArrow, false}, {KeyCode::A, true}}, 1, -0.3f, -1.0f},
                      AxisCase{"bothCancel", {{KeyCode::LeftArrow, true}}, 1, 0.3f, 0.0f},
                      AxisCase{"alternateKey", {{KeyCode::RightArrow, false}, {KeyCode::D, true}}, 1, 0.9f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, KeyEdgesLastOneFrameAndATapBetweenFramesShowsBoth) {
    runtime.Press(KeyCode::Space);
    runtime.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::anyKey());
    runtime.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetButton("Jump"));
    runtime.Release(KeyCode::Space);
    runtime.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    runtime.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // Down and up before any frame samples it: both edges must show in the next frame, although
    // the key is no longer held. Otherwise a quick tap would be lost.
    runtime.Press(KeyCode::Escape);
    runtime.Release(KeyCode::Escape);
    runtime.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
}

// A frame's sample looks only at the keys set since the last one and at the last frame's edges.
TEST_F(InputTest, EdgesOfSeveralKeysChangedBetweenFramesShowOnceAndThenClear) {
    // A is pressed once, while B goes down, up and down again. Both end up held with a down edge,
    // but only B has an up edge too.
    runtime.Press(KeyCode::A);
    runtime.Press(KeyCode::B);
    runtime.Release(KeyCode::B);
    runtime.Press(KeyCode::B);
    runtime.Step();
    for (KeyCode key : {KeyCode::A, KeyCode::B}) {
        EXPECT_TRUE(Input::GetKeyDown(key));
        EXPECT_TRUE(Input::GetKey(key));
    }
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));

    runtime.Release(KeyCode::A);
    runtime.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    // B did not change in this gap, yet its edges from the last frame must still be cleared.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
    EXPECT_TRUE(Input::GetKey(KeyCode::B));

    runtime.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::B));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, InjectedAxesHoldUntilCleared) {
    runtime.HoldAxis("Vertical", 0.25f);
    runtime.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.25f);
    runtime.ReleaseAxis("Vertical");
    // No step in between: the axis drops to 0 at once rather than gliding back like a keyboard
    // axis.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, MouseButtonsPositionScrollAndMovement) {
    Input::SetMousePosition({100, 50});
    Input::SetMouseButton(0, true);
    Input::SetScroll({0, 2});
    Input::SetMouseDelta({4, -3});
    runtime.Step();
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100, 50, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2(0, 2));
    // Scroll and movement are scaled by 0.1: 2 becomes 0.2, 4 becomes 0.4 and -3 becomes -0.3. The
    // raw reading is scaled as well.
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-6f);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 0.4f, 1e-6f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), -0.3f, 1e-6f);
    runtime.Step();  // movement and scroll are per frame
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2(0, 0));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, TouchesAreReadAsInjected) {
    Input::SetTouches({{3, {10, 20}, {1, 0}, engine::TouchPhase::Moved, 1}});
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    // An index past the last touch gives a default one, with finger 0, and a warning.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_TRUE(runtime.logs().Contains("GetTouch", engine::LogLevel::Warning));
}

TEST_F(InputTest, UnknownAxesReadZeroAndWarnOnce) {
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Throttle"));
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 1u);

    engine::InputAxis throttle;
    throttle.name = "Throttle";
    throttle.positive = KeyCode::T;
    // Defining the axis works even after its name was looked up in vain. Only the name and key are
    // set, so the 0.3 below comes from the default rate over 0.1 s.
    Input::DefineAxis(throttle);
    runtime.Press(KeyCode::T);
    runtime.Step();
    EXPECT_NEAR(Input::GetAxis("Throttle"), 0.3f, 1e-5f);
}

TEST_F(InputTest, ARestartStartsWithNothingHeld) {
    runtime.Press(KeyCode::W);
    runtime.Step();
    // The test never releases W, so only the restart can clear it.
    runtime.Restart(false);
    runtime.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

}  // namespace
}  // namespace engine_test
