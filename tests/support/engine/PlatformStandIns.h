#pragma once
#include <string>
#include <vector>

#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalAndroidBridge.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/LocalVideoAds.h"
#include "engine/platform/Platform.h"

namespace engine_test {

class TestRuntime;

// The outside-service stand-ins of the current Runtime, typed, so a test can configure them (ready or not, fill
// or not, the result to report, sign-in succeeding or not) and read what the game asked of them.
class PlatformStandIns {
public:
    // Installs the platform with `settings` on the test's Runtime now and after every restart.
    static void Install(TestRuntime& runtime, engine::PlatformSettings settings = {});

    // Abort the test when the stand-in was replaced by something else.
    static engine::LocalVideoAds& videoAds();
    static engine::LocalAdNetwork& adNetwork();
    static engine::LocalGameServices& gameServices();
    static engine::LocalAndroidBridge& android();

    // The queued toasts' texts, the one on screen first.
    static std::vector<std::string> toastTexts();
    static const std::vector<std::string>& openedUrls();
    // Closes the full-screen ad as the viewer would; false when none shows.
    static bool CloseAd(engine::ShowResult outcome);
};

}  // namespace engine_test
