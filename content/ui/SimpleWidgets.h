#pragma once
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Small builders for the plain screens of front-end A's start-up (dialogs, loading and placeholder screens).
namespace content::widgets {

// A screen-space canvas at the reference resolution, drawn above canvases of a lower order.
engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
// A rectangle centred on its parent's centre, offset by `position`.
engine::GameObject* CreatePanel(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color);
// A panel that fills its parent.
engine::GameObject* CreateFullScreenPanel(engine::GameObject& parent, const std::string& name, engine::Color color);
engine::Text* CreateLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                          engine::Vector2 size, engine::Vector2 position, int fontSize);
engine::Button* CreateButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                             engine::Vector2 size, engine::Vector2 position, std::function<void()> onClick);

}  // namespace content::widgets
