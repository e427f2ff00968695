/*
 * Drives the immediate-mode GUI through a headless runtime: a test puts its drawing code in a
 * panel's OnGUI, steps a frame, and then checks the records of that pass or the counters its
 * lambda captured. Presses are injected between steps, either by a control's text or as mouse
 * state, so their effect shows only after the next step. The resolution is static state that
 * outlives a test, which is why the fixture sets it on the way in and out.
 */
#include "engine/gui/Gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/gui/GuiSkin.h"
#include "engine/input/Input.h"
#include "engine/math/Matrix4x4.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::Gui;
using engine::GuiCallType;
using engine::Rect;

// Runs the test's drawing code in its OnGUI.
class GuiPanel : public engine::Behaviour {
public:
    // Empty until a test sets it, and calling an empty std::function throws, hence the check in
    // OnGUI. The lambdas capture test locals by reference, so no frame may run once those locals
    // are gone.
    std::function<void()> draw;

protected:
    void OnGUI() override {
        if (draw) draw();
    }
};

class GuiTest : public HeadlessFixture {
protected:
    GuiTest() { engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
    ~GuiTest() override {
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    // Initialised after the HeadlessFixture base and before the constructor body, so the panel
    // exists before the resolution is set.
    GuiPanel* panel = engine::GameObject::Create("panel")->AddComponent<GuiPanel>();

    // The GUI's top-left based point as the mouse's bottom-left based position.
    static void MouseAtGuiPoint(float x, float y) {
        // Only y flips: a GUI point 30 below the top lies at height - 30 from the bottom. The
        // height is read at the call, so a change of resolution has to come first.
        engine::Input::SetMousePosition({x, static_cast<float>(engine::Screen::height()) - y});
    }
};

TEST_F(GuiTest, EveryCallOfAPassIsRecorded) {
    auto skin = std::make_shared<engine::GuiSkin>();
    engine::GuiStyle help("helptext");
    help.fontSize = 11;
    help.normal.textColor = engine::Color::yellow;
    skin->customStyles.push_back(help);
    int frame = 0;
    panel->draw = [&] {
        ++frame;
        Gui::skin = skin;
        Gui::Box(Rect(8, 230, 325, 125), "Speed - Acceleration");
        // Tints the calls after it, not the Box already recorded; the label's record is therefore
        // red.
        Gui::color = engine::Color::red;
        Gui::Label(Rect(16, 258, 340, 200), "42 km/h", skin->GetStyle("helptext"));
        // Drawn in the first pass only, which gives four records there and three in the next.
        if (frame == 1) Gui::Button(Rect(0, 0, 50, 20), "once");
        Gui::DrawTexture(Rect(450, 8, 160, 64), nullptr);
    };
    runtime.Step();

    const auto& drawn = Gui::records();
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].type, GuiCallType::Box);
    EXPECT_EQ(drawn[0].rect, Rect(8, 230, 325, 125));
    EXPECT_EQ(drawn[0].style.name, "box");
    EXPECT_EQ(drawn[1].text, "42 km/h");
    EXPECT_EQ(drawn[1].style.fontSize, 11);
    EXPECT_EQ(drawn[1].style.normal.textColor, engine::Color::yellow);
    EXPECT_EQ(drawn[1].color, engine::Color::red);
    EXPECT_EQ(drawn[3].type, GuiCallType::DrawTexture);

    runtime.Step();
    EXPECT_EQ(Gui::records().size(), 3u);  // a new pass replaces the old one
    EXPECT_EQ(Gui::FindRecord("once"), nullptr);
    EXPECT_EQ(Gui::FindRecord("Speed - Acceleration")->color, engine::Color::white);  // reset for every pass
}

TEST_F(GuiTest, UnknownStylesFallBackToNone) {
    // An unknown name still gives a usable style and leaves a log line, so the caller gets a
    // reference and needs no null check.
    const engine::GuiStyle& style = Gui::currentSkin().GetStyle("nope");
    EXPECT_EQ(style.name, "none");
    EXPECT_TRUE(runtime.logs().Contains("no style named \"nope\""));
    EXPECT_NE(Gui::currentSkin().FindStyle("button"), nullptr);
}

TEST_F(GuiTest, TheMatrixMovesAndScalesRectangles) {
    panel->draw = [] {
        Gui::matrix = engine::Matrix4x4::TRS({100, 50, 0}, engine::Quaternion::identity, {2, 2, 1});
        Gui::Label(Rect(10, 10, 20, 5), "scaled");
    };
    runtime.Step();
    // x is 10 * 2 + 100 = 120 and y is 10 * 2 + 50 = 70; the size only scales, from 20 x 5 to 40 x
    // 10.
    EXPECT_EQ(Gui::FindRecord("scaled")->rect, Rect(120, 70, 40, 10));
}

TEST_F(GuiTest, APressByTextArrivesInTheNextPassOnce) {
    int repairs = 0;
    bool help = false;
    panel->draw = [&] {
        if (Gui::Button(Rect(0, 0, 100, 20), "Repair")) ++repairs;
        help = Gui::Toggle(Rect(0, 30, 60, 30), help, "H Help");
    };
    runtime.Step();
    // Both presses wait for the next pass, since a control can only answer from inside OnGUI; the
    // count is still 0 before the step.
    Gui::PressButton("Repair");
    Gui::PressButton("H Help");
    EXPECT_EQ(repairs, 0);
    runtime.Step();
    EXPECT_EQ(repairs, 1);
    EXPECT_TRUE(help);
    EXPECT_TRUE(Gui::FindRecord("Repair")->pressed);
    EXPECT_TRUE(Gui::lastPressesTaken());
    runtime.Step();
    EXPECT_EQ(repairs, 1);
    EXPECT_TRUE(help);

    Gui::PressButton("Nothing here");
    runtime.Step();
    EXPECT_FALSE(Gui::lastPressesTaken());
    EXPECT_TRUE(runtime.logs().Contains("no button \"Nothing here\""));
}

TEST_F(GuiTest, AMouseClickNeedsPressAndReleaseInsideTheFirstControlThere) {
    int first = 0, second = 0;
    bool alwaysOn = true;
    panel->draw = [&] {
        if (Gui::Button(Rect(10, 10, 100, 40), "first")) ++first;
        if (Gui::Button(Rect(50, 20, 100, 40), "second")) ++second;  // overlaps the first
        alwaysOn = Gui::Toggle(Rect(10, 100, 50, 18), true, "car >");
    };
    // (60, 30) lies in both buttons, as the first spans x 10 to 110 and the second 50 to 150. The
    // one drawn first takes the click.
    MouseAtGuiPoint(60, 30);
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    EXPECT_EQ(first, 0);  // not on the press
    engine::Input::SetMouseButton(0, false);
    runtime.Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Pressed outside and released over the button: the release alone must not count.
    MouseAtGuiPoint(300, 300);
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    MouseAtGuiPoint(60, 30);
    engine::Input::SetMouseButton(0, false);
    runtime.Step();
    EXPECT_EQ(first, 1);

    MouseAtGuiPoint(20, 105);
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    engine::Input::SetMouseButton(0, false);
    runtime.Step();
    EXPECT_FALSE(alwaysOn);  // the click turns an always-on toggle off for that pass
    runtime.Step();
    EXPECT_TRUE(alwaysOn);
}

TEST_F(GuiTest, DisabledControlsTakeNoClicks) {
    int presses = 0;
    panel->draw = [&] {
        Gui::enabled = false;
        if (Gui::Button(Rect(0, 0, 100, 20), "Repair")) ++presses;
    };
    runtime.Step();
    Gui::PressButton("Repair");
    runtime.Step();
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(Gui::FindRecord("Repair")->enabled);
}

}  // namespace
}  // namespace engine_test
