/*
 * Checks when ads may be shown. The boot scene creates an AdOrganizer and a VideoTimer, whose
 * static clocks and flags move as the runtime steps, and PopupAdManager reads the organizer's flag
 * before it counts a request. Tests either step simulated time or set the statics directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/AdOrganizer.h"
#include "game/services/PopupAdManager.h"
#include "game/services/VideoTimer.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using game::AdOrganizer;
using game::PopupAdManager;
using game::VideoTimer;

class AdPacingTest : public engine_test::HeadlessFixture {
protected:
    AdPacingTest() {
        // These counters are static, so they are cleared before each test.
        PopupAdManager::nextAdType = 0;
        PopupAdManager::adCounter = 0;
        engine::SceneManager::Register("boot", [] {
            engine::GameObject::Create("AdOrganizer")->AddComponent<AdOrganizer>();
            engine::GameObject::Create("VideoTimer")->AddComponent<VideoTimer>();
        });
        engine::SceneManager::Register("menu", [] { engine::GameObject::Create("Menu"); });
        runtime.LoadScene("boot");
    }
};

TEST_F(AdPacingTest, PopUpsAreAllowedOnlyAfterTheClockPassesFortySeconds) {
    runtime.Step(3);
    EXPECT_FALSE(AdOrganizer::canShowAds);  // 10 s on the clock at start
    // Brings the clock to about 35 s, still under the limit of 40.
    runtime.StepSeconds(25.0f);
    EXPECT_FALSE(AdOrganizer::canShowAds);
    runtime.LoadScene("menu");  // the clock survives scene loads
    // About 45 s now. The menu scene makes no AdOrganizer of its own, so the one from boot must
    // still be running.
    runtime.StepSeconds(10.0f);
    EXPECT_TRUE(AdOrganizer::canShowAds);
    EXPECT_GT(AdOrganizer::adTimer, 40.0f);
}

TEST_F(AdPacingTest, EveryFifthThenEveryFourthAllowedRequestIsPassedOver) {
    // Set by hand to skip the wait; this test never steps the runtime, so the clock stays at 50.
    AdOrganizer::adTimer = 50.0f;
    AdOrganizer::canShowAds = true;
    // adCounter after each request; it drops to 1 where the request was passed over.
    const int counters[] = {1, 2, 3, 4, 1, 2, 3, 4, 1};
    for (int expected : counters) {
        // Cleared each time to show that every allowed request asks for caching, a passed-over one
        // too.
        AdOrganizer::shouldCacheAd = false;
        PopupAdManager::ShowPopupAd();
        EXPECT_EQ(PopupAdManager::adCounter, expected);
        EXPECT_EQ(PopupAdManager::nextAdType, 0);
        EXPECT_TRUE(AdOrganizer::shouldCacheAd);
    }
    // No interstitial is ever cached here, so none shows and the clock is never reset.
    EXPECT_EQ(AdOrganizer::adTimer, 50.0f);
}

TEST_F(AdPacingTest, AForbiddenRequestCountsNothing) {
    // Three frames leave the clock near its starting 10 s.
    runtime.Step(3);
    ASSERT_FALSE(AdOrganizer::canShowAds);
    AdOrganizer::shouldCacheAd = false;
    PopupAdManager::ShowPopupAd();
    EXPECT_EQ(PopupAdManager::adCounter, 0);
    EXPECT_FALSE(AdOrganizer::shouldCacheAd);
}

TEST_F(AdPacingTest, TheVideoCoolDownRunsThirtyPointNineSeconds) {
    runtime.Step();
    EXPECT_TRUE(VideoTimer::canShowVideo);
    // Despite its name, this call starts the cool-down.
    VideoTimer::TimeUp();
    runtime.StepSeconds(30.0f);
    EXPECT_FALSE(VideoTimer::canShowVideo);
    // 30.9 - 30 = 0.9; the tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(VideoTimer::timeLeft, 0.9f, 0.05f);
    runtime.StepSeconds(1.0f);
    EXPECT_TRUE(VideoTimer::canShowVideo);
}

}  // namespace
}  // namespace game_test
