/*
 * Builds a plain title screen from two labels on a coloured panel and adds the RateMoreGame
 * service.
 */
#include "content/MenuPlaceholderScene.h"

#include "content/ui/SimpleWidgets.h"
#include "engine/core/GameObject.h"
#include "game/services/RateMoreGame.h"

namespace content {

namespace {
constexpr engine::Color kBackground{0.10f, 0.16f, 0.10f, 1.0f};
}  // namespace

void BuildMenuPlaceholderScene() {
    engine::GameObject* canvas = widgets::CreateCanvas("Canvas");
    engine::GameObject* screen = widgets::CreateFullScreenPanel(*canvas, "MainMenu", kBackground);
    // Offsets of 60 up and 60 down put the title and the hint on either side of the screen's
    // centre.
    widgets::CreateLabel(*screen, "Title", "Offroad Trucks", {900.0f, 120.0f}, {0.0f, 60.0f}, 64);
    widgets::CreateLabel(*screen, "Hint", "Main menu", {600.0f, 60.0f}, {0.0f, -60.0f}, 28);
    engine::GameObject::Create("RateMoreGame")->AddComponent<game::RateMoreGame>();
}

}  // namespace content
