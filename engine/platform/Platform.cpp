#include "engine/platform/Platform.h"

#include "engine/core/Application.h"
#include "engine/core/HookOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SaveFailures.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalAndroidBridge.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/LocalVideoAds.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

Platform::Platform(Runtime& runtime)
    : runtime_(runtime),
      saveFailuresBefore_(SaveFailures::count()),
      videoAds_(std::make_shared<LocalVideoAds>(queue_, adScreen_)),
      adNetwork_(std::make_shared<LocalAdNetwork>(queue_, adScreen_)),
      gameServices_(std::make_shared<LocalGameServices>(queue_, servicesScreen_)),
      android_(std::make_shared<LocalAndroidBridge>(queue_, toasts_)) {
    // The hook captures this, so the destructor has to remove it.
    hook_ = runtime_.hooks.beforeUpdate.Add([this] { Pump(); }, HookOrder::kPlatformCallbacks);
    Configure(settings_);
}

Platform::~Platform() { runtime_.hooks.beforeUpdate.Remove(hook_); }

Platform& Platform::Current() { return Runtime::Current().Service<Platform>(); }

Platform& Platform::Install(Runtime& runtime, const PlatformSettings& settings) {
    Platform& platform = runtime.Service<Platform>();
    platform.Configure(settings);
    return platform;
}

void Platform::Configure(const PlatformSettings& settings) {
    settings_ = settings;
    // With presentAsAndroid off, this puts back the platform from the Runtime's options.
    Application::SetPlatform(settings_.presentAsAndroid ? RuntimePlatform::Android : runtime_.options().platform);
    adScreen_.holdFrames = settings_.adHoldFrames;
    servicesScreen_.holdFrames = settings_.adHoldFrames;
    urls_->launch = settings_.launchUrls;
    // Captures the shared state and not this, so the opener does not depend on the Platform's
    // lifetime. A repeated Configure reuses urls_ and keeps the addresses already recorded.
    Application::SetUrlOpener([state = urls_](const std::string& url) { OpenUrl(*state, url); });
}

void Platform::OpenUrl(UrlState& state, const std::string& url) {
    if (!UrlOpener::IsOpenable(url)) {
        Log::Warning("Refused to open '" + url + "': only http and https addresses are opened");
        return;
    }
    // Recorded before the launch, so an address stays listed even if the opener fails to start.
    state.opened.push_back(url);
    if (state.launch) UrlOpener::LaunchDesktopOpener(url);
}

void Platform::Pump() {
    TellOfFailedSaves();
    adScreen_.Advance();
    servicesScreen_.Advance();
    toasts_.Advance(Time::unscaledDeltaTime());
    // Last, so that tasks see the screens already moved on. A task posted during this call is due
    // a frame later and waits for the next Pump.
    queue_.RunDue(Time::frameCount());
}

void Platform::TellOfFailedSaves() {
    // Compares with the count taken at construction: if that was 2, a rise to 3 adds the toast,
    // and the flag keeps a further rise to 5 silent.
    if (toldOfFailedSaves_ || SaveFailures::count() == saveFailuresBefore_) return;
    toldOfFailedSaves_ = true;
    toasts_.Add(kSaveFailedToast, ToastQueue::kLongSeconds);
}

VideoAdClient& Platform::videoAds() { return *Current().videoAds_; }
AdNetworkClient& Platform::adNetwork() { return *Current().adNetwork_; }
GameServicesClient& Platform::gameServices() { return *Current().gameServices_; }
AndroidBridge& Platform::android() { return *Current().android_; }
ToastQueue& Platform::toasts() { return Current().toasts_; }
AdScreen& Platform::adScreen() { return Current().adScreen_; }
ServicesScreen& Platform::servicesScreen() { return Current().servicesScreen_; }
MainThreadQueue& Platform::mainThread() { return Current().queue_; }

}  // namespace engine
