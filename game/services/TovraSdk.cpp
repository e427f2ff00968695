/*
 * Drives two rewarded-video sources, an interstitial, a banner, a persisted cool-down and store
 * links behind one scene object. Start leads to OnInit, which sets up the ad clients once per
 * Runtime; the mostly static methods then work on the shared State returned by state(). A video
 * request tries the video-ad client first and the ad network second. The first source carries the
 * caller's actions inside its own request, while the second parks a single action in State until
 * the reward event arrives. Clients that were not created stay null, and the methods using them
 * then do nothing.
 */
#include "game/services/TovraSdk.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <ratio>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AdNetworkClient.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RewardBasedVideoAd.h"
#include "engine/platform/VideoAdClient.h"
#include "game/services/MoreGames.h"
#include "game/services/QuitGameNormal.h"

namespace game {

namespace {

// 100 ns ticks in 64 bits reach some 29,000 years either side of 1970, so every date the stored form can
// write reads back as written; the clock's own nanoseconds end in 2262.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using WatchTime = std::chrono::time_point<TovraSdk::Clock, Ticks>;

// Drops anything finer than 100 ns, so clock readings and the stored end time are compared in the
// same unit.
WatchTime ToWatchTime(TovraSdk::Clock::time_point when) { return std::chrono::time_point_cast<Ticks>(when); }

}  // namespace

struct TovraSdk::State {
    // Set by the first OnInit, so a facade started later in the same Runtime skips the ad setup.
    bool IsAdInitDone = false;
    std::shared_ptr<engine::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::RewardBasedVideoAd> videoAd;
    std::shared_ptr<engine::BannerView> bannerView;
    // Room for one pending action: a newer request replaces an older one that was not rewarded.
    Action admobVideoComplete;
    // The moment the cool-down ends, not the moment a video was watched.
    WatchTime nextWatchDateTime;
    engine::Event<> VideoComplete;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
};

namespace {

constexpr const char* kStoreHost = "https://play.google.com";
constexpr const char* kDefaultZoneName = "default";
constexpr const char* kOnAdClosed = "TovraSdk.OnAdClosed";
constexpr const char* kOnRewardedVideoComplete = "TovraSdk.OnRewardedVideoComplete";

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// The stored date form: month/day/year hours:minutes:seconds, UTC, whole seconds.
std::string DateText(WatchTime when) {
    using namespace std::chrono;
    // Rounding down instead of truncating keeps the time of day non-negative before 1970: one
    // second before the epoch gives 12/31/1969 23:59:59.
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    // A four-digit year needs 19 characters and the terminator; snprintf cuts off anything beyond
    // the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Reads the form DateText writes and returns nullopt for text that does not match it, leaving the
// fallback to the caller.
std::optional<WatchTime> ParseDate(const std::string& text) {
    using namespace std::chrono;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores how many characters were read and is not counted among the six conversions.
    // Comparing it with the length rejects trailing text: "01/02/2024 03:04:05x" has 19 characters
    // read out of 20.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used) !=
            6 ||
        static_cast<std::size_t>(used) != text.size())
        return std::nullopt;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // date.ok() rejects days such as 02/30. The time needs its own limits, because adding 24 hours
    // to a date would quietly roll over into the next day.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return time_point_cast<Ticks>(sys_days{date} + hours{hour} + minutes{minute} + seconds{second});
}

// Calling an empty std::function throws, so actions the caller left out are skipped here.
void Run(const TovraSdk::Action& action) {
    if (action) action();
}

}  // namespace

TovraSdk::State& TovraSdk::state() { return engine::Runtime::Current().Service<State>(); }

// Searches the scene when no facade is registered yet, which lets callers arrive before Awake has
// run. The result is kept for later calls and can still be null.
TovraSdk* TovraSdk::Instance() {
    if (!_instance) _instance = engine::GameObject::FindObjectOfType<TovraSdk>();
    return _instance.get();
}

bool TovraSdk::IsAdInitDone() { return state().IsAdInitDone; }

engine::Event<>& TovraSdk::VideoComplete() { return state().VideoComplete; }

// The function must not be empty, since InitVideoAd and the cool-down methods call it unchecked.
void TovraSdk::SetClock(std::function<Clock::time_point()> now) { state().now = std::move(now); }

void TovraSdk::Awake() {
    gameObject()->name = "TovraSdk";
    // A duplicate destroys its own object and returns before it can replace the registered facade
    // or be marked to survive scene loads.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TovraSdk::Start() { OnInit(); }

void TovraSdk::OnInit() {
    State& s = state();
    if (!s.IsAdInitDone) {
        s.IsAdInitDone = true;
        InitVideoAd();
        InitAd();
    }
    // Outside the guard, so each OnInit creates an object from the template and curMoreGameObj
    // refers to the newest one.
    InitMoreGame();
}

void TovraSdk::InitVideoAd() {
    engine::Platform::videoAds().Initialize(gameId, false);
    State& s = state();
    const WatchTime now = ToWatchTime(s.now());
    // With no stored date the default is the present moment in whole seconds, and unreadable text
    // falls back to now. Either way no cool-down is left to wait for once the clock moves on.
    s.nextWatchDateTime = ParseDate(engine::Prefs::GetString(watchVideoTimeTag, DateText(now))).value_or(now);
    CreateVideoAd();
}

void TovraSdk::InitAd() {
    // Elsewhere interstitialAd stays null, which the load and show methods treat as nothing to do.
    if (OnAndroid()) CreateInterstitialAd();
}

void TovraSdk::InitMoreGame() {
    if (moregameObj) curMoreGameObj = engine::Object::Instantiate(moregameObj);
}

void TovraSdk::CreateVideoAd() {
    State& s = state();
    s.videoAd = engine::Platform::adNetwork().rewardBasedVideo();
    if (!s.videoAd) return;
    // Removing the handler of this name first leaves one subscription when setup runs again on the
    // same client. The target is null because the handler is static, so the name identifies it.
    s.videoAd->OnAdRewarded.Unsubscribe(nullptr, kOnRewardedVideoComplete);
    s.videoAd->OnAdRewarded.Subscribe(nullptr, kOnRewardedVideoComplete, &OnRewardedVideoComplete);
    LoadAdmobVideoAd();
}

void TovraSdk::LoadAdmobVideoAd() {
    if (State& s = state(); s.videoAd) s.videoAd->LoadAd(engine::AdRequest{}, admobVideoId);
}

// When nothing is loaded, this starts a load and shows nothing for the present call.
void TovraSdk::PlayAdmobVideoAd() {
    State& s = state();
    if (!s.videoAd) return;
    if (s.videoAd->IsLoaded()) {
        s.videoAd->Show();
    } else {
        LoadAdmobVideoAd();
    }
}

void TovraSdk::OnRewardedVideoComplete(const engine::Reward&) {
    // Taken before it runs, so one reward runs one caller's action once.
    Run(std::exchange(state().admobVideoComplete, nullptr));
}

// Creates the ad and hooks its close event but does not load it. The first load starts when
// ShowAdmobInterstitialAd finds nothing loaded, so that request displays no ad.
void TovraSdk::CreateInterstitialAd() {
    State& s = state();
    s.interstitialAd = engine::Platform::adNetwork().CreateInterstitial(adUnitId);
    if (!s.interstitialAd) return;
    s.interstitialAd->OnAdClosed.Unsubscribe(nullptr, kOnAdClosed);
    s.interstitialAd->OnAdClosed.Subscribe(nullptr, kOnAdClosed, &OnAdClosed);
}

void TovraSdk::LoadInterstitialAd() {
    if (State& s = state(); s.interstitialAd) s.interstitialAd->LoadAd(engine::AdRequest{});
}

void TovraSdk::ShowAdmobInterstitialAd() {
    State& s = state();
    if (!s.interstitialAd) return;
    if (s.interstitialAd->IsLoaded()) {
        s.interstitialAd->Show();
    } else {
        LoadInterstitialAd();
    }
}

// Loads a replacement as soon as the shown ad closes, giving the next request a chance to find one
// ready.
void TovraSdk::OnAdClosed() { LoadInterstitialAd(); }

void TovraSdk::ShowInterstitial() {
    if (OnAndroid()) ShowAdmobInterstitialAd();
}

// Control stops at the first source that is ready. If neither is, handleFinished is dropped
// without running, a load may be started for a later attempt, and the player sees a toast.
void TovraSdk::ShowVideoAd(Action handleFinished) {
    if (IsReady(kRewardedVideoZone)) {
        ShowAd(kRewardedVideoZone, std::move(handleFinished));
        return;
    }
    if (!admobVideoId.empty()) {
        State& s = state();
        if (s.videoAd && s.videoAd->IsLoaded()) {
            // Stored before the show, so the reward always finds this caller's action.
            s.admobVideoComplete = std::move(handleFinished);
            PlayAdmobVideoAd();
            return;
        }
        LoadAdmobVideoAd();
    }
    showToast(kVideoNotReadyToast);
}

// The zone name is ignored; the answer is for the video client as a whole.
bool TovraSdk::IsReady(const std::string&) { return engine::Platform::videoAds().IsReady(); }

void TovraSdk::ShowAd(const std::string& zoneID, Action handleFinished, Action handleSkipped, Action handleFailed,
                      Action onContinue) {
    engine::VideoAdClient& client = engine::Platform::videoAds();
    // On this early return none of the actions run, onContinue included. The default zone name
    // serves the warning alone; Show below receives an empty zone unchanged.
    if (!client.IsReady()) {
        engine::Log::Warning("Unable to show ad. The ad placement zone " +
                             (zoneID.empty() ? std::string(kDefaultZoneName) : zoneID) + " is not ready.");
        return;
    }
    // The actions travel with their own request, so a result never runs another caller's actions.
    auto request = std::make_shared<VideoRequest>(VideoRequest{std::move(handleFinished), std::move(handleSkipped),
                                                               std::move(handleFailed), std::move(onContinue)});
    engine::Log::Info("Showing ad now...");
    // The callback shares ownership of the request, which therefore outlives this call. Copies of
    // the callback refer to the same request, so once HandleShowResult empties it, it is empty for
    // all of them.
    client.Show(zoneID,
                engine::ShowOptions{[request](engine::ShowResult result) { HandleShowResult(result, *request); }});
}

void TovraSdk::HandleShowResult(engine::ShowResult result, VideoRequest& request) {
    // Taken out, so a repeated result runs nothing.
    VideoRequest actions = std::exchange(request, VideoRequest{});
    switch (result) {
        case engine::ShowResult::Failed:
            engine::Log::Error("The ad failed to be shown.");
            Run(actions.handleFailed);
            break;
        case engine::ShowResult::Skipped:
            engine::Log::Warning("The ad was skipped before reaching the end.");
            Run(actions.handleSkipped);
            break;
        case engine::ShowResult::Finished:
            engine::Log::Info("The ad was successfully shown.");
            Run(actions.handleFinished);
            break;
    }
    // Follows the action of the result, whether the ad failed, was skipped or finished.
    Run(actions.onContinue);
}

bool TovraSdk::isShowing() { return engine::Platform::videoAds().isShowing(); }

bool TovraSdk::isSupported() { return engine::Platform::videoAds().isSupported(); }

bool TovraSdk::isInitialized() { return engine::Platform::videoAds().isInitialized(); }

void TovraSdk::showToast(const std::string& msg) {
    if (!OnAndroid()) return;
    std::shared_ptr<engine::AndroidActivity> activity = engine::Platform::android().currentActivity();
    if (!activity) {
        engine::Log::Warning("No activity for the toast: " + msg);
        return;
    }
    // Android toasts belong on the UI thread. The activity and text are captured by value because
    // the lambda may run after this method has returned and msg is gone.
    activity->RunOnUiThread([activity, msg] { activity->MakeToast(msg, true); });
}

void TovraSdk::SetLastWatchTime() {
    State& s = state();
    // collingDownTime is in seconds, so 3600 puts the end one hour ahead. Memory keeps the 100 ns
    // precision while the preference holds whole seconds, so an end time read back later can be up
    // to a second earlier.
    s.nextWatchDateTime =
        ToWatchTime(s.now()) + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(collingDownTime));
    engine::Prefs::SetString(watchVideoTimeTag, DateText(s.nextWatchDateTime));
}

bool TovraSdk::IsCoolingDownOver() {
    State& s = state();
    // Strictly later: at the exact end moment the cool-down still holds.
    return ToWatchTime(s.now()) > s.nextWatchDateTime;
}

// With 3,725,000 ms left, that is 62 minutes and 5 seconds, minutes become 62 % 60 = 2 and seconds
// 3725 % 60 = 5, giving "02:05". Once the end has passed, the parts are zero or negative.
std::string TovraSdk::GetCoolingDownTime() {
    State& s = state();
    const long long left =
        std::chrono::duration_cast<std::chrono::milliseconds>(s.nextWatchDateTime - ToWatchTime(s.now())).count();
    constexpr long long kSecond = 1000;
    constexpr long long kMinute = 60 * kSecond;
    // Components of the span as a managed runtime gives them: truncated toward zero, hours dropped.
    const long long minutes = left / kMinute % 60;
    const long long seconds = left / kSecond % 60;
    return engine::Format::Compose(engine::Culture::Invariant(), "{0:D2}:{1:D2}", minutes, seconds);
}

// Asks the same two sources in the same order as ShowVideoAd, without starting a load.
bool TovraSdk::IsVideoReady() {
    if (IsReady(kRewardedVideoZone)) return true;
    State& s = state();
    return s.videoAd && s.videoAd->IsLoaded();
}

std::string TovraSdk::AppPageUrl(const std::string& packageId) {
    return std::string(kStoreHost) + "/store/apps/details?id=" + packageId;
}

// The name enters the query unescaped, so it must already be in URL form; dev_name writes its
// space as a plus sign.
std::string TovraSdk::DeveloperPageUrl(const std::string& devName) {
    return std::string(kStoreHost) + "/store/apps/developer?id=" + devName;
}

void TovraSdk::OpenMoreGame() { engine::Application::OpenURL(DeveloperPageUrl(dev_name)); }

void TovraSdk::RateApp() { MoreGames::RateCurApp(); }

void TovraSdk::OnQuitGame() {
    if (QuitGameNormal* quit = QuitGameNormal::Instance()) quit->ShowUI();
}

void TovraSdk::ShowInterstitialAndVideoAd() {
    // A rewarded video is preferred, and the interstitial is the fallback. The empty action means
    // that finishing the video grants nothing here.
    if (IsVideoReady()) {
        PlayVideo({});
    } else {
        ShowInterstitial();
    }
}

// Each call replaces the stored banner, and ShowBannerAd and HideBannerAd act on the latest one.
// Before the first call they do nothing.
void TovraSdk::CreateBannerAd() {
    State& s = state();
    s.bannerView =
        engine::Platform::adNetwork().CreateBanner(adBannerId, engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    if (s.bannerView) s.bannerView->LoadAd(engine::AdRequest{});
}

void TovraSdk::ShowBannerAd() {
    if (State& s = state(); s.bannerView) s.bannerView->Show();
}

void TovraSdk::HideBannerAd() {
    if (State& s = state(); s.bannerView) s.bannerView->Hide();
}

void TovraSdk::ReleaseSdk() { engine::Log::Info("TovraSdk: release sdk"); }

void TovraSdk::TestVideoSuc() { engine::Log::Info("TovraSdk: test video success"); }

}  // namespace game
