#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdRequest.h"

namespace engine {

// A strip ad at the top or bottom of the screen: visible once loaded unless hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool isVisible() const = 0;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
};

}  // namespace engine
