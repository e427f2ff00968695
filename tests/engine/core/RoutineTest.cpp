/*
 * Checks when routines resume, how they nest and what stops them, by comparing an ordered log with
 * the expected calls. The fixture puts one Runner into a scene; its routines write a note after
 * their waits, next to the lifecycle calls that Recorder logs. A test starts a routine, steps the
 * runtime by whole frames and takes the log, which empties it, so each comparison covers only what
 * happened since the last one. The order of entries within a frame is thus part of what is
 * checked.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/support/engine/CaseName.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Routine;
using engine::Time;
using engine::Wait;
using Calls = std::vector<std::string>;

// Runs routines that note their progress in the shared log (Update/LateUpdate noted too, to place resumptions).
class Runner : public Recorder {
public:
    Routine Seconds(float s) {
        co_await Wait::Seconds(s);
        Note("seconds");
    }
    Routine Realtime(float s) {
        co_await Wait::SecondsRealtime(s);
        Note("realtime");
    }
    Routine Frames() {
        Note("begin");
        co_await Wait::NextFrame();
        Note("next");
        co_await Wait::EndOfFrame();
        Note("end");
    }
    Routine Fixed() {
        co_await Wait::FixedUpdate();
        Note("fixed");
    }
    Routine UntilFlag() {
        co_await Wait::Until([this] { return flag; });
        Note("until");
    }
    Routine Child() {
        Note("child-begin");
        co_await Wait::NextFrame();
        Note("child-end");
    }
    Routine Parent() {
        Note("parent-begin");
        co_await Child();
        Note("parent-after-child");
        co_await Child();
        Note("parent-end");
    }
    Routine Forever() {
        for (;;) {
            co_await Wait::NextFrame();
            Note("tick");
        }
    }
    // Destroying the object does not cut the body short: it runs on to its next wait and is never
    // resumed from there. The note in between uses no member of the runner, so it works after the
    // destruction.
    Routine DestroyOwnObject() {
        co_await Wait::NextFrame();
        engine::Object::DestroyImmediate(gameObject());
        Note("after-destroy");
        co_await Wait::NextFrame();
        Note("never");
    }
    Routine Throws() {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }
    bool flag = false;

    // Hides the Note of Recorder, which is private there. The fixed "run" is the name of the
    // object made in SetUp, so both kinds of entries carry the same prefix. CallLog::current must
    // be set.
    void Note(const char* what) { CallLog::current->Add("run", what); }
};

class RoutineTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        runtime.RegisterScene("s", [this] {
            runner = GameObject::Create("run")->AddComponent<Runner>();
            // Update and LateUpdate stay out of the log unless a test calls WatchFrames.
            runner->frames = false;
        });
        runtime.LoadScene("s");
        // The first frame and the taking of the log get the start-up calls out of the way, so
        // tests begin with an empty log.
        runtime.Step();
        log.Take();
    }
    void WatchFrames() { runner->frames = true; }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, NextFrameResumesAfterNextUpdateAndEndOfFrameAfterLateUpdate) {
    WatchFrames();
    runner->StartRoutine(runner->Frames());
    // No frame has run yet: StartRoutine itself runs the body up to its first wait.
    EXPECT_EQ(log.Take(), Calls{"run:begin"});
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"run:Update", "run:next", "run:LateUpdate", "run:end"}));
}

TEST_F(RoutineTest, ANextFrameWaitStartedInsideUpdateResumesInTheNextFrame) {
    WatchFrames();
    bool started = false;
    runner->onUpdate = [&started](Recorder& self) {
        // Only the first Update starts a routine, since exchange returns the old value. The
        // resumption point after that same Update is still to come, yet the wait must not end
        // there.
        if (std::exchange(started, true)) return;
        auto& runner = static_cast<Runner&>(self);
        runner.StartRoutine(runner.Frames());
    };
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"run:Update", "run:begin", "run:LateUpdate"}));
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"run:Update", "run:next", "run:LateUpdate", "run:end"}));
}

TEST_F(RoutineTest, AGameTimeWaitThatLandsExactlyOnItsDeadlineEndsInThatFrame) {
    runtime.dt = 0.25f;  // exact in binary, so the frames reach 0.5 s exactly
    runner->StartRoutine(runner->Seconds(0.5f));
    runtime.Step();
    EXPECT_EQ(log.Take(), Calls{});
    runtime.Step();
    EXPECT_EQ(log.Take(), Calls{"run:seconds"});
}

TEST_F(RoutineTest, GameTimeWaitEndsOnTheFirstFrameAtOrPastItsTime) {
    runtime.dt = 0.1f;
    // Eight frames make 0.8 s and the ninth 0.9 s. The limit lies midway between them, so rounding
    // in the sum cannot shift the frame.
    runner->StartRoutine(runner->Seconds(0.85f));
    runtime.Step(8);
    EXPECT_EQ(log.Take(), Calls{});
    runtime.Step();
    EXPECT_EQ(log.Take(), Calls{"run:seconds"});
}

TEST_F(RoutineTest, AtANearZeroTimeScaleGameWaitsHoldWhileRealWaitsGoOn) {
    Time::SetTimeScale(1e-8f);
    runner->StartRoutine(runner->Seconds(0.5f));
    runner->StartRoutine(runner->Realtime(0.5f));
    // Ten real seconds add only about 1e-7 s of game time. The game wait is therefore still almost
    // whole when the scale returns to 1, and ends within the next 0.55 s.
    runtime.StepSeconds(10.0f);
    EXPECT_EQ(log.Take(), Calls{"run:realtime"});
    Time::SetTimeScale(1.0f);
    runtime.StepSeconds(0.55f);
    EXPECT_EQ(log.Take(), Calls{"run:seconds"});
}

TEST_F(RoutineTest, UntilChecksItsPredicateEachFrame) {
    runner->StartRoutine(runner->UntilFlag());
    runtime.Step(5);
    EXPECT_EQ(log.Take(), Calls{});
    runner->flag = true;
    runtime.Step();
    EXPECT_EQ(log.Take(), Calls{"run:until"});
}

TEST_F(RoutineTest, FixedUpdateWaitResumesOnlyWhenAStepRuns) {
    // At scale 0 no game time builds up, so frames pass without a fixed step.
    Time::SetTimeScale(0.0f);
    runner->StartRoutine(runner->Fixed());
    runtime.Step(3);
    EXPECT_EQ(log.Take(), Calls{});
    Time::SetTimeScale(1.0f);
    runtime.Step(2);
    EXPECT_EQ(log.Take(), Calls{"run:fixed"});
}

TEST_F(RoutineTest, AwaitedRoutinesRunNestedAndTheParentGoesOnWhenTheyEnd) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(log.Take(), (Calls{"run:parent-begin", "run:child-begin"}));
    runtime.Step();
    // A single frame ends the first child, resumes the parent and starts the second child, so
    // moving from one to the next costs no extra frame.
    EXPECT_EQ(log.Take(), (Calls{"run:child-end", "run:parent-after-child", "run:child-begin"}));
    runtime.Step();
    EXPECT_EQ(log.Take(), (Calls{"run:child-end", "run:parent-end"}));
}

using engine_test::PrintTo;

struct StopCase {
    const char* name;
    // Gets both the runner and the handle, though a case may need only one of them.
    std::function<void(Runner&, engine::RoutineHandle)> stop;
    Calls calls;  // the stop's own lifecycle calls
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsTheRoutine) {
    const engine::RoutineHandle handle = runner->StartRoutine(runner->Forever());
    ASSERT_TRUE(handle);
    runtime.Step();
    EXPECT_EQ(log.Take(), Calls{"run:tick"});
    GetParam().stop(*runner, handle);
    // Three frames would add three ticks if the routine were still alive.
    runtime.Step(3);
    EXPECT_EQ(log.Take(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineStopTest,
    ::testing::Values(StopCase{"byHandle", [](Runner& r, engine::RoutineHandle h) { r.StopRoutine(h); }, {}},
                      StopCase{"all", [](Runner& r, engine::RoutineHandle) { r.StopAllRoutines(); }, {}},
                      StopCase{"deactivation",
                               [](Runner& r, engine::RoutineHandle) {
                                   // Switching the object on again does not bring the routine
                                   // back; with the object left inactive, the missing ticks would
                                   // not show that.
                                   r.gameObject()->SetActive(false);
                                   r.gameObject()->SetActive(true);
                               },
                               {"run:OnDisable", "run:OnEnable"}},
                      StopCase{"destroy",
                               [](Runner& r, engine::RoutineHandle) { engine::Object::DestroyImmediate(&r); },
                               {"run:OnDisable", "run:OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DisablingTheBehaviourLeavesItsRoutinesRunning) {
    runner->StartRoutine(runner->Forever());
    // Unlike deactivating the object, this leaves the ticks coming after OnDisable.
    runner->SetEnabled(false);
    runtime.Step(2);
    EXPECT_EQ(log.Take(), (Calls{"run:OnDisable", "run:tick", "run:tick"}));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    // The Ref turns false once the object is destroyed, which a plain pointer could not tell.
    engine::Ref<GameObject> object = runner->gameObject();
    runner->StartRoutine(runner->DestroyOwnObject());
    runtime.Step(3);
    EXPECT_FALSE(object);
    EXPECT_EQ(log.Take(), (Calls{"run:OnDisable", "run:OnDestroy", "run:after-destroy"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndGivesAnEmptyHandle) {
    runner->gameObject()->SetActive(false);
    log.Take();
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()));
    EXPECT_TRUE(runtime.logs().Contains("inactive", engine::LogLevel::Warning));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    runner->StartRoutine(runner->Throws());
    // Two ticks in two frames show that the exception, thrown in the first of them, costs this
    // routine no turn.
    runner->StartRoutine(runner->Forever());
    runtime.Step(2);
    EXPECT_TRUE(runtime.logs().Contains("boom", engine::LogLevel::Error));
    EXPECT_EQ(log.Take(), (Calls{"run:tick", "run:tick"}));
}

}  // namespace
}  // namespace engine_test
