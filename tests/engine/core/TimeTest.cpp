/*
 * Checks how real frame lengths turn into game time and fixed steps. Each test loads a scene with
 * one `StepCounter`, steps the runtime with a chosen `dt`, then compares the `Time` values with
 * what the counter saw inside `FixedUpdate`. Game time is clamped and scaled, while the unscaled
 * clocks follow the raw frame length.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/support/engine/CaseName.h"

namespace engine_test {
namespace {

using engine::Time;

// Keeps the time values of the latest fixed step, which can't be read after the frame because
// `Time` then shows frame values again.
class StepCounter : public engine::Behaviour {
public:
    int steps = 0;
    float deltaSeen = 0.0f;
    float timeSeen = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        deltaSeen = Time::deltaTime();
        timeSeen = Time::time();
    }
};

class TimeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The scene builder sets `counter` when `LoadScene` runs it, so the pointer is valid as
        // soon as `SetUp` returns.
        runtime.RegisterScene("s", [this] { counter = engine::GameObject::Create("c")->AddComponent<StepCounter>(); });
        runtime.LoadScene("s");
    }
    StepCounter* counter = nullptr;
};

using engine_test::PrintTo;

struct ClockCase {
    const char* name;
    float realDt;
    float timeScale;
    int frames;
    float expectedDelta;
    float expectedTime;
    int expectedSteps;
};

class ClockTest : public TimeTest, public ::testing::WithParamInterface<ClockCase> {};

// The unscaled clocks are compared with the raw `realDt`, even in the case where the game's delta
// is clamped.
TEST_P(ClockTest, GameTimeIsClampedScaledRealTimeAndDrivesFixedSteps) {
    const ClockCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    runtime.dt = c.realDt;
    runtime.Step(c.frames);
    EXPECT_NEAR(Time::deltaTime(), c.expectedDelta, 1e-6f);
    EXPECT_NEAR(Time::time(), c.expectedTime, 1e-4f);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    EXPECT_NEAR(Time::unscaledDeltaTime(), c.realDt, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), c.realDt * c.frames, 1e-3f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), c.realDt * c.frames, 1e-3f);
    EXPECT_EQ(Time::frameCount(), c.frames);
}

// With a fixed step of 0.02 s, one second of game time gives 50 steps. In "longFramesClamp" each 1
// s frame counts as only 1/3 s, so three frames make one game second while unscaled time reaches 3
// s. In "nearlyStopped" 600 frames add up to just 1e-5 s, far short of one step.
INSTANTIATE_TEST_SUITE_P(Cases, ClockTest,
                         ::testing::Values(ClockCase{"sixtyHz", 1.0f / 60, 1.0f, 60, 1.0f / 60, 1.0f, 50},
                                           ClockCase{"longFramesClamp", 1.0f, 1.0f, 3, 1.0f / 3, 1.0f, 50},
                                           ClockCase{"halfSpeed", 1.0f / 60, 0.5f, 120, 1.0f / 120, 1.0f, 50},
                                           ClockCase{"paused", 1.0f / 60, 0.0f, 30, 0.0f, 0.0f, 0},
                                           ClockCase{"nearlyStopped", 1.0f / 60, 1e-6f, 600, 1.0f / 60 * 1e-6f, 1e-5f,
                                                     0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Six frames of 1/60 s make 0.1 s, or ten steps of 0.01 s. `deltaTime` is switched to the fixed
// step only during `FixedUpdate` and is back at 1/60 afterwards.
TEST_F(TimeTest, InsideFixedUpdateDeltaTimeIsTheFixedStep) {
    Time::SetFixedDeltaTime(0.01f);
    runtime.Step(6);
    EXPECT_EQ(counter->steps, 10);
    EXPECT_FLOAT_EQ(counter->deltaSeen, 0.01f);
    EXPECT_NEAR(counter->timeSeen, 0.1f, 1e-5f);
    EXPECT_NEAR(Time::fixedTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60, 1e-6f);
}

// Three frames make 0.05 s: two steps of 0.02 s, with 0.01 s carried over. The hook's last call
// sees a count of 2; had it run before `FixedUpdate`, it would have seen 1.
TEST_F(TimeTest, FixedStepHookRunsAfterFixedUpdateWithTheStep) {
    std::vector<float> hookDts;
    int stepsSeenByHook = -1;
    runtime.runtime().hooks.fixedStep.Add([&](float dt) {
        hookDts.push_back(dt);
        stepsSeenByHook = counter->steps;
    });
    runtime.Step(3);
    EXPECT_EQ(hookDts, (std::vector<float>{0.02f, 0.02f}));
    EXPECT_EQ(stepsSeenByHook, 2);
}

// A refused value leaves the old setting in place. A negative frame length passed straight to
// `Frame` counts as zero, so time can't run backwards.
TEST_F(TimeTest, InvalidSettingsAreRefusedWithAWarning) {
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 2u);
    runtime.runtime().Frame(-5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(TimeTest, AnInjectedRealClockDrivesRealtimeSinceStartup) {
    runtime.Step(6);
    double now = 100.0;
    // The injected clock's own reading of 100 must not show: only its advance since this call is
    // added to the 0.1 s already counted.
    Time::SetRealClock([&now] { return now; });
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1f, 1e-5f);  // continues from where the frame clock was
    now += 2.5;
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.6f, 1e-5f);
}

}  // namespace
}  // namespace engine_test
