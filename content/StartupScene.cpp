/*
 * Builds the boot scene in a single pass: the audio and service holders come first, then a splash
 * canvas with a title and a loading hint, and last the Initializer component. No pointer to these
 * objects is kept here, so other code has to reach them by its own means.
 */
#include "content/StartupScene.h"

#include "content/AudioManagerObject.h"
#include "content/QuitGameNormalObject.h"
#include "content/TovraSdkObject.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "game/menus/Initializer.h"
#include "game/services/AdOrganizer.h"
#include "game/services/VideoTimer.h"
#include "game/shared/SceneNames.h"

namespace content {

void BuildStartupScene() {
    CreateAudioManagerObject();
    CreateTovraSdkObject();
    engine::GameObject::Create("AdOrganizer")->AddComponent<game::AdOrganizer>();
    engine::GameObject::Create("VideoTimer")->AddComponent<game::VideoTimer>();
    CreateQuitGameNormalObject();

    engine::GameObject* canvas = widgets::ScreenCanvas(game::scene_names::kCanvas);
    engine::GameObject* splash = widgets::Fill(*canvas, "Splash");
    widgets::Paint(*splash, style::kSplash);
    widgets::Label(*splash, "Title", "Offroad Trucks", {widgets::kCenter, {0.0f, 40.0f}, {900.0f, 120.0f}}, 64);
    widgets::Label(*splash, "Hint", "Loading...", {widgets::kCenter, {0.0f, -80.0f}, {600.0f, 60.0f}}, 28);

    // Comes last, so the holders and the splash above already exist when this component is added.
    engine::GameObject::Create("Initializer")->AddComponent<game::Initializer>();
}

}  // namespace content
