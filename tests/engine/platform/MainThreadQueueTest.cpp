/*
 * Checks in which frame, and on which thread, callbacks handed to the main-thread queue run. They
 * are posted from a frame's Update, from a queued callback, from the test body and from a second
 * thread, and runtime.Step drives the queue. The lambdas capture test locals by reference, so each
 * test steps until they have run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/engine/platform/PlatformFixture.h"

namespace engine_test {
namespace {

using engine::Platform;
using engine::Time;

class MainThreadQueueTest : public PlatformFixture {};

TEST_F(MainThreadQueueTest, PostedWorkRunsInTheNextFrameInOrder) {
    std::vector<int> order;
    Calls calls;
    const int posted = DuringFrame([&] {
        // The flag is up just while Post is being called, so Hit would set insideCall if Post ran
        // the work at once.
        calls.calling = true;
        Platform::mainThread().Post([&] {
            calls.Hit();
            order.push_back(1);
        });
        Platform::mainThread().Post([&] { order.push_back(2); });
        calls.calling = false;
    });
    EXPECT_EQ(calls.count(), 0) << "not in the frame it was posted in";
    runtime.Step();
    ASSERT_EQ(calls.frames, std::vector<int>{posted + 1});
    EXPECT_FALSE(calls.insideCall);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    runtime.Step();
    EXPECT_EQ(calls.count(), 1) << "once";
}

TEST_F(MainThreadQueueTest, WorkPostedWhileRunningWaitsForItsOwnFrame) {
    std::vector<int> frames;
    Platform::mainThread().Post([&] {
        frames.push_back(Time::frameCount());
        Platform::mainThread().Post([&] { frames.push_back(Time::frameCount()); });
    });
    runtime.Step(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(MainThreadQueueTest, DelaysCountFramesAndOtherThreadsReachTheMainThread) {
    int delayedAt = 0;
    const int now = Time::frameCount();
    Platform::mainThread().PostAfterFrames([&] { delayedAt = Time::frameCount(); }, 3);

    std::thread::id ranOn;
    std::thread worker([&] { Platform::mainThread().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first means the work is queued before the step that must run it.
    worker.join();
    runtime.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // This makes four steps in all, one past the delay of three, so the equality below also rules
    // out a late run.
    runtime.Step(3);
    EXPECT_EQ(delayedAt, now + 3);
}

}  // namespace
}  // namespace engine_test
