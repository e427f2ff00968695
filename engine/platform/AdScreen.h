#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ShowResult.h"

namespace engine {

class BannerView;
class MainThreadQueue;

enum class AdKind { Video, Interstitial, RewardedVideo };

struct ShowingAd {
    AdKind kind;
    std::string unit;    // placement or ad unit id
    ShowResult outcome;  // what it reports unless the window says otherwise
    int frames = 0;      // frames it has covered the screen
};

// The full-screen ad the stand-ins are showing, one at a time, and the banners. The window draws a placeholder
// over the game while showing() and closes it with the viewer's outcome; headless it closes by itself after
// holdFrames frames. Its owner hears the outcome on the main thread in a later frame.
class AdScreen {
public:
    // -1: stay until Close (the window).
    int holdFrames = 3;

    explicit AdScreen(MainThreadQueue& queue) : queue_(queue) {}

    bool showing() const { return current_.has_value(); }
    const ShowingAd* current() const { return current_ ? &*current_ : nullptr; }
    // False when another ad covers the screen.
    bool Open(AdKind kind, std::string unit, ShowResult outcome, std::function<void(ShowResult)> closed);
    // Ends the showing ad with the given outcome, or its own; nothing when none shows.
    void Close(std::optional<ShowResult> outcome = std::nullopt);
    // One frame passes (the platform's frame hook).
    void Advance();

    void AddBanner(const std::shared_ptr<BannerView>& banner) { banners_.push_back(banner); }
    std::vector<std::shared_ptr<BannerView>> visibleBanners() const;

private:
    MainThreadQueue& queue_;
    std::optional<ShowingAd> current_;
    std::function<void(ShowResult)> closed_;
    std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace engine
