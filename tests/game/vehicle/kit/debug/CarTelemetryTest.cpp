/*
 * Runs the kit demo scene and checks what the telemetry overlay reports and draws. The tests work
 * it through key taps and held axes and then step the runtime, because the text, the GUI calls and
 * the debug lines come out of the stepped frames. Results are read back from the overlay's own
 * text, the recorded GUI calls, the pixels of its graphs and the debug lines of the render world.
 * The last test builds its own runtimes, outside the fixture, and compares two whole drives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "engine/render/RenderWorld.h"
#include "game/vehicle/kit/CarAntiRollBar.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/debug/GUICanvas.h"
#include "tests/game/vehicle/kit/debug/KitDemoFixture.h"

namespace game_test {
namespace {

using engine::Format;
using engine::KeyCode;
using engine::Vector3;
using game::CarTelemetry;

class CarTelemetryTest : public KitDemoFixture {
protected:
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // Panels and text are recorded in the same list as textures, so the type filter is what leaves
    // only the graphs and other images.
    static std::vector<engine::Rect> TexturesDrawn() {
        std::vector<engine::Rect> rects;
        for (const engine::GuiRecord& r : engine::Gui::records())
            if (r.type == engine::GuiCallType::DrawTexture) rects.push_back(r.rect);
        return rects;
    }
    // Exact float comparison works here because the positions passed in are whole numbers, which a
    // float holds without rounding.
    static bool DrawnAt(const std::vector<engine::Rect>& rects, float x, float y) {
        for (const engine::Rect& r : rects)
            if (r.x == x && r.y == y) return true;
        return false;
    }
};

TEST_F(CarTelemetryTest, EveryFigureOfTheTextIsTheCarsOwn) {
    LoadDemo();
    CarTelemetry& overlay = *Telemetry();
    game::CarControl& car = Car(0);
    runtime.Tap(KeyCode::B);
    runtime.HoldAxis("Vertical", 1.0f);
    runtime.StepSeconds(1.0f);
    // This key takes TC out of the active assists, so the checks below want "ABS ESP " and no "TC
    // " anywhere in the text.
    runtime.Tap(KeyCode::Alpha2);
    // The text of the last physics step, and the car as that step found it: inputs and tuning hold still
    // over a frame, so they match exactly.
    const std::string& text = overlay.m_sDescription;
    for (const char* wheel : {"FL RPM:", "FR RPM:", "RL RPM:", "RR RPM:"}) EXPECT_TRUE(Has(text, wheel)) << wheel;
    game::CarWheel& fl = *car.WheelFL;
    // The expected piece is composed with the full pattern, so padding and rounding are checked
    // along with the value: a slip of 0.5 prints as 0.500 and exactly fills its field of five.
    EXPECT_TRUE(Has(text, Format::Compose("Friction F: [{0,5:0.000}, {1,5:0.000}] S: [{2,5:0.000}, {3,5:0.000}]",
                                          fl.getForwardPeakSlip(), fl.getForwardMaxSlip(), fl.getSidewaysPeakSlip(),
                                          fl.getSidewaysMaxSlip())))
        << text;
    EXPECT_TRUE(Has(text, Format::Compose("Gear: D Accel:{0,5:0.00} Brake:{1,5:0.00} Handbrake:{2,5:0.00}",
                                          car.motorInput, car.brakeInput, car.handbrakeInput)))
        << text;
    EXPECT_TRUE(Has(text, Format::Compose("MotorMax:{0,4:0.0} BrakeMax:{1,4:0.0}", car.motorMax, car.brakeMax)));
    EXPECT_TRUE(Has(text, "ABS ESP ")) << "TC switched off: " << text;
    EXPECT_FALSE(Has(text, "TC "));
    EXPECT_TRUE(Has(text, "StabMode: Auto ("));
    EXPECT_TRUE(Has(text, Format::Compose("Max:{0,6:0.00}\n", car.m_maxRollAngle)));
    // The speed line: the body's forward speed within what one physics step changes.
    const float forward = Vector3::Dot(Body(car).velocity(), car.transform()->forward());
    const std::size_t at = text.find("\nSpeed:");
    ASSERT_NE(at, std::string::npos);
    // Seven characters skip the line break and "Speed:", the next six are the padded number, and
    // stof passes over leading blanks.
    EXPECT_NEAR(std::stof(text.substr(at + 7, 6)), forward, 0.15f);
    engine::WheelHit hit;
    // The contact figures appear for a grounded wheel, so the ground hit is asserted first;
    // without it the next check would say nothing about the overlay.
    ASSERT_TRUE(fl.getWheelCollider()->GetGroundHit(hit));
    EXPECT_TRUE(Has(text, " F:")) << "a wheel on the ground shows its contact";
    runtime.Tap(KeyCode::T);
    runtime.Step(8);
    // The name text is a reference to the overlay's string, not a copy, so it shows what the
    // overlay wrote in the steps after T.
    EXPECT_TRUE(Has(text, "Slow-Motion")) << text;
    // The time scale is set through a static call and does not belong to this test's objects, so
    // it is put back by hand. Only an EXPECT stands between the T key and this line, so a failure
    // there still reaches it.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CarTelemetryTest, OffItComputesAndDrawsNothingWhateverTheCurvesFlag) {
    LoadDemo();
    CarTelemetry& overlay = *Telemetry();
    overlay.Curves = true;
    runtime.Step(3);
    EXPECT_TRUE(overlay.m_sDescription.empty());
    EXPECT_FALSE(engine::Gui::FindRecord("Telemetry (B to hide)"));
    // This is the position of the first graph in the curves view, so nothing drawn there means the
    // flag alone does not bring the graphs up.
    EXPECT_FALSE(DrawnAt(TexturesDrawn(), 460, 4));
}

// Both panels show at once in the demo: the telemetry's text stays inside its panel (a line is as tall as
// the font is large) and the harness's readout panel starts below it.
TEST_F(CarTelemetryTest, ItsPanelAndItsTextLeaveTheHarnessReadoutClear) {
    LoadDemo();
    runtime.Tap(KeyCode::B);
    runtime.Step();
    const engine::GuiRecord* telemetry = engine::Gui::FindRecord("Telemetry (B to hide)");
    const engine::GuiRecord* harness = engine::Gui::FindRecord("Speed - Acceleration");
    ASSERT_TRUE(telemetry && harness);
    EXPECT_FALSE(telemetry->rect.Overlaps(harness->rect));
    const engine::GuiRecord* text = engine::Gui::FindRecord(Telemetry()->m_sDescription);
    ASSERT_TRUE(text);
    ASSERT_GT(text->style.fontSize, 0) << "the window's default size would decide whether it fits";
    // Height is estimated as line breaks times font size: 20 lines at size 10 need 200 pixels
    // below the top of the text.
    const auto lines = static_cast<float>(std::count(text->text.begin(), text->text.end(), '\n'));
    EXPECT_LE(text->rect.y + lines * static_cast<float>(text->style.fontSize), telemetry->rect.yMax());
}

TEST_F(CarTelemetryTest, TheCurvesViewDrawsEveryGraphWhereItBelongs) {
    LoadDemo();
    // Shift+B comes first, while the panel is still hidden. If it toggled the panel as well as the
    // curves, the plain B after it would hide the panel again and the assertion below would fail.
    ShiftTap(runtime, KeyCode::B);
    runtime.Tap(KeyCode::B);
    runtime.Step();
    ASSERT_TRUE(engine::Gui::FindRecord("Telemetry (B to hide)"));
    const auto rects = TexturesDrawn();
    for (const auto& [x, y] : {std::pair{460.0f, 4.0f}, std::pair{636.0f, 4.0f}, std::pair{826.0f, 4.0f},
                               std::pair{812.0f, 74.0f}, std::pair{460.0f, 144.0f}, std::pair{636.0f, 144.0f},
                               std::pair{826.0f, 144.0f}, std::pair{812.0f, 215.0f}, std::pair{460.0f, 74.0f}})
        EXPECT_TRUE(DrawnAt(rects, x, y)) << x << ", " << y;
    // The friction graphs carry the car's curves: green pixels over the black background.
    const auto green = [](const game::GUICanvas& g) {
        // Full green with no red picks out the curves: white and yellow pixels have red in them,
        // and the black background has no green.
        int n = 0;
        for (const engine::Color32& c : g.pixels()) n += c.g == 255 && c.r == 0 ? 1 : 0;
        return n;
    };
    EXPECT_GT(green(*Telemetry()->forwardGraph()), 50);
    EXPECT_GT(green(*Telemetry()->sidewaysGraph()), 50);
    EXPECT_GT(green(*Telemetry()->frontStabGraph()), 20);
}

TEST_F(CarTelemetryTest, ACurveChangeRedrawsTheGraphsOnTheNextFrame) {
    LoadDemo();
    CarTelemetry& overlay = *Telemetry();
    game::CarControl& car = Car(0);
    // Declaring it with auto makes a copy of the pixels; a reference would change along with the
    // redraw and the comparison would always find them equal.
    const auto before = overlay.sidewaysGraph()->pixels();
    car.SidewaysWheelFriction->grip *= 0.5f;
    runtime.Step();
    EXPECT_NE(overlay.sidewaysGraph()->pixels(), before);
    EXPECT_TRUE(CarTelemetry::IsSameCurve(overlay.SavedSidewaysCurve, *car.SidewaysWheelFriction));
    const auto stab = overlay.frontStabGraph()->pixels();
    // The new bias lies on the other side of 0.5, so it differs from the old one by at least 0.3
    // whatever the demo sets: 0.6 becomes 0.2, and 0.5 becomes 0.8.
    car.AntiRollFront->AntiRollBias = car.AntiRollFront->AntiRollBias > 0.5f ? 0.2f : 0.8f;
    runtime.Step();
    EXPECT_NE(overlay.frontStabGraph()->pixels(), stab);
    EXPECT_FLOAT_EQ(overlay.SavedStabBarFront, car.AntiRollFront->AntiRollBias);
}

TEST_F(CarTelemetryTest, GizmosDrawLinesAtEachGroundedWheelsContact) {
    LoadDemo();
    Telemetry()->Gizmos = true;
    Telemetry()->Velocity = true;
    runtime.Step();
    const auto& lines = engine::RenderWorld::Current().debugLines();
    game::CarControl& car = Car(0);
    int atContacts = 0;
    for (game::CarWheel* wheel : {car.WheelFL.get(), car.WheelFR.get(), car.WheelRL.get(), car.WheelRR.get()}) {
        engine::WheelHit hit;
        ASSERT_TRUE(wheel->getWheelCollider()->GetGroundHit(hit));
        // A line counts for a wheel when it starts within 0.1 of that wheel's contact point; where
        // it ends does not matter.
        for (const engine::DebugLine& line : lines) atContacts += (line.start - hit.point).magnitude() < 0.1f ? 1 : 0;
    }
    EXPECT_GE(atContacts, 4 * 4) << "force, forward, sideways and velocity lines at each wheel";
    const Vector3 com = car.CenterOfMass->position();
    int crossing = 0;
    // A line drawn evenly to both sides of the centre of mass has its midpoint there, so comparing
    // midpoints finds the three crossing lines whatever their length or direction.
    for (const engine::DebugLine& line : lines)
        crossing += ((line.start + line.end) * 0.5f - com).magnitude() < 1e-3f ? 1 : 0;
    EXPECT_EQ(crossing, 3);
}

TEST_F(CarTelemetryTest, TheSlipColoursChangeAtOneAndTwo) {
    struct Case {
        float ratio;
        engine::Color color;
    };
    // The yellow is 235/255 and 4/255 written as floats, and the colours are compared exactly.
    const engine::Color green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1};
    // The limits belong to different sides: 1.0 is still green while 2.0 is already red. The
    // negative cases show that the sign is ignored.
    for (const Case& c : {Case{0.0f, green}, Case{1.0f, green}, Case{-1.0f, green}, Case{1.5f, yellow}, Case{2.0f, red},
                          Case{-7.0f, red}})
        EXPECT_EQ(CarTelemetry::GetSlipColor(c.ratio), c.color) << c.ratio;
}

// The overlay only reads: the same drive with and without it ends at the same position, bit for bit.
TEST(CarTelemetryOnlyReads, TheCarsTrajectoryIsTheSameWithAndWithoutTheOverlay) {
    // Each call builds a fresh runtime with the same seed and step length, so the overlay is the
    // only intended difference between the two drives.
    const auto drive = [](bool overlay) {
        engine_test::TestRuntime runtime;
        runtime.Seed(7);
        runtime.dt = 0.02f;
        runtime.AddSetup([] { content::RegisterFrontEndKit(); });
        // An ASSERT can't be used here, since it returns without a value and this lambda returns
        // the path.
        EXPECT_TRUE(runtime.LoadScene(game::scene_names::kKitDemo));
        auto* telemetry = engine::GameObject::Find(content::kitdemo_paths::kController)->GetComponent<CarTelemetry>();
        telemetry->Gizmos = telemetry->Velocity = overlay;
        if (!overlay) telemetry->SetEnabled(false);
        runtime.Step();
        if (overlay) {
            runtime.Tap(KeyCode::B);
            ShiftTap(runtime, KeyCode::B);
        } else {
            // These frames stand in for the two key taps of the other branch. Both runs must have
            // stepped equally often before the throttle goes on, so this count has to follow any
            // change in how many frames the taps take.
            runtime.Step(4);
        }
        std::vector<Vector3> path;
        runtime.HoldAxis("Vertical", 1.0f);
        runtime.HoldAxis("Horizontal", 0.4f);
        auto* car = engine::GameObject::Find(content::kitdemo_paths::kController)
                        ->GetComponent<game::CarMain>()
                        ->getSelectedCar();
        // 150 steps of 0.02 s make three seconds of driving, under throttle and steering together.
        for (int i = 0; i < 150; ++i) {
            runtime.Step();
            path.push_back(car->transform()->position());
        }
        return path;
    };
    const std::vector<Vector3> with = drive(true), without = drive(false);
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t i = 0; i < with.size(); ++i) {
        // Stopping at the first difference names the step where the drives part; later differences
        // would only follow from it.
        ASSERT_EQ(with[i].x, without[i].x) << i;
        ASSERT_EQ(with[i].y, without[i].y) << i;
        ASSERT_EQ(with[i].z, without[i].z) << i;
    }
}

}  // namespace
}  // namespace game_test
