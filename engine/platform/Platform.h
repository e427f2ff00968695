#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdScreen.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ServicesScreen.h"
#include "engine/platform/ToastQueue.h"

namespace engine {

class AdNetworkClient;
class AndroidBridge;
class GameServicesClient;
class Runtime;
class VideoAdClient;

struct PlatformSettings {
    // The application reports Android, so the game's Android-only paths run against the stand-ins. Off: the
    // platform the Runtime was made with.
    bool presentAsAndroid = true;
    // Addresses that pass the check go to the desktop's opener; off, they are only recorded (tests).
    bool launchUrls = false;
    // Frames a full-screen ad, or a page of the game services, covers the screen by itself; -1 waits for the
    // window to close it.
    int adHoldFrames = 3;
};

// The outside services of one Runtime: the video-ad client, the ad network, game services and the Android
// bridge (local stand-ins unless replaced), the toasts, the ad screen and the game services' screen. Its frame
// hook, before Update, runs the callbacks that are due, moves the two screens on and counts the toasts down, so
// every callback reaches the game on the main thread in a later frame; it also tells the player, once a run, that
// progress could not be saved. It routes Application::OpenURL: only http(s) addresses pass.
class Platform {
public:
    // Shown once per run, at the first save of the player's progress that failed (the log says why).
    static constexpr const char* kSaveFailedToast = "Progress cannot be saved";

    explicit Platform(Runtime& runtime);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The current Runtime's platform, made (with default settings) on first use; aborts without a Runtime.
    static Platform& Current();
    // For the start-up of the app and of tests: makes the platform now and applies the settings.
    static Platform& Install(Runtime& runtime, const PlatformSettings& settings = {});

    void Configure(const PlatformSettings& settings);
    const PlatformSettings& settings() const { return settings_; }

    static VideoAdClient& videoAds();
    static AdNetworkClient& adNetwork();
    static GameServicesClient& gameServices();
    static AndroidBridge& android();
    static ToastQueue& toasts();
    static AdScreen& adScreen();
    static ServicesScreen& servicesScreen();
    static MainThreadQueue& mainThread();

    // Replaces a stand-in (a real SDK binding, or a test double).
    void SetVideoAds(std::shared_ptr<VideoAdClient> client) { videoAds_ = std::move(client); }
    void SetAdNetwork(std::shared_ptr<AdNetworkClient> client) { adNetwork_ = std::move(client); }
    void SetGameServices(std::shared_ptr<GameServicesClient> client) { gameServices_ = std::move(client); }
    void SetAndroid(std::shared_ptr<AndroidBridge> bridge) { android_ = std::move(bridge); }

    // Every address that passed the check, in order (whether launched or only recorded).
    const std::vector<std::string>& openedUrls() const { return urls_->opened; }

    // The frame hook.
    void Pump();

private:
    // Shared with the opener installed into Application, which may be called while this is being torn down.
    struct UrlState {
        std::vector<std::string> opened;
        bool launch = false;
    };
    static void OpenUrl(UrlState& state, const std::string& url);
    void TellOfFailedSaves();

    Runtime& runtime_;
    int saveFailuresBefore_;
    bool toldOfFailedSaves_ = false;
    int hook_;
    PlatformSettings settings_;
    MainThreadQueue queue_;
    AdScreen adScreen_{queue_};
    ServicesScreen servicesScreen_;
    ToastQueue toasts_;
    std::shared_ptr<UrlState> urls_ = std::make_shared<UrlState>();
    std::shared_ptr<VideoAdClient> videoAds_;
    std::shared_ptr<AdNetworkClient> adNetwork_;
    std::shared_ptr<GameServicesClient> gameServices_;
    std::shared_ptr<AndroidBridge> android_;
};

}  // namespace engine
