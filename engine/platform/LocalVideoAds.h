#pragma once
#include <string>

#include "engine/platform/VideoAdClient.h"

namespace engine {

class AdScreen;
class MainThreadQueue;

// The video-ad stand-in: ready as configured once initialised; a shown video covers the AdScreen and reports
// the configured result (or the one the window closes it with).
class LocalVideoAds : public VideoAdClient {
public:
    struct Settings {
        bool ready = true;
        bool supported = true;
        ShowResult result = ShowResult::Finished;
    };
    Settings settings;

    LocalVideoAds(MainThreadQueue& queue, AdScreen& screen) : queue_(queue), screen_(screen) {}

    void Initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    bool isSupported() const override { return settings.supported; }
    bool isShowing() const override { return showing_; }
    bool IsReady(const std::string& placement = "") const override;
    void Show(const std::string& placement = "", ShowOptions options = {}) override;

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    int shownCount() const { return shown_; }

private:
    MainThreadQueue& queue_;
    AdScreen& screen_;
    std::string gameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    bool showing_ = false;
    int shown_ = 0;
};

}  // namespace engine
