#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/platform/ShowResult.h"

namespace engine {
struct Reward;
}

namespace game {

// The publisher facade: interstitials, rewarded videos with a completion action, toasts and store links.
// One facade survives scene loads. Its process-wide state (clients, pending actions, the cool-down) belongs to
// the current Runtime, so a restarted runtime starts it afresh.
class TovraSdk : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using Clock = std::chrono::system_clock;

    static constexpr const char* kRewardedVideoZone = "rewardedVideo";
    static constexpr const char* kVideoNotReadyToast = "Sorry,video is not ready ,please wait !";

    engine::Template moregameObj;
    engine::Ref<engine::GameObject> curMoreGameObj;
    std::string adBannerId = "ca-app-pub-0000000000000000/1000000001";
    std::string adUnitId = "ca-app-pub-0000000000000000/1000000002";
    std::string gameId = "1000001";
    std::string dev_name = "Tovra+Games";

    // The ad network's rewarded-video unit; empty switches that path off.
    static inline std::string admobVideoId = "ca-app-pub-0000000000000000/1000000003";
    static inline std::string watchVideoTimeTag = "watchVideoTime";
    static inline float collingDownTime = 3600;

    static TovraSdk* Instance();
    static bool IsAdInitDone();
    // Raised by nobody; callers may still subscribe.
    static engine::Event<>& VideoComplete();

    static void ShowVideoAd(Action handleFinished);
    static void PlayVideo(Action handleFinished) { ShowVideoAd(std::move(handleFinished)); }
    static bool IsReady(const std::string& zoneID = "");
    static void ShowAd(const std::string& zoneID = "", Action handleFinished = {}, Action handleSkipped = {},
                       Action handleFailed = {}, Action onContinue = {});
    static bool isShowing();
    static bool isSupported();
    static bool isInitialized();
    static void showToast(const std::string& msg);
    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    static std::string GetCoolingDownTime();
    static bool IsVideoReady();

    static std::string AppPageUrl(const std::string& packageId);
    static std::string DeveloperPageUrl(const std::string& devName);
    // Replaces the wall clock of the current Runtime's cool-down (tests).
    static void SetClock(std::function<Clock::time_point()> now);

    void ShowInterstitial();
    void OpenMoreGame();
    void RateApp();
    void OnQuitGame();
    void ShowInterstitialAndVideoAd();
    void OnInit();
    void InitVideoAd();
    void InitAd();
    void CreateBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void CloseBanner() { HideBannerAd(); }
    void LoadBannerAd() {}
    void CloseMoreGame() {}
    void CloseQuitGame() {}
    void ReleaseSdk();
    void TestVideoSuc();
    void OnExit() {}
    void ToastTextTest(const std::string&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    struct State;
    // The result actions of one video-ad request.
    struct VideoRequest {
        Action handleFinished;
        Action handleSkipped;
        Action handleFailed;
        Action onContinue;
    };
    static State& state();

    void CreateInterstitialAd();
    static void LoadInterstitialAd();
    static void ShowAdmobInterstitialAd();
    static void OnAdClosed();
    static void CreateVideoAd();
    static void LoadAdmobVideoAd();
    static void PlayAdmobVideoAd();
    static void OnRewardedVideoComplete(const engine::Reward& reward);
    static void HandleShowResult(engine::ShowResult result, VideoRequest& request);
    void InitMoreGame();

    static inline engine::Ref<TovraSdk> _instance;
};

}  // namespace game
