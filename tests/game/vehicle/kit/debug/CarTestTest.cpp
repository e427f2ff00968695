/*
 * Checks the driving harness of the kit demo: its speed and acceleration readout, the slide
 * recording, the file it writes, and its keys. A recording is a flat list of floats in groups of
 * three, slip first and deceleration second. It starts from a key or a call and ends in
 * StopRecording, which trims the ends and, with WriteFile set, writes the file. Some tests drive
 * the car to fill the list, while others put samples straight into the harness so that the
 * expected result is known beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/kit/CarWheel.h"
#include "game/vehicle/kit/debug/GUICanvas.h"
#include "tests/game/vehicle/kit/debug/KitDemoFixture.h"
#include "tests/support/engine/DataDirFiles.h"

namespace game_test {
namespace {

using engine::KeyCode;
using engine::Vector3;
namespace fs = std::filesystem;

class CarTestTest : public KitDemoFixture {
protected:
    // A file that is missing or can't be opened gives an empty list rather than an error, so
    // callers that need content check for that themselves.
    static std::vector<std::string> Lines(const fs::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A recording of these samples, stopped: written when the harness writes files.
    static void Record(game::CarTest& harness, std::vector<float> samples) {
        // The samples come in by value and are moved on, so a caller can keep its own list and
        // record from it again.
        harness.m_bRecording = true;
        harness.m_recValues = std::move(samples);
        harness.StopRecording();
    }
};

// Launched from rest at full throttle: every step's speed and acceleration are those of the car's body, and
// the 0–100 km/h and 0–60 mph times follow from the acceleration.
TEST_F(CarTestTest, AScriptedLaunchIsMeasuredAgainstThePhysics) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    game::CarControl& car = Car(0);
    runtime.HoldAxis("Vertical", 1.0f);
    float last = std::fabs(Vector3::Dot(Body(car).velocity(), car.transform()->forward()));
    // Starting with both speeds equal makes the expected acceleration of the first step zero.
    float previous = last;
    for (int i = 0; i < 100; ++i) {
        runtime.Step();
        // The harness measures before the frame's physics step: the speed that step started from.
        EXPECT_NEAR(harness.m_speed, last, 1e-4f) << "step " << i;
        // Both speeds are those before a physics step, one step apart. With a step of 0.02 s,
        // going from 1.0 to 1.1 m/s would be 5 m/s².
        EXPECT_NEAR(harness.m_accel, std::fabs(last - previous) / kStep, 1e-2f) << "step " << i;
        // The old speed has to be handed down before the new one is read, or the difference would
        // always be zero.
        previous = last;
        last = std::fabs(Vector3::Dot(Body(car).velocity(), car.transform()->forward()));
    }
    EXPECT_GT(harness.m_speed, 4.0f);
    ASSERT_GT(harness.m_accel, 0.1f);
    // The two constants are 100 km/h and about 60 mph in m/s. At 5 m/s² the line would read 5.6 s
    // and 5.4 s. The assertion above keeps the divisor away from zero.
    const std::string times = engine::Format::Compose("Accel:{0,4:0.0} s(0-100km/h) {1,4:0.0} s(0-60mph)",
                                                      27.777779f / harness.m_accel, 26.821636f / harness.m_accel);
    EXPECT_NE(harness.m_sDescription.find(times), std::string::npos) << harness.m_sDescription;
    EXPECT_NE(harness.m_sDescription.find(engine::Format::Compose("Speed:{0,6:0.0} km/h", harness.m_speed * 3.6f)),
              std::string::npos);
    EXPECT_NE(harness.m_sDescription.find("Predicted sideways peak: ("), std::string::npos);
}

TEST_F(CarTestTest, StandingStillShowsInfiniteTimes) {
    LoadDemo();
    runtime.Step(20);
    // With no acceleration the division gives infinity, which is printed as a word. It is longer
    // than the field of four, so no padding appears before it.
    EXPECT_NE(Harness()->m_sDescription.find("Infinity s(0-100km/h) Infinity s(0-60mph)"), std::string::npos)
        << Harness()->m_sDescription;
}

// Key 9 throws the car sideways at 20 m/s; the recording runs until the slip settles, and the deceleration at
// slip 1.0 is interpolated between the two samples either side of it.
TEST_F(CarTestTest, TheSlideTestRecordsSlipAgainstDecelerationAndFindsTheValueAtSlipOne) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    harness.WriteFile = true;
    runtime.Step(30);
    runtime.Tap(KeyCode::Alpha9);
    EXPECT_TRUE(harness.m_bRecording);
    // The 600 steps are only an upper bound that keeps the test from running on if the recording
    // never ends.
    ASSERT_TRUE(runtime.StepUntil([&] { return !harness.m_bRecording; }, 600)) << "ends by itself";
    const std::vector<float>& rec = harness.m_recValues;
    // Three floats make one sample, so the limits are 10 and 1000 samples.
    ASSERT_GE(rec.size(), 3u * 10u);
    EXPECT_LE(rec.size(), 3u * 1000u);
    EXPECT_GT(rec.front(), 1.0f) << "starts sliding";
    bool crossed = false;
    for (std::size_t i = 3; i < rec.size(); i += 3) {
        // Neighbouring samples lie three floats apart: slips at i - 3 and i, their decelerations
        // one place after each.
        const float s0 = rec[i - 3], s1 = rec[i], a0 = rec[i - 2], a1 = rec[i + 1];
        if (s0 >= 1.0f && s1 < 1.0f) {
            // Linear interpolation between the two samples: slips 1.2 and 0.8 with decelerations 6
            // and 7 give 7 + 0.2 * (6 - 7) / 0.4 = 6.5. The condition above makes s0 greater than
            // s1, so the divisor is never zero.
            EXPECT_NEAR(harness.m_slip10Value, a1 + (1 - s1) * (a0 - a1) / (s0 - s1), 1e-4f);
            crossed = true;
        }
    }
    EXPECT_TRUE(crossed);
    EXPECT_GT(harness.m_slip10Value, 0.0f);
    // The recording ended within the last frame stepped, so another frame is run before the value
    // is looked for in the text.
    runtime.Step();
    EXPECT_NE(
        harness.m_sDescription.find(engine::Format::Compose("Magic Curve value: {0:0.000} for slope {1:0.}",
                                                            harness.m_slip10Value, Car(0).SidewaysWheelFriction->grip)),
        std::string::npos);

    // The file goes to the game's data directory, not the working directory, and says where.
    const fs::path file = fs::path(engine::Application::persistentDataPath()) / game::CarTest::kFileName;
    EXPECT_EQ(game::CarTest::TelemetryPath(), file.string());
    EXPECT_FALSE(fs::exists(fs::current_path() / game::CarTest::kFileName));
    const std::vector<std::string> lines = Lines(file);
    // Two heading lines come before one line per sample, so 30 floats would give 12 lines.
    ASSERT_EQ(lines.size(), 2 + rec.size() / 3);
    EXPECT_EQ(lines[0], "Total values: " + std::to_string(rec.size() / 3));
    EXPECT_EQ(lines[1], engine::Format::Compose("Slip at 1.0: {0:0.000}", harness.m_slip10Value));
    EXPECT_EQ(lines[2], engine::Format::Compose("{0:0.000}\t{1:0.000}\t{2:0.000}", rec[0], rec[1], rec[2]));
    EXPECT_TRUE(runtime.logs().Contains(file.string(), engine::LogLevel::Info));
}

TEST_F(CarTestTest, AFailedWriteIsReportedInTheLog) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    harness.WriteFile = true;
    // A folder where the file should go: it cannot be opened for writing.
    fs::create_directories(game::CarTest::TelemetryPath());
    harness.m_bRecording = true;
    harness.m_recValues = {2.0f, 5.0f, 2.5f, 0.5f, 6.0f, 12.0f};
    harness.StopRecording();
    EXPECT_TRUE(runtime.logs().Contains("could not write " + game::CarTest::TelemetryPath(), engine::LogLevel::Error));
    // The recording state must be left even when the write fails, or the harness would go on
    // recording.
    EXPECT_FALSE(harness.m_bRecording);
}

TEST_F(CarTestTest, ASecondRecordingReplacesTheFirstFile) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    harness.WriteFile = true;
    // Writes the samples and reads the file straight back, so each call returns what is on disk
    // after that recording.
    const auto record = [&](std::vector<float> values) {
        Record(harness, std::move(values));
        return Lines(game::CarTest::TelemetryPath());
    };
    const std::vector<float> longer = {2.0f, 5.0f, 2.5f, 1.5f, 5.5f, 3.0f, 1.2f, 6.0f, 3.5f, 0.5f, 6.5f, 4.0f};
    const std::vector<float> shorter = {2.0f, 5.0f, 2.5f, 0.5f, 6.0f, 12.0f};
    const std::vector<std::string> alone = record(shorter);
    ASSERT_FALSE(alone.empty());
    EXPECT_GT(record(longer).size(), alone.size());
    // Writing the short recording over the longer one must give the same lines as writing it
    // alone; anything left of the longer file would show up here.
    EXPECT_EQ(record(shorter), alone);
}

// The recording file is written as the game's other files are: never through a link planted at its name, never
// outside the data directory, and never cut short, on a full disk the last complete recording stays.
TEST_F(CarTestTest, TheRecordingFileIsNeverWrittenThroughWhatIsPlantedAtItsName) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    harness.WriteFile = true;
    const fs::path file = game::CarTest::TelemetryPath();
    // This path is a sibling of the data directory, not inside it: a directory named data would
    // give data-outside.
    const fs::path outside = file.parent_path().string() + "-outside";
    for (const engine_test::PlantedCase& c : engine_test::kPlantedCases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, a directory included. A link is removed itself, and
        // its target is not touched.
        fs::remove_all(file);
        engine_test::Plant(c.what, file, outside);
        Record(harness, {2.0f, 5.0f, 2.5f, 0.5f, 6.0f, 12.0f});
        // A directory can't be replaced by the file, so this case expects the logged error and has
        // no file to look at.
        if (c.what == engine_test::Planted::Directory) {
            EXPECT_TRUE(runtime.logs().Contains("could not write " + file.string(), engine::LogLevel::Error));
            continue;
        }
        // The status is taken without following links, so a link still standing at the name would
        // not pass for a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(Lines(file).size(), 2u);
        if (c.what == engine_test::Planted::Link) {
            // The text planted in the link's target is unchanged, so the recording did not go
            // through the link.
            EXPECT_EQ(engine_test::ReadBytes(outside), "not the game's");
        } else {
            EXPECT_FALSE(fs::exists(outside)) << "nothing made outside the data directory";
        }
    }
    fs::remove(outside);
}

TEST_F(CarTestTest, AFullDiskKeepsTheLastCompleteRecording) {
    // The small disk has to be in place over the prefs directory before the demo loads and
    // anything is written there.
    engine_test::ScopedSmallDisk disk(runtime.prefsDir(), 64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a small disk";
    LoadDemo();
    game::CarTest& harness = *Harness();
    harness.WriteFile = true;
    std::vector<float> samples;
    // The slips run from 2.00 to 4.99, so trimming removes none of them. At 18 bytes a line the
    // 300 samples come to about 5400 bytes, above the 4096 asserted below.
    for (int i = 0; i < 300; ++i) samples.insert(samples.end(), {2.0f + i * 0.01f, 5.0f, 2.5f});
    Record(harness, samples);
    const std::string complete = engine_test::ReadBytes(game::CarTest::TelemetryPath());
    ASSERT_GT(complete.size(), 4096u);
    // Filling comes after the first recording is complete, so there is a good file that the next
    // write could damage.
    disk.Fill();
    samples.insert(samples.end(), samples.begin(), samples.end());
    Record(harness, samples);
    EXPECT_TRUE(runtime.logs().Contains("could not write", engine::LogLevel::Error));
    EXPECT_EQ(engine_test::ReadBytes(game::CarTest::TelemetryPath()), complete);
}

TEST_F(CarTestTest, StoppingDropsUnusableSamplesAtTheEndsOnly) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    struct Case {
        const char* name;
        std::vector<float> slips;
        std::vector<float> kept;
    };
    // The cases place the limits: 0.01 and 21 are dropped, 0.8 and 19 are kept. In the first,
    // 0.005 and 25 go from the front and 0.01 and 30 from the back, while 0.001 stays because a
    // usable sample stands on either side.
    const Case cases[] = {
        {"too small and too large at the ends",
         {0.005f, 25.0f, 3.0f, 0.001f, 2.0f, 30.0f, 0.01f},
         {3.0f, 0.001f, 2.0f}},
        {"nothing usable", {0.0f, 0.01f, 21.0f}, {}},
        {"all usable", {19.0f, 1.2f, 0.8f}, {19.0f, 1.2f, 0.8f}},
    };
    for (const Case& c : cases) {
        harness.m_recValues.clear();
        // Each slip gets the fillers 1 and 2, so trimming that cut a sample apart would show a
        // filler where a slip is expected.
        for (float s : c.slips) harness.m_recValues.insert(harness.m_recValues.end(), {s, 1.0f, 2.0f});
        harness.m_bRecording = true;
        harness.StopRecording();
        std::vector<float> kept;
        for (std::size_t i = 0; i < harness.m_recValues.size(); i += 3) kept.push_back(harness.m_recValues[i]);
        EXPECT_EQ(kept, c.kept) << c.name;
    }
    harness.StopRecording();
    EXPECT_FALSE(harness.m_bRecording) << "stopping twice is harmless";
}

TEST_F(CarTestTest, SwitchingCarsEndsTheRecordingAndReleasesServiceMode) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    harness.ServiceMode = true;
    harness.FreezeRotation = true;
    // The flags are set on the harness only; stepping is what carries them to the car, its wheels,
    // its settings and its body.
    runtime.Step(2);
    game::CarControl& first = Car(0);
    EXPECT_TRUE(first.serviceMode);
    EXPECT_TRUE(first.WheelRL->serviceMode);
    EXPECT_TRUE(Settings(first).serviceMode);
    EXPECT_TRUE(Body(first).freezeRotation());
    harness.StartRecording();
    runtime.Tap(KeyCode::PageDown);
    EXPECT_FALSE(harness.m_bRecording);
    EXPECT_FALSE(first.serviceMode);
    EXPECT_FALSE(first.WheelRL->serviceMode);
    EXPECT_FALSE(Body(first).freezeRotation());
    EXPECT_EQ(harness.m_Car.get(), &Car(1));
    // ServiceMode is still set on the harness, so the newly selected car takes it over while the
    // first one is released.
    EXPECT_TRUE(Car(1).serviceMode);
}

TEST_F(CarTestTest, KeysResetTheCarTuneItsMaximaAndShowTheGraph) {
    LoadDemo();
    game::CarTest& harness = *Harness();
    game::CarControl& car = Car(0);
    runtime.HoldAxis("Vertical", 1.0f);
    runtime.StepSeconds(1.5f);
    runtime.ReleaseAxis("Vertical");
    runtime.Tap(KeyCode::Alpha8);
    // Only x and z are compared with the start point; the height is left open.
    EXPECT_NEAR(car.transform()->position().x, harness.StartPoint->position().x, 0.1f);
    EXPECT_NEAR(car.transform()->position().z, harness.StartPoint->position().z, 0.1f);
    EXPECT_LT(Body(car).velocity().magnitude(), 1.0f);
    const float motor = car.motorMax, brake = car.brakeMax;
    for (KeyCode key : {KeyCode::KeypadPlus, KeyCode::KeypadPlus, KeyCode::KeypadMinus, KeyCode::KeypadMultiply,
                        KeyCode::KeypadDivide, KeyCode::KeypadDivide})
        runtime.Tap(key);
    // Each key press moves a maximum by 0.1: up, up, down leaves the motor 0.1 higher, and up,
    // down, down leaves the brake 0.1 lower.
    EXPECT_NEAR(car.motorMax, motor + 0.1f, 1e-4f);
    EXPECT_NEAR(car.brakeMax, brake - 0.1f, 1e-4f);
    runtime.Tap(KeyCode::Alpha7);
    EXPECT_TRUE(harness.m_bShowGraph);
    ASSERT_TRUE(harness.graph());
    EXPECT_EQ(harness.graph()->PixelsWidth(), 512.0f);
    // The canvas is half as high again as the friction peak, which puts the peak at two thirds of
    // its height.
    EXPECT_FLOAT_EQ(harness.graph()->CanvasHeight(), 1.5f * harness.m_sidewaysFrictionPeak.y);
    const engine::GuiRecord* box = engine::Gui::FindRecord("Speed - Acceleration");
    ASSERT_TRUE(box);
    bool drawn = false;
    for (const engine::GuiRecord& r : engine::Gui::records())
        drawn = drawn || (r.type == engine::GuiCallType::DrawTexture && r.rect.x == 450 && r.rect.y == 8);
    EXPECT_TRUE(drawn);
    runtime.Tap(KeyCode::Alpha7);
    EXPECT_FALSE(harness.m_bShowGraph);
}

}  // namespace
}  // namespace game_test
