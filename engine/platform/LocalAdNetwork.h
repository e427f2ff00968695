#pragma once
#include <memory>
#include <string>

#include "engine/platform/AdNetworkClient.h"
#include "engine/platform/ShowResult.h"

namespace engine {

class AdScreen;
class MainThreadQueue;

// The ad-network stand-in. A load answers after loadFrames frames, filled or not as configured; a shown
// interstitial or rewarded video covers the AdScreen until it closes; the rewarded video pays when its outcome
// is Finished. Owned through std::shared_ptr: its handles hold it weakly.
class LocalAdNetwork : public AdNetworkClient, public std::enable_shared_from_this<LocalAdNetwork> {
public:
    struct Settings {
        bool fill = true;
        int loadFrames = 1;
        ShowResult rewardedOutcome = ShowResult::Finished;
        Reward reward{"Reward", 1.0};
    };
    Settings settings;

    LocalAdNetwork(MainThreadQueue& queue, AdScreen& screen);
    ~LocalAdNetwork() override;

    void Initialize(const std::string& appId) override { appId_ = appId; }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardBasedVideoAd> rewardBasedVideo() override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;

    const std::string& appId() const { return appId_; }
    int loadRequests() const { return loadRequests_; }
    int shownCount() const { return shown_; }

    // For the handles this network makes.
    MainThreadQueue& queue() { return queue_; }
    AdScreen& screen() { return screen_; }
    void CountLoad() { ++loadRequests_; }
    void CountShow() { ++shown_; }

private:
    class Rewarded;

    MainThreadQueue& queue_;
    AdScreen& screen_;
    std::string appId_;
    int loadRequests_ = 0;
    int shown_ = 0;
    std::shared_ptr<Rewarded> rewarded_;
};

}  // namespace engine
