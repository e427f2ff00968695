/*
 * Checks the Android side of Platform: the current activity, work handed to its UI thread, the
 * toasts made there, and what the game sees when it does not run as an Android app. Work given to
 * RunOnUiThread runs in a later step, and toasts are accepted only from inside it. Most tests
 * start from a fixture that already presents the game as Android, while the last one uses a bare
 * runtime to watch that change happen.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine_test {
namespace {

using engine::Application;
using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;
using engine::RuntimePlatform;
using engine::ToastQueue;

class AndroidTest : public PlatformFixture {};

TEST_F(AndroidTest, TheGameRunsAsAnAndroidAppWithAnActivity) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    const auto activity = Platform::android().currentActivity();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->GetPackageName(), "com.offroad.trucks");
    // The name is looked up at each call, so an activity fetched earlier also reports the new one.
    PlatformStandIns::android().settings.packageName = "com.example.other";
    EXPECT_EQ(activity->GetPackageName(), "com.example.other");
}

TEST_F(AndroidTest, ToastsMadeOnTheUiThreadQueueUpOneAfterAnother) {
    const auto activity = Platform::android().currentActivity();
    Calls calls;
    calls.calling = true;
    activity->RunOnUiThread([&] {
        calls.Hit();
        activity->MakeToast("Not enough coins!", true);
        activity->MakeToast("Sorry,video is not ready ,please wait !", false);
    });
    calls.calling = false;
    EXPECT_TRUE(PlatformStandIns::toastTexts().empty());
    // Half-second steps make the toast times countable in whole steps.
    runtime.dt = 0.5f;
    runtime.Step();
    EXPECT_FALSE(calls.insideCall);
    EXPECT_EQ(PlatformStandIns::toastTexts(),
              (std::vector<std::string>{"Not enough coins!", "Sorry,video is not ready ,please wait !"}));
    EXPECT_FLOAT_EQ(Platform::toasts().current()->duration, ToastQueue::kLongSeconds);
    runtime.Step(7);  // the long toast's 3.5 s
    ASSERT_EQ(PlatformStandIns::toastTexts().size(), 1u);
    // The short toast still has its full time, so its clock starts only when the long one has
    // left, not when it was queued.
    EXPECT_FLOAT_EQ(Platform::toasts().current()->remaining, ToastQueue::kShortSeconds);
    runtime.Step(4);
    EXPECT_TRUE(PlatformStandIns::toastTexts().empty());
}

TEST_F(AndroidTest, ToastsOffTheUiThreadAreRefused) {
    LogCapture logs;
    // Called straight from the test body instead of through RunOnUiThread, so the toast is dropped
    // with a warning.
    Platform::android().currentActivity()->MakeToast("hello", true);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    runtime.Step();
    EXPECT_TRUE(PlatformStandIns::toastTexts().empty());
}

TEST_F(AndroidTest, AnActivityKeptPastTheRuntimeDoesNothing) {
    auto activity = Platform::android().currentActivity();
    runtime.Restart();
    bool ran = false;
    // The work is discarded rather than kept for the new runtime, which is why two further steps
    // do not run it.
    activity->RunOnUiThread([&] { ran = true; });
    runtime.Step(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(activity->GetPackageName(), "");
}

class DesktopPlatformTest : public PlatformFixture {
protected:
    DesktopPlatformTest() : PlatformFixture({.presentAsAndroid = false}) {}
};

TEST_F(DesktopPlatformTest, OffAndroidThereIsNoActivity) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    // Callers must check for null before using the activity.
    EXPECT_EQ(Platform::android().currentActivity(), nullptr);
}

TEST(PlatformDefaultsTest, FirstUseAloneMakesTheGameAnAndroidApp) {
    engine_test::TestRuntime runtime;
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    // This call alone switches the reported platform. The fixture is avoided because it would have
    // made the switch before the first check.
    Platform::Current();
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
}

}  // namespace
}  // namespace engine_test
