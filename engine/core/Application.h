#pragma once
#include <functional>
#include <string>

namespace engine {

// The targets the game runs on: the Linux desktop (window or headless) and Android, which the platform stand-ins
// can present the desktop as.
enum class RuntimePlatform { LinuxPlayer, Android };

// The application as the game sees it; state belongs to the current Runtime.
class Application {
public:
    // -1: as fast as the backend goes.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Requests the end of the run. Every awoken behaviour gets OnApplicationQuit (once) and the preference
    // store is saved; inside a frame that happens at the frame's end, otherwise at once.
    static void Quit();
    static bool quitRequested();

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    // Goes to the opener; the default one only logs it.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // The backend reports focus loss/return: OnApplicationPause to every awoken behaviour; pausing saves preferences.
    static void SendPause(bool paused);
    static bool isPaused();

    static std::string persistentDataPath();
};

}  // namespace engine
