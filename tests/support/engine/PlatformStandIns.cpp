/*
 * Casts the services held by engine::Platform to their concrete local classes and wraps its
 * toasts, opened URLs and ad screen. No state is kept here: each call asks the platform again, so
 * fetch a reference anew after a restart. Install has to come first, since the other calls read
 * the platform it sets up.
 */
#include "tests/support/engine/PlatformStandIns.h"

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/support/engine/TestRuntime.h"

namespace engine_test {
namespace {

template <class StandIn, class Service>
StandIn& As(Service& service, const char* what) {
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so the log
    // can name the service before the abort.
    auto* standIn = dynamic_cast<StandIn*>(&service);
    if (!standIn) {
        engine::Log::Error(std::string("PlatformStandIns: the ") + what + " is not the local stand-in");
        std::abort();
    }
    return *standIn;
}

}  // namespace

void PlatformStandIns::Install(TestRuntime& runtime, engine::PlatformSettings settings) {
    // The lambda runs again on restarts, so it copies settings and asks for runtime() each time,
    // because Restart replaces the Runtime object.
    runtime.AddSetup([&runtime, settings] { engine::Platform::Install(runtime.runtime(), settings); });
}

engine::LocalVideoAds& PlatformStandIns::videoAds() {
    return As<engine::LocalVideoAds>(engine::Platform::videoAds(), "video-ad client");
}

engine::LocalAdNetwork& PlatformStandIns::adNetwork() {
    return As<engine::LocalAdNetwork>(engine::Platform::adNetwork(), "ad network");
}

engine::LocalGameServices& PlatformStandIns::gameServices() {
    return As<engine::LocalGameServices>(engine::Platform::gameServices(), "game-services client");
}

engine::LocalAndroidBridge& PlatformStandIns::android() {
    return As<engine::LocalAndroidBridge>(engine::Platform::android(), "Android bridge");
}

std::vector<std::string> PlatformStandIns::toastTexts() {
    std::vector<std::string> texts;
    for (const auto& toast : engine::Platform::toasts().entries()) texts.push_back(toast.text);
    return texts;
}

const std::vector<std::string>& PlatformStandIns::openedUrls() { return engine::Platform::Current().openedUrls(); }

bool PlatformStandIns::CloseAd(engine::ShowResult outcome) {
    auto& screen = engine::Platform::adScreen();
    if (!screen.showing()) return false;
    screen.Close(outcome);
    return true;
}

}  // namespace engine_test
