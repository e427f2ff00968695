/*
 * Simulates ad loads and shows with three handle types that hold the network weakly and do their
 * work through its queue, screen and counters. A load passes through AnswerLoad, which posts the
 * fill result back to the ad; the answer sets loaded_ and raises the matching event. A full-screen
 * show needs loaded_, takes the AdScreen, and only then uses the load up and posts the opening
 * event; the callback given to Open raises the closing events. Banners skip that path: the
 * AdScreen collects them by asking isVisible.
 */
#include "engine/platform/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/platform/AdScreen.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/RewardBasedVideoAd.h"

namespace engine {

namespace {

const std::string kNoFill = "No fill";

// The network of a handle, or null (with a warning) once the Runtime that owned it is gone.
std::shared_ptr<LocalAdNetwork> Reach(const std::weak_ptr<LocalAdNetwork>& weak, const std::string& unit) {
    auto network = weak.lock();
    if (!network) Log::Warning("Ad '" + unit + "': its ad network is gone");
    return network;
}

// Loads answer later, through a weak handle so a destroyed ad hears nothing.
template <class Ad, class Done>
void AnswerLoad(LocalAdNetwork& network, const std::shared_ptr<Ad>& ad, Done done) {
    network.CountLoad();
    // Read now, so a change to settings.fill while the load is waiting affects only later loads.
    const bool filled = network.settings.fill;
    network.queue().PostAfterFrames(
        [weak = std::weak_ptr<Ad>(ad), filled, done] {
            // The locked pointer also keeps the ad alive while its handlers run, even if one drops
            // the last outside handle.
            if (auto alive = weak.lock()) done(*alive, filled);
        },
        network.settings.loadFrames);
}

class LocalInterstitial : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitial> {
public:
    LocalInterstitial(std::weak_ptr<LocalAdNetwork> network, std::string unit)
        : network_(std::move(network)), unit_(std::move(unit)) {}

    const std::string& adUnitId() const override { return unit_; }

    void LoadAd(const AdRequest&) override {
        auto network = Reach(network_, unit_);
        if (destroyed_ || !network) return;
        AnswerLoad(*network, shared_from_this(), [](LocalInterstitial& ad, bool filled) {
            // Destroy may come between the load and its answer while the game still holds the
            // handle, so the weak pointer alone does not silence it.
            if (ad.destroyed_) return;
            // An unfilled answer also clears an earlier load, so a reload can leave the ad
            // unloaded.
            ad.loaded_ = filled;
            if (filled) {
                ad.OnAdLoaded.Raise();
            } else {
                ad.OnAdFailedToLoad.Raise(kNoFill);
            }
        });
    }

    bool IsLoaded() const override { return loaded_ && !destroyed_; }

    void Show() override {
        if (!IsLoaded()) {
            Log::Warning("Interstitial '" + unit_ + "' is not loaded");
            return;
        }
        auto network = Reach(network_, unit_);
        if (!network) return;
        std::weak_ptr<LocalInterstitial> weak = shared_from_this();
        if (!network->screen().Open(AdKind::Interstitial, unit_, ShowResult::Finished, [weak](ShowResult) {
                if (auto ad = weak.lock(); ad && !ad->destroyed_) ad->OnAdClosed.Raise();
            })) {
            Log::Warning("Interstitial '" + unit_ + "': another ad covers the screen");
            return;
        }
        // Cleared only after Open succeeded: a show refused because another ad is up keeps the
        // load, and Show can be tried again.
        loaded_ = false;
        network->CountShow();
        network->queue().Post([weak] {
            if (auto ad = weak.lock(); ad && !ad->destroyed_) ad->OnAdOpening.Raise();
        });
    }

    // Leaves an ad that already covers the screen there until it closes; only its remaining events
    // are dropped, by the destroyed_ checks in the posted callbacks.
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }

private:
    std::weak_ptr<LocalAdNetwork> network_;
    std::string unit_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class LocalBanner : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(std::weak_ptr<LocalAdNetwork> network, std::string unit, AdSize size, AdPosition position)
        : network_(std::move(network)), unit_(std::move(unit)), size_(size), position_(position) {}

    const std::string& adUnitId() const override { return unit_; }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }

    void LoadAd(const AdRequest&) override {
        auto network = Reach(network_, unit_);
        if (destroyed_ || !network) return;
        AnswerLoad(*network, shared_from_this(), [](LocalBanner& banner, bool filled) {
            if (banner.destroyed_) return;
            banner.loaded_ = filled;
            if (filled) {
                banner.OnAdLoaded.Raise();
            } else {
                banner.OnAdFailedToLoad.Raise(kNoFill);
            }
        });
    }

    bool IsLoaded() const override { return loaded_; }
    // Independent of loading: a banner hidden before its load answers stays hidden when filled,
    // until Show.
    void Show() override { hidden_ = false; }
    void Hide() override { hidden_ = true; }
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }
    bool isVisible() const override { return loaded_ && !hidden_ && !destroyed_; }

private:
    std::weak_ptr<LocalAdNetwork> network_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace

// The single rewarded video, reused for each load with the unit id given then. It has no destroyed
// state, so its callbacks check only that the object is still alive.
class LocalAdNetwork::Rewarded : public RewardBasedVideoAd, public std::enable_shared_from_this<Rewarded> {
public:
    explicit Rewarded(std::weak_ptr<LocalAdNetwork> network) : network_(std::move(network)) {}

    void LoadAd(const AdRequest&, const std::string& adUnitId) override {
        unit_ = adUnitId;
        auto network = Reach(network_, unit_);
        if (!network) return;
        AnswerLoad(*network, shared_from_this(), [](Rewarded& ad, bool filled) {
            ad.loaded_ = filled;
            if (filled) {
                ad.OnAdLoaded.Raise();
            } else {
                ad.OnAdFailedToLoad.Raise(kNoFill);
            }
        });
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_) {
            Log::Warning("Rewarded video '" + unit_ + "' is not loaded");
            return;
        }
        auto network = Reach(network_, unit_);
        if (!network) return;
        std::weak_ptr<Rewarded> weak = shared_from_this();
        // Copied at show time, so the callback needs neither the network nor its later settings to
        // pay.
        const Reward reward = network->settings.reward;
        if (!network->screen().Open(AdKind::RewardedVideo, unit_, network->settings.rewardedOutcome,
                                    [weak, reward](ShowResult outcome) {
                                        auto ad = weak.lock();
                                        if (!ad) return;
                                        // The reward comes before the closing event, so an
                                        // OnAdClosed handler can already see it granted. An
                                        // outcome other than Finished raises OnAdClosed alone.
                                        if (outcome == ShowResult::Finished) ad->OnAdRewarded.Raise(reward);
                                        ad->OnAdClosed.Raise();
                                    })) {
            Log::Warning("Rewarded video '" + unit_ + "': another ad covers the screen");
            return;
        }
        loaded_ = false;
        network->CountShow();
        network->queue().Post([weak] {
            if (auto ad = weak.lock()) {
                ad->OnAdOpening.Raise();
                ad->OnAdStarted.Raise();
            }
        });
    }

private:
    std::weak_ptr<LocalAdNetwork> network_;
    std::string unit_;
    bool loaded_ = false;
};

LocalAdNetwork::LocalAdNetwork(MainThreadQueue& queue, AdScreen& screen) : queue_(queue), screen_(screen) {}

LocalAdNetwork::~LocalAdNetwork() = default;

std::shared_ptr<InterstitialAd> LocalAdNetwork::CreateInterstitial(const std::string& adUnitId) {
    // weak_from_this is empty unless a std::shared_ptr owns the network; the handle would then
    // warn and do nothing.
    return std::make_shared<LocalInterstitial>(weak_from_this(), adUnitId);
}

std::shared_ptr<RewardBasedVideoAd> LocalAdNetwork::rewardBasedVideo() {
    // Made at first use: in the constructor weak_from_this would still be empty. The network owns
    // the video and the video refers back weakly, so the two form no ownership cycle.
    if (!rewarded_) rewarded_ = std::make_shared<Rewarded>(weak_from_this());
    return rewarded_;
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) {
    auto banner = std::make_shared<LocalBanner>(weak_from_this(), adUnitId, size, position);
    screen_.AddBanner(banner);
    return banner;
}

}  // namespace engine
