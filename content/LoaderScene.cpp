/*
 * Builds a full-screen background with a centred caption and an object that carries the Loader
 * component.
 */
#include "content/LoaderScene.h"

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "game/menus/Loader.h"
#include "game/shared/SceneNames.h"

namespace content {

void BuildLoaderScene() {
    engine::GameObject* canvas = widgets::ScreenCanvas(game::scene_names::kCanvas);
    engine::GameObject* screen = widgets::Fill(*canvas, "Background");
    widgets::Paint(*screen, style::kLoadingBackground);
    widgets::Label(*screen, "Loading", "Loading...", {widgets::kCenter, {}, {600.0f, 80.0f}}, 40);
    // A root object of its own, apart from the canvas, so changes to the visuals leave the loading
    // logic alone.
    engine::GameObject::Create("Loader")->AddComponent<game::Loader>();
}

}  // namespace content
