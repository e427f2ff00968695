#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdRequest.h"

namespace engine {

// A full-screen ad of the ad network for one unit id. Load, wait for IsLoaded, Show once; load again for the
// next. Events are raised on the main thread in a later frame than the call that caused them.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Nothing (a warning) when not loaded.
    virtual void Show() = 0;
    // No more events after this.
    virtual void Destroy() = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
};

}  // namespace engine
