#include "content/StartupScene.h"

#include "content/AudioManagerObject.h"
#include "content/QuitGameNormalObject.h"
#include "content/TovraSdkObject.h"
#include "content/ui/SimpleWidgets.h"
#include "engine/core/GameObject.h"
#include "game/menus/Initializer.h"
#include "game/menus/SceneNames.h"
#include "game/services/AdOrganizer.h"
#include "game/services/VideoTimer.h"

namespace content {

namespace {
constexpr engine::Color kSplashColor{0.09f, 0.11f, 0.08f, 1.0f};
}  // namespace

void BuildStartupScene() {
    CreateAudioManagerObject();
    CreateTovraSdkObject();
    engine::GameObject::Create("AdOrganizer")->AddComponent<game::AdOrganizer>();
    engine::GameObject::Create("VideoTimer")->AddComponent<game::VideoTimer>();
    CreateQuitGameNormalObject();

    engine::GameObject* canvas = widgets::CreateCanvas(game::scene_names::kCanvas);
    engine::GameObject* splash = widgets::CreateFullScreenPanel(*canvas, "Splash", kSplashColor);
    widgets::CreateLabel(*splash, "Title", "Offroad Trucks", {900.0f, 120.0f}, {0.0f, 40.0f}, 64);
    widgets::CreateLabel(*splash, "Hint", "Loading...", {600.0f, 60.0f}, {0.0f, -80.0f}, 28);

    engine::GameObject::Create("Initializer")->AddComponent<game::Initializer>();
}

}  // namespace content
