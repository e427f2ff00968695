/*
 * A static front over the current Runtime: calls read and write that Runtime's fields, so no state
 * lives here and a setting lasts as long as its Runtime does. Quit and pause requests are passed
 * on to the Runtime, which delivers them to the behaviours.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"

namespace engine {

int Application::targetFrameRate() { return Runtime::Current().targetFrameRate_; }

void Application::SetTargetFrameRate(int fps) { Runtime::Current().targetFrameRate_ = fps; }

void Application::Quit() {
    Runtime& runtime = Runtime::Current();
    runtime.quitRequested_ = true;
    // Inside a frame only the flag is set, so a behaviour that calls Quit from a callback does not
    // get OnApplicationQuit in the middle of it.
    if (!runtime.inFrame_) runtime.DeliverQuit();
}

bool Application::quitRequested() { return Runtime::Current().quitRequested_; }

RuntimePlatform Application::platform() { return Runtime::Current().platform_; }

void Application::SetPlatform(RuntimePlatform platform) { Runtime::Current().platform_ = platform; }

bool Application::isMobilePlatform() { return platform() == RuntimePlatform::Android; }

void Application::OpenURL(const std::string& url) {
    Runtime& runtime = Runtime::Current();
    if (runtime.urlOpener_) {
        runtime.urlOpener_(url);
    } else {
        Log::Info("OpenURL: " + url);
    }
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    Runtime::Current().urlOpener_ = std::move(opener);
}

void Application::SendPause(bool paused) { Runtime::Current().DeliverPause(paused); }

bool Application::isPaused() { return Runtime::Current().paused_; }

std::string Application::persistentDataPath() {
    const Runtime& runtime = Runtime::Current();
    // A data directory given in the options wins; otherwise files go where the preferences are
    // kept.
    if (!runtime.options_.dataDir.empty()) return runtime.options_.dataDir;
    return Prefs::Directory().string();
}

}  // namespace engine
