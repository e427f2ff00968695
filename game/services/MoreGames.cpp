#include "game/services/MoreGames.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Platform.h"
#include "game/services/TovraSdk.h"

namespace game {

void MoreGames::RateCurApp() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    const std::shared_ptr<engine::AndroidActivity> activity = engine::Platform::android().currentActivity();
    if (!activity) return;
    engine::Application::OpenURL(TovraSdk::AppPageUrl(activity->GetPackageName()));
}

}  // namespace game
