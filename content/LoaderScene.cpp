#include "content/LoaderScene.h"

#include "content/ui/SimpleWidgets.h"
#include "engine/core/GameObject.h"
#include "game/menus/Loader.h"
#include "game/menus/SceneNames.h"

namespace content {

namespace {
constexpr engine::Color kBackground{0.05f, 0.05f, 0.07f, 1.0f};
}  // namespace

void BuildLoaderScene() {
    engine::GameObject* canvas = widgets::CreateCanvas(game::scene_names::kCanvas);
    engine::GameObject* screen = widgets::CreateFullScreenPanel(*canvas, "Background", kBackground);
    widgets::CreateLabel(*screen, "Loading", "Loading...", {600.0f, 80.0f}, {0.0f, 0.0f}, 40);
    engine::GameObject::Create("Loader")->AddComponent<game::Loader>();
}

}  // namespace content
