/*
 * Exercises the TovraSdk facade against local ad clients: videos and their result actions, the ad
 * network's rewarded video as a substitute, interstitials, toasts, store links and the cool-down
 * clock. Ad results arrive over later frames, so most tests make a request, let some frames pass
 * and then compare counters. The facade reads its settings, network and stored cool-down as it
 * starts, which is why tests change these first and call Start afterwards. Restarting the runtime
 * runs the fixture's setup again and keeps the stored preferences.
 */
#include "game/services/TovraSdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/CrossPromotion.h"
#include "content/TovraSdkObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AdNetworkClient.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalVideoAds.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RewardBasedVideoAd.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::LogLevel;
using engine::Platform;
using engine::ShowResult;
using game::TovraSdk;

// Both casts rely on the platform holding its local clients. Network() must therefore not be
// called in a test that installs another ad network.
engine::LocalVideoAds& VideoAds() { return static_cast<engine::LocalVideoAds&>(Platform::videoAds()); }
engine::LocalAdNetwork& Network() { return static_cast<engine::LocalAdNetwork&>(Platform::adNetwork()); }

int ToastCount(const std::string& text) {
    int count = 0;
    // The comparison adds 1 for an exact match and 0 otherwise, so repeated toasts are counted one
    // by one.
    for (const engine::Toast& toast : Platform::toasts().entries()) count += toast.text == text;
    return count;
}

class TovraSdkTest : public engine_test::HeadlessFixture {
protected:
    static constexpr int kSettleFrames = 12;  // an ad's hold plus the callbacks that follow it

    TovraSdkTest() {
        // The android flag is read when the setup runs. A test that changes it afterwards has to
        // restart the runtime for the change to count.
        runtime.AddSetup([this] {
            Platform::Install(engine::Runtime::Current(), {.presentAsAndroid = android});
            content::RegisterMoreGamesTemplate();
            engine::SceneManager::Register("sdk", [] { content::CreateTovraSdkObject(); });
            engine::SceneManager::Register("empty", [] {});
        });
    }
    // The id is static and outlives the runtime. Putting the saved copy back keeps a test that
    // clears it from affecting the ones after it.
    ~TovraSdkTest() override { TovraSdk::admobVideoId = savedVideoId; }

    // Kept out of the constructor so that a test can first set the video id, the clock, the
    // network or a stored time.
    void Start() {
        runtime.LoadScene("sdk");
        runtime.Step();
        sdk = TovraSdk::Instance();
    }
    void Settle() { runtime.Step(kSettleFrames); }
    // The video-ad client not ready, the ad network's rewarded video loaded.
    void OnlyTheNetworkVideo() {
        // With the client switched off, a true IsVideoReady can only come from the network's
        // video, and that needs the settle time to load.
        VideoAds().settings.ready = false;
        Settle();
        ASSERT_TRUE(TovraSdk::IsVideoReady());
    }

    bool android = true;
    TovraSdk* sdk = nullptr;
    const std::string savedVideoId = TovraSdk::admobVideoId;
};

// Each result runs exactly one of the first three actions, and the fourth runs after every one of
// them.
TEST_F(TovraSdkTest, VideoResultsRunTheirActionsAndLog) {
    struct Case {
        ShowResult result;
        const char* log;
        LogLevel level;
        int finished, skipped, failed;
    };
    const Case cases[] = {
        {ShowResult::Finished, "The ad was successfully shown.", LogLevel::Info, 1, 0, 0},
        {ShowResult::Skipped, "The ad was skipped before reaching the end.", LogLevel::Warning, 0, 1, 0},
        {ShowResult::Failed, "The ad failed to be shown.", LogLevel::Error, 0, 0, 1},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Messages of an earlier row would otherwise satisfy the checks of this one.
        runtime.logs().Clear();
        VideoAds().settings.result = c.result;
        int finished = 0, skipped = 0, failed = 0, continued = 0;
        TovraSdk::ShowAd(
            "", [&] { ++finished; }, [&] { ++skipped; }, [&] { ++failed; }, [&] { ++continued; });
        // Checked before any frame passes: the start is logged within the call, the outcome only
        // later.
        EXPECT_TRUE(runtime.logs().Contains("Showing ad now...", LogLevel::Info));
        Settle();
        EXPECT_TRUE(runtime.logs().Contains(c.log, c.level));
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(TovraSdkTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    Start();
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}) {
        VideoAds().settings.result = result;
        int paid = 0;
        TovraSdk::ShowVideoAd([&] { ++paid; });
        Settle();
        EXPECT_EQ(paid, result == ShowResult::Finished ? 1 : 0) << static_cast<int>(result);
    }
    // The client was ready for every request, so even the skipped and failed videos must not bring
    // up the toast.
    EXPECT_EQ(ToastCount(TovraSdk::kVideoNotReadyToast), 0);
}

// An empty zone is reported as "default". A refused request runs none of its actions, not even the
// fourth one that otherwise follows every result.
TEST_F(TovraSdkTest, AVideoRequestWhileTheClientIsNotReadyOnlyWarns) {
    Start();
    VideoAds().settings.ready = false;
    int ran = 0;
    TovraSdk::ShowAd(
        "", [&] { ++ran; }, [&] { ++ran; }, [&] { ++ran; }, [&] { ++ran; });
    TovraSdk::ShowAd("zone7");
    Settle();
    EXPECT_TRUE(
        runtime.logs().Contains("Unable to show ad. The ad placement zone default is not ready.", LogLevel::Warning));
    EXPECT_TRUE(
        runtime.logs().Contains("Unable to show ad. The ad placement zone zone7 is not ready.", LogLevel::Warning));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(VideoAds().shownCount(), 0);
}

// The second request is refused and does not replace the stored action, so the result of the
// running video still goes to the first caller.
TEST_F(TovraSdkTest, ARequestMadeWhileAVideoShowsDoesNotTakeItsResult) {
    Start();
    int first = 0, second = 0;
    TovraSdk::ShowAd("", [&] { ++first; });
    TovraSdk::ShowAd("", [&] { ++second; });  // the client is busy: not ready
    Settle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(TovraSdkTest, TheNetworkVideoStandsInAndTheToastSaysWhenNothingIsReady) {
    Start();
    OnlyTheNetworkVideo();
    int first = 0, second = 0, third = 0;

    TovraSdk::ShowVideoAd([&] { ++first; });
    EXPECT_EQ(Network().shownCount(), 1);
    // Read after the first video was shown, so the one extra load expected below belongs to the
    // second request.
    const int loads = Network().loadRequests();
    TovraSdk::ShowVideoAd([&] { ++second; });  // the shown video is used up
    EXPECT_EQ(Network().loadRequests(), loads + 1);
    Settle();
    EXPECT_EQ(first, 1);
    // The single toast belongs to the second request, which found the network's video used up and
    // started a load instead of waiting for it.
    EXPECT_EQ(ToastCount(TovraSdk::kVideoNotReadyToast), 1);

    TovraSdk::ShowVideoAd([&] { ++third; });  // the load has finished meanwhile
    Settle();
    EXPECT_EQ(Network().shownCount(), 2);
    EXPECT_EQ(first, 1);
    // The second caller stays unpaid. Its request caused the load, but the third request is the
    // one that shows the video and earns the reward.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
}

TEST_F(TovraSdkTest, WithoutANetworkUnitTheToastComesAtOnceAndNothingLoads) {
    // Cleared before Start, so the facade has no rewarded unit from its first frame on.
    TovraSdk::admobVideoId.clear();
    Start();
    VideoAds().settings.ready = false;
    Settle();
    const int loads = Network().loadRequests();
    int paid = 0;
    TovraSdk::ShowVideoAd([&] { ++paid; });
    Settle();
    EXPECT_EQ(ToastCount(TovraSdk::kVideoNotReadyToast), 1);
    EXPECT_EQ(Network().loadRequests(), loads);
    EXPECT_EQ(paid, 0);
}

// A network whose rewarded video reports its reward as soon as it is shown, and as often as configured.
class EagerNetwork : public engine::AdNetworkClient {
public:
    // Loads at once and raises its rewards inside Show, before the caller gets control back. The
    // facade must therefore have stored the caller's action before it shows the video.
    class Video : public engine::RewardBasedVideoAd {
    public:
        int rewardsPerShow = 1;
        void LoadAd(const engine::AdRequest&, const std::string&) override { loaded = true; }
        bool IsLoaded() const override { return loaded; }
        void Show() override {
            // Cleared before the rewards are raised, so that a load requested by a reward handler
            // is not overwritten.
            loaded = false;
            for (int i = 0; i < rewardsPerShow; ++i) OnAdRewarded.Raise(engine::Reward{"coins", 1});
        }
        bool loaded = false;
    };

    void Initialize(const std::string&) override {}
    std::shared_ptr<engine::InterstitialAd> CreateInterstitial(const std::string&) override { return nullptr; }
    std::shared_ptr<engine::RewardBasedVideoAd> rewardBasedVideo() override { return video; }
    std::shared_ptr<engine::BannerView> CreateBanner(const std::string&, engine::AdSize, engine::AdPosition) override {
        return nullptr;
    }

    // The same object is handed out on every call, so what a test sets on it applies to the video
    // the facade shows.
    std::shared_ptr<Video> video = std::make_shared<Video>();
};

TEST_F(TovraSdkTest, EachEarnedRewardRunsItsOwnCallersActionOnce) {
    auto network = std::make_shared<EagerNetwork>();
    // Installed before Start, so the facade connects to this network and not to the local one.
    Platform::Current().SetAdNetwork(network);
    Start();
    VideoAds().settings.ready = false;
    // One show now raises two rewards. The action is used up by the first, which leaves the count
    // at 1.
    network->video->rewardsPerShow = 2;

    int first = 0, second = 0;
    TovraSdk::ShowVideoAd([&] { ++first; });
    EXPECT_EQ(first, 1);

    // Set by hand so that the next show does not depend on a new load. A first count that rose
    // here would mean the old action was still attached.
    network->video->loaded = true;
    network->video->rewardsPerShow = 1;
    TovraSdk::ShowVideoAd([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The first request finds nothing loaded, so it only starts a load and shows nothing. The second
// shows that ad, and its close brings the loads to two above the start, which lets the third show
// at once.
TEST_F(TovraSdkTest, InterstitialsLoadOnTheFirstRequestAndAfterEachClose) {
    Start();
    const int loads = Network().loadRequests();
    sdk->ShowInterstitial();
    EXPECT_EQ(Network().shownCount(), 0);
    EXPECT_EQ(Network().loadRequests(), loads + 1);
    Settle();

    sdk->ShowInterstitial();
    EXPECT_EQ(Network().shownCount(), 1);
    Settle();  // closed: the next one loads
    EXPECT_EQ(Network().loadRequests(), loads + 2);
    sdk->ShowInterstitial();
    EXPECT_EQ(Network().shownCount(), 2);
}

TEST_F(TovraSdkTest, StoreLinksOpenTheStorePages) {
    Start();
    sdk->OpenMoreGame();
    sdk->RateApp();
    ASSERT_EQ(Platform::Current().openedUrls().size(), 2u);
    EXPECT_EQ(Platform::Current().openedUrls()[0], "https://play.google.com/store/apps/developer?id=" + sdk->dev_name);
    EXPECT_EQ(Platform::Current().openedUrls()[1], "https://play.google.com/store/apps/details?id=com.offroad.trucks");
}

TEST_F(TovraSdkTest, AwayFromAndroidOnlyTheVideoClientWorks) {
    android = false;
    // Runs the setup again with the flag off. Without it the platform would still present itself
    // as Android.
    runtime.Restart();
    Start();
    Settle();
    const int loads = Network().loadRequests();
    sdk->ShowInterstitial();
    TovraSdk::showToast("hello");
    sdk->RateApp();
    int paid = 0;
    TovraSdk::ShowVideoAd([&] { ++paid; });
    Settle();
    EXPECT_EQ(Network().loadRequests(), loads);
    EXPECT_TRUE(Platform::toasts().entries().empty());
    EXPECT_TRUE(Platform::Current().openedUrls().empty());
    // The video client pays as usual, while interstitials, toasts and store links leave no trace.
    EXPECT_EQ(paid, 1);
}

TEST_F(TovraSdkTest, ASecondFacadeDestroysItselfAndTheFirstKeepsServing) {
    Start();
    VideoAds().settings.result = ShowResult::Finished;
    int paid = 0;
    TovraSdk::ShowVideoAd([&] { ++paid; });

    // Loading the scene again while the video is running creates a second facade. The first one
    // and its pending action must survive that for the reward to arrive.
    runtime.LoadScene("sdk");
    runtime.Step();

    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TovraSdk>().size(), 1u);
    EXPECT_EQ(TovraSdk::Instance(), sdk);
    EXPECT_TRUE(TovraSdk::IsAdInitDone());
    Settle();
    EXPECT_EQ(paid, 1);
}

TEST_F(TovraSdkTest, WithoutAFacadeInstanceIsNull) {
    runtime.LoadScene("empty");
    EXPECT_EQ(TovraSdk::Instance(), nullptr);
}

TEST_F(TovraSdkTest, TheCoolDownClock) {
    using namespace std::chrono;
    const TovraSdk::Clock::time_point start = sys_days{2024y / 3 / 10} + hours{13};
    TovraSdk::Clock::time_point now = start;
    // The lambda reads the local variable by reference, so assigning now moves the facade's time
    // without setting the clock again.
    TovraSdk::SetClock([&now] { return now; });
    Start();
    TovraSdk::SetLastWatchTime();

    struct Case {
        seconds elapsed;
        const char* text;
        bool over;
    };
    // The cool-down lasts 3600 seconds and the text shows what is left. After 3665 seconds that is
    // -65, split into -1 minute and -5 seconds, each with its own sign. At exactly 3600 the text
    // is 00:00 but the cool-down is not over: the time must have passed the end.
    const Case cases[] = {
        {seconds{0}, "00:00", false},  // one whole hour left: the minutes component is 0
        {seconds{1}, "59:59", false},    {seconds{3599}, "00:01", false},  {seconds{3600}, "00:00", false},
        {seconds{3601}, "00:-01", true}, {seconds{3665}, "-01:-05", true},
    };
    for (const Case& c : cases) {
        now = start + c.elapsed;
        EXPECT_EQ(TovraSdk::GetCoolingDownTime(), c.text) << c.elapsed.count();
        EXPECT_EQ(TovraSdk::IsCoolingDownOver(), c.over) << c.elapsed.count();
    }

    // The end of the cool-down is read back at the next start.
    runtime.Restart();
    // Half of the hour is gone, so 30:00 proves that the stored end was used and no new cool-down
    // was started.
    now = start + seconds{1800};
    TovraSdk::SetClock([&now] { return now; });
    Start();
    EXPECT_EQ(TovraSdk::GetCoolingDownTime(), "30:00");
}

// Month 13, day 45 and hour 99 cannot be read, so the end falls on the current moment. At that
// moment it is not yet over; one second later it is.
TEST_F(TovraSdkTest, AnUnreadableStoredCoolDownEndsNow) {
    const TovraSdk::Clock::time_point start = std::chrono::sys_days{std::chrono::year{2024} / 3 / 10};
    TovraSdk::Clock::time_point now = start;
    TovraSdk::SetClock([&now] { return now; });
    engine::Prefs::SetString(TovraSdk::watchVideoTimeTag, "13/45/2024 99:00:00");
    Start();
    EXPECT_EQ(TovraSdk::GetCoolingDownTime(), "00:00");
    EXPECT_FALSE(TovraSdk::IsCoolingDownOver());
    now += std::chrono::seconds{1};
    EXPECT_TRUE(TovraSdk::IsCoolingDownOver());
}

TEST_F(TovraSdkTest, EveryStoredCoolDownEndReadsAsWrittenWhateverTheYear) {
    const TovraSdk::Clock::time_point now = std::chrono::sys_days{std::chrono::year{2024} / 3 / 10};
    struct Case {
        const char* stored;
        bool over;
    };
    // The clock's own nanoseconds cover only 1678 to 2262.
    const Case cases[] = {
        {"01/01/2300 00:00:00", false}, {"12/31/9999 23:59:59", false}, {"03/10/2024 00:00:01", false},
        {"01/01/1600 00:00:00", true},  {"01/01/0001 00:00:00", true},  {"03/09/2024 23:59:59", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A facade reads the stored text as it starts, so each row needs a new one, with the clock
        // and the text in place before Start.
        runtime.Restart();
        TovraSdk::SetClock([now] { return now; });
        engine::Prefs::SetString(TovraSdk::watchVideoTimeTag, c.stored);
        Start();
        EXPECT_EQ(TovraSdk::IsCoolingDownOver(), c.over);
    }
}

}  // namespace
}  // namespace game_test
