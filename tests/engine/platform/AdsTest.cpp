/*
 * Plays the game's part towards the advertising services and checks what it gets back: full-screen
 * videos answer through a result callback, while interstitials, rewarded videos and banners speak
 * through events. Each test sets the outcome on PlatformStandIns, acts through Platform, and moves
 * time on with runtime.Step. That order matters, because results and load answers arrive in a
 * later frame and not inside the call that asked for them. Full-screen ads meet on the one
 * Platform::adScreen(), which the tests read to see what covers the game.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/RewardBasedVideoAd.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine_test {
namespace {

using engine::AdKind;
using engine::AdPosition;
using engine::AdSize;
using engine::BannerView;
using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;
using engine::Reward;
using engine::ShowResult;

class VideoAdsTest : public PlatformFixture {};

TEST_F(VideoAdsTest, ReadyOnlyOnceInitialisedAndAsConfigured) {
    auto& ads = Platform::videoAds();
    EXPECT_FALSE(ads.IsReady()) << "not initialised";
    ads.Initialize("1234567", false);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_EQ(PlatformStandIns::videoAds().gameId(), "1234567");
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    PlatformStandIns::videoAds().settings.ready = false;
    EXPECT_FALSE(ads.IsReady());
    // Ready goes back on before support is taken away, so the last check can only be false because
    // of supported.
    PlatformStandIns::videoAds().settings.ready = true;
    PlatformStandIns::videoAds().settings.supported = false;
    EXPECT_FALSE(ads.IsReady());
}

// Shown from an Update: covers the screen for the hold frames, then reports the configured result once.
TEST_F(VideoAdsTest, ShownVideoReportsItsResultInALaterFrame) {
    // The rounds share one runtime, so each must leave the screen free again or the next video
    // could not be shown.
    for (const ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        PlatformStandIns::videoAds().settings.result = result;
        Platform::videoAds().Initialize("game", true);
        Calls calls;
        std::vector<ShowResult> got;
        const int shown = DuringFrame([&] {
            // The flag is up only while Show runs, which lets a callback made from inside Show be
            // told apart from one delivered later.
            calls.calling = true;
            Platform::videoAds().Show("rewardedVideo", {[&](ShowResult r) {
                                          calls.Hit();
                                          got.push_back(r);
                                      }});
            calls.calling = false;
        });
        ASSERT_TRUE(Platform::adScreen().showing());
        EXPECT_EQ(Platform::adScreen().current()->kind, AdKind::Video);
        EXPECT_EQ(Platform::adScreen().current()->unit, "rewardedVideo");
        EXPECT_TRUE(Platform::videoAds().isShowing());
        EXPECT_FALSE(Platform::videoAds().IsReady()) << "busy while showing";
        runtime.Step(10);
        // Comparing the whole vector also catches a result reported twice. It has to be an ASSERT,
        // since calls.frames[0] below exists only if the callback came.
        ASSERT_EQ(got, std::vector<ShowResult>{result});
        EXPECT_FALSE(calls.insideCall);
        // Strictly greater: an answer later in the same frame as Show would still be too early.
        EXPECT_GT(calls.frames[0], shown);
        EXPECT_FALSE(Platform::adScreen().showing());
        EXPECT_FALSE(Platform::videoAds().isShowing());
    }
}

TEST_F(VideoAdsTest, NotReadyFailsInTheNextFrameWithAWarning) {
    std::vector<ShowResult> got;
    LogCapture logs;
    // Initialize was not called here, so the request cannot be served. Even this refusal waits for
    // the next step, so a caller never has its callback run in the middle of its own Show.
    Platform::videoAds().Show("", {[&](ShowResult r) { got.push_back(r); }});
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(Platform::adScreen().showing());
    runtime.Step();
    EXPECT_EQ(got, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(VideoAdsTest, OneFullScreenAdAtATime) {
    Platform::videoAds().Initialize("game", false);
    std::vector<ShowResult> first, second;
    Platform::videoAds().Show("a", {[&](ShowResult r) { first.push_back(r); }});
    // The second request comes while the first video still covers the screen. It is answered with
    // Failed and must not disturb the first, which still ends as Finished.
    Platform::videoAds().Show("b", {[&](ShowResult r) { second.push_back(r); }});
    runtime.Step(10);
    EXPECT_EQ(first, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(second, std::vector<ShowResult>{ShowResult::Failed});
}

class WindowedAdsTest : public PlatformFixture {
protected:
    // A hold of -1 turns off the closing by itself, so an ad stays up however many frames pass.
    WindowedAdsTest() : PlatformFixture({.adHoldFrames = -1}) {}
};

TEST_F(WindowedAdsTest, TheAdStaysUntilTheViewerClosesIt) {
    Platform::videoAds().Initialize("game", false);
    std::vector<ShowResult> got;
    Platform::videoAds().Show("rewardedVideo", {[&](ShowResult r) { got.push_back(r); }});
    runtime.Step(100);
    EXPECT_TRUE(Platform::adScreen().showing());
    // The ad counts the frames it has been up: 100 steps after Show give exactly 100.
    EXPECT_EQ(Platform::adScreen().current()->frames, 100);
    EXPECT_TRUE(got.empty());
    // CloseAd tells whether there was an ad to close: true here, false at the end of the test when
    // the screen is already free. The viewer's result is only noted now and reaches the game in
    // the next step.
    ASSERT_TRUE(PlatformStandIns::CloseAd(ShowResult::Skipped));
    EXPECT_TRUE(got.empty()) << "not inside the window's call";
    runtime.Step();
    EXPECT_EQ(got, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_FALSE(PlatformStandIns::CloseAd(ShowResult::Finished));
}

class AdNetworkTest : public PlatformFixture {
protected:
    // What the ad's events said, in order.
    template <class Ad>
    static void Listen(Ad& ad, std::vector<std::string>& heard) {
        // The handlers hold heard by reference, so no event may fire once that vector is gone.
        ad.OnAdLoaded.Subscribe(nullptr, "loaded", [&heard] { heard.push_back("loaded"); });
        ad.OnAdFailedToLoad.Subscribe(nullptr, "failed",
                                      [&heard](const std::string& why) { heard.push_back("failed: " + why); });
        ad.OnAdOpening.Subscribe(nullptr, "opening", [&heard] { heard.push_back("opening"); });
        ad.OnAdClosed.Subscribe(nullptr, "closed", [&heard] { heard.push_back("closed"); });
    }
};

TEST_F(AdNetworkTest, InterstitialLoadsLaterAndShowsOnce) {
    auto ad = Platform::adNetwork().CreateInterstitial("ca-app-pub-interstitial");
    std::vector<std::string> heard;
    Listen(*ad, heard);
    // LoadAd only starts the request. Neither the state nor the events may change until a frame
    // has passed.
    ad->LoadAd({});
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(heard.empty());
    runtime.Step();
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});

    ad->Show();
    // The ad is spent as soon as Show is called, without waiting for it to close; another showing
    // needs another load.
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    EXPECT_EQ(Platform::adScreen().current()->kind, AdKind::Interstitial);
    runtime.Step(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));

    // Capturing starts after the good showing, so the one warning belongs to the second Show. That
    // call neither covers the screen nor raises shownCount above 1.
    LogCapture logs;
    ad->Show();
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(Platform::adScreen().showing());
    EXPECT_EQ(PlatformStandIns::adNetwork().shownCount(), 1);
}

TEST_F(AdNetworkTest, NoFillFailsTheLoad) {
    // Without fill the request is still made and counted, but its answer is the failure event with
    // the reason.
    PlatformStandIns::adNetwork().settings.fill = false;
    auto ad = Platform::adNetwork().CreateInterstitial("unit");
    std::vector<std::string> heard;
    Listen(*ad, heard);
    ad->LoadAd({});
    runtime.Step();
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(heard, std::vector<std::string>{"failed: No fill"});
    EXPECT_EQ(PlatformStandIns::adNetwork().loadRequests(), 1);
}

TEST_F(AdNetworkTest, LoadAnswersAfterTheConfiguredFrames) {
    PlatformStandIns::adNetwork().settings.loadFrames = 5;
    auto ad = Platform::adNetwork().CreateInterstitial("unit");
    ad->LoadAd({});
    // Both sides of the limit are checked: with loadFrames at 5, four steps are not enough and the
    // fifth brings the ad.
    runtime.Step(4);
    EXPECT_FALSE(ad->IsLoaded());
    runtime.Step();
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdNetworkTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        ShowResult outcome;
        std::vector<std::string> heard;
    };
    // The two lists differ only in the reward entry. A skipped video still opens, starts and
    // closes, so closing alone must not be taken as a reason to pay. "rewarded Reward 1" is put
    // together below from the type "Reward" and the amount 1.
    const Case cases[] = {
        {ShowResult::Finished, {"loaded", "opening", "started", "rewarded Reward 1", "closed"}},
        {ShowResult::Skipped, {"loaded", "opening", "started", "closed"}},
    };
    for (const Case& c : cases) {
        PlatformStandIns::adNetwork().settings.rewardedOutcome = c.outcome;
        auto video = Platform::adNetwork().rewardBasedVideo();
        std::vector<std::string> heard;
        Listen(*video, heard);
        video->OnAdStarted.Subscribe(nullptr, "started", [&] { heard.push_back("started"); });
        video->OnAdRewarded.Subscribe(nullptr, "rewarded", [&](const Reward& r) {
            heard.push_back("rewarded " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        });
        // The unit is named with each load here, whereas an interstitial gets it when it is
        // created.
        video->LoadAd({}, "ca-app-pub-rewarded");
        runtime.Step();
        ASSERT_TRUE(video->IsLoaded());
        video->Show();
        runtime.Step(10);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(video->IsLoaded()) << "nothing reloads it";
        // The handlers refer to this round's heard, which ends with the round. Left subscribed on
        // a video that is handed out again, they would write into a dead vector in the next round.
        video->OnAdLoaded.Clear();
        video->OnAdFailedToLoad.Clear();
        video->OnAdOpening.Clear();
        video->OnAdStarted.Clear();
        video->OnAdRewarded.Clear();
        video->OnAdClosed.Clear();
    }
}

TEST_F(AdNetworkTest, DestroyedAdsHearNothingMore) {
    auto ad = Platform::adNetwork().CreateInterstitial("unit");
    std::vector<std::string> heard;
    Listen(*ad, heard);
    ad->LoadAd({});
    // The load is still waiting for its answer, so destroying the ad must also drop that answer:
    // neither an event nor a loaded state may follow.
    ad->Destroy();
    runtime.Step(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ad->IsLoaded());

    auto dropped = Platform::adNetwork().CreateInterstitial("unit");
    dropped->LoadAd({});
    // The last handle goes away with a load pending. The steps after it are the whole check: they
    // must get through without touching the ad that is gone.
    dropped.reset();
    runtime.Step(3);
}

TEST_F(AdNetworkTest, HandlesKeptPastTheRuntimeDoNothing) {
    auto ad = Platform::adNetwork().CreateInterstitial("unit");
    auto video = Platform::adNetwork().rewardBasedVideo();
    ad->LoadAd({});
    runtime.Step();
    // The ad has to be loaded before the restart; otherwise Show would be refused for the ordinary
    // reason and prove nothing about old handles.
    ASSERT_TRUE(ad->IsLoaded());
    runtime.Restart();
    LogCapture logs;
    ad->Show();
    video->LoadAd({}, "unit");
    runtime.Step(5);
    EXPECT_FALSE(Platform::adScreen().showing());
    // One warning for Show and one for LoadAd: calls on old handles are refused aloud but do no
    // harm.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);
    EXPECT_NE(Platform::adNetwork().rewardBasedVideo(), video) << "the new Runtime has its own";
}

TEST_F(AdNetworkTest, BannersShowOnceLoadedUntilHidden) {
    auto banner = Platform::adNetwork().CreateBanner("banner", AdSize::SmartBanner, AdPosition::Bottom);
    EXPECT_FALSE(banner->isVisible());
    // Loading is enough to make a banner appear; Show is needed only after Hide, and then works
    // without a new load.
    banner->LoadAd({});
    runtime.Step();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(Platform::adScreen().visibleBanners(), std::vector<std::shared_ptr<BannerView>>{banner});
    banner->Hide();
    EXPECT_TRUE(Platform::adScreen().visibleBanners().empty());
    banner->Show();
    EXPECT_TRUE(banner->isVisible());
    banner->Destroy();
    EXPECT_FALSE(banner->isVisible());
}

}  // namespace
}  // namespace engine_test
