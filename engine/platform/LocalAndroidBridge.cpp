/*
 * Runs activity calls through a weakly held bridge: RunOnUiThread posts the task to the
 * main-thread queue and raises onUiThread_ around it, and MakeToast accepts text only while that
 * flag is set.
 */
#include "engine/platform/LocalAndroidBridge.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ToastQueue.h"

namespace engine {

class LocalAndroidBridge::Activity : public AndroidActivity {
public:
    explicit Activity(std::weak_ptr<LocalAndroidBridge> bridge) : bridge_(std::move(bridge)) {}

    void RunOnUiThread(std::function<void()> task) override {
        if (auto bridge = bridge_.lock()) bridge->RunOnUiThread(std::move(task));
    }
    void MakeToast(const std::string& text, bool longDuration) override {
        if (auto bridge = bridge_.lock()) bridge->MakeToast(text, longDuration);
    }
    std::string GetPackageName() const override {
        auto bridge = bridge_.lock();
        // Empty once the bridge is gone.
        return bridge ? bridge->settings.packageName : std::string();
    }

private:
    std::weak_ptr<LocalAndroidBridge> bridge_;
};

std::shared_ptr<AndroidActivity> LocalAndroidBridge::currentActivity() {
    // Checked at each call, so the result follows the current platform; an activity handed out
    // earlier keeps working.
    if (Application::platform() != RuntimePlatform::Android) return nullptr;
    return std::make_shared<Activity>(weak_from_this());
}

void LocalAndroidBridge::RunOnUiThread(std::function<void()> task) {
    queue_.Post([weak = weak_from_this(), task = std::move(task)] {
        // Held for the whole task, so the flag can still be cleared if the task drops the last
        // outside owner of the bridge.
        auto bridge = weak.lock();
        if (!bridge) return;
        bridge->onUiThread_ = true;
        task();
        bridge->onUiThread_ = false;
    });
}

void LocalAndroidBridge::MakeToast(const std::string& text, bool longDuration) {
    if (!onUiThread_) {
        Log::Warning("Toast '" + text + "' refused: toasts are made on the UI thread");
        return;
    }
    toasts_.Add(text, longDuration ? ToastQueue::kLongSeconds : ToastQueue::kShortSeconds);
}

}  // namespace engine
