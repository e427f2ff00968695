#pragma once
#include <memory>
#include <string>

#include "engine/platform/AndroidBridge.h"

namespace engine {

class MainThreadQueue;
class ToastQueue;

// The Android stand-in: an activity exists while the application reports the Android platform. Its UI thread
// is the main thread in a later frame; toasts go to the ToastQueue. Owned through std::shared_ptr: an activity
// kept past the Runtime does nothing.
class LocalAndroidBridge : public AndroidBridge, public std::enable_shared_from_this<LocalAndroidBridge> {
public:
    struct Settings {
        std::string packageName = "com.offroad.trucks";
    };
    Settings settings;

    LocalAndroidBridge(MainThreadQueue& queue, ToastQueue& toasts) : queue_(queue), toasts_(toasts) {}

    std::shared_ptr<AndroidActivity> currentActivity() override;

    // For the activity.
    void RunOnUiThread(std::function<void()> task);
    void MakeToast(const std::string& text, bool longDuration);
    bool onUiThread() const { return onUiThread_; }

private:
    class Activity;

    MainThreadQueue& queue_;
    ToastQueue& toasts_;
    bool onUiThread_ = false;
};

}  // namespace engine
