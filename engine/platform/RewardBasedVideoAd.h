#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdRequest.h"

namespace engine {

// The ad network's rewarded video (one per network). OnAdRewarded comes before OnAdClosed when the viewer
// watched to the end. Events are raised on the main thread in a later frame than the call that caused them.
class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;

    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Nothing (a warning) when not loaded.
    virtual void Show() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdStarted;
    Event<const Reward&> OnAdRewarded;
    Event<> OnAdClosed;
};

}  // namespace engine
