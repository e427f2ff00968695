#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The activity the game runs in, as the platform bridge hands it out.
class AndroidActivity {
public:
    virtual ~AndroidActivity() = default;

    // Runs the task on the platform's UI thread, later.
    virtual void RunOnUiThread(std::function<void()> task) = 0;
    // Only from a task on the UI thread, as the platform demands; elsewhere refused with a warning.
    virtual void MakeToast(const std::string& text, bool longDuration) = 0;
    // getApplicationContext().getPackageName()
    virtual std::string GetPackageName() const = 0;
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // Null when the game does not run on Android.
    virtual std::shared_ptr<AndroidActivity> currentActivity() = 0;
};

}  // namespace engine
