#pragma once
#include <memory>
#include <string>

#include "engine/platform/AdRequest.h"

namespace engine {

class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;

// The ad network: makes interstitials and banners for unit ids and holds its one rewarded video. Handles may
// outlive the network (statics of the game); they then do nothing.
class AdNetworkClient {
public:
    virtual ~AdNetworkClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardBasedVideoAd> rewardBasedVideo() = 0;
    // Shows itself once loaded, until hidden.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
};

}  // namespace engine
