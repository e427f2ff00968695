#include "engine/core/FrameStats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/backend/headless/HeadlessLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine_test {
namespace {

using engine::FrameStats;

constexpr double kMs = 0.001;
constexpr float kDt = 0.02f;

// Every phase costs a known time on a fake clock: the Update 3 ms (23 ms on one frame), a physics step 2 ms,
// the drawing hook 1 ms.
class FrameStatsTest : public CoreFixture {
protected:
    static constexpr int kSlowFrame = 7;

    void SetUp() override {
        CoreFixture::SetUp();
        runtime.dt = kDt;
        runtime.RegisterScene("costs", [this] {
            Recorder* logic = engine::GameObject::Create("Logic")->AddComponent<Recorder>();
            logic->frames = false;
            logic->onUpdate = [this](Recorder&) { now += (++updates == kSlowFrame ? 23.0 : 3.0) * kMs; };
        });
        ASSERT_TRUE(runtime.LoadScene("costs"));
        engine::RuntimeHooks& hooks = runtime.runtime().hooks;
        hooks.fixedStep.Add([this](float) {
            now += 2.0 * kMs;
            ++steps;
        });
        hooks.gui.Add([this] { now += 1.0 * kMs; });
    }

    FrameStats& Stats() {
        FrameStats& stats = runtime.runtime().Service<FrameStats>();
        stats.SetClock([this] { return now; });
        return stats;
    }

    double now = 0.0;
    int updates = 0;
    int steps = 0;
};

TEST_F(FrameStatsTest, SplitsTheHeadlessLoopsFramesIntoLogicPhysicsAndDrawing) {
    FrameStats& stats = Stats();
    constexpr int kFrames = 40;
    ASSERT_EQ(engine::HeadlessLoop::Run(runtime.runtime(), kFrames * kDt, kDt), kFrames);

    ASSERT_EQ(steps, kFrames);  // a frame of exactly one fixed step

    const FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.frames, kFrames);
    EXPECT_NEAR(s.physicsMs, 2.0, 1e-6);
    EXPECT_NEAR(s.drawingMs, 1.0, 1e-6);
    EXPECT_NEAR(s.logicMs, (3.0 * kFrames + 20.0) / kFrames, 1e-6);
    // One slow frame among forty moves neither the median nor the 95th percentile.
    EXPECT_NEAR(s.medianMs, 6.0, 1e-3);
    EXPECT_NEAR(s.p95Ms, 6.0, 1e-3);
    EXPECT_NEAR(s.worstMs, 26.0, 1e-3);
    // The phases are means: they add up to the mean frame, which the slow frame lifts above the median.
    EXPECT_NEAR(s.meanMs, 6.5, 1e-6);
    EXPECT_NEAR(s.logicMs + s.physicsMs + s.drawingMs, s.meanMs, 1e-6);
}

TEST_F(FrameStatsTest, CountsOnlyTimedFramesAndReportsInOneLine) {
    FrameStats& stats = Stats();
    EXPECT_EQ(stats.Summarize().frames, 0);
    EXPECT_EQ(stats.Report(),
              "Frame stats: 0 frames; frame time median 0.000 ms, p95 0.000 ms, worst 0.000 ms, mean 0.000 ms; mean "
              "per frame: game logic 0.000 ms, physics 0.000 ms, drawing 0.000 ms");
    // Frames run outside BeginFrame and EndFrame (a test's own stepping) are not the run's.
    runtime.Step(3);
    EXPECT_EQ(stats.Summarize().frames, 0);
    EXPECT_EQ(stats.Summarize().drawingMs, 0.0);

    steps = 0;
    stats.BeginFrame();
    runtime.Step();
    ASSERT_EQ(steps, 1);
    stats.AddDrawing(4.0 * kMs);  // the backend's own drawing and buffer swap
    now += 4.0 * kMs;
    stats.EndFrame();
    const FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.frames, 1);
    EXPECT_NEAR(s.drawingMs, 5.0, 1e-6);
    EXPECT_NEAR(s.logicMs, 3.0, 1e-6);
    EXPECT_EQ(stats.Report().rfind("Frame stats: 1 frames; ", 0), 0u) << stats.Report();
}

// Beyond 35,791,394 s at 60 frames a second the frames no longer fit an int; the run must not come out empty.
TEST(HeadlessLoopTest, CountsTheFramesOfALongRunWithoutOverflow) {
    constexpr float kDay = 86400.0f;
    EXPECT_EQ(engine::HeadlessLoop::FrameCount(kDay, 0.5f), 172800);
    EXPECT_EQ(engine::HeadlessLoop::FrameCount(0.05f, 0.02f), 3);
    EXPECT_EQ(engine::HeadlessLoop::FrameCount(0.0f, 0.02f), 0);
    EXPECT_EQ(engine::HeadlessLoop::FrameCount(1.0f, 0.0f), 0);
    const std::int64_t frames = engine::HeadlessLoop::FrameCount(35791395.0f, engine::HeadlessLoop::kDefaultDt);
    EXPECT_GT(frames, std::int64_t{std::numeric_limits<int>::max()});
}

// A headless frame costs microseconds; the report still tells them apart from nothing.
TEST_F(FrameStatsTest, ReportsMicrosecondFramesAsMoreThanNothing) {
    FrameStats& stats = Stats();
    stats.BeginFrame();
    now += 0.009 * kMs;
    stats.EndFrame();
    EXPECT_NE(stats.Report().find("median 0.009 ms"), std::string::npos) << stats.Report();
}

}  // namespace
}  // namespace engine_test
