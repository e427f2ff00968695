#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {
class UiPanel;
}

// The widget builders of every scene. Positions and sizes are canvas units of the 1280 × 720 reference canvas
// (kept at least that size both ways where the canvas has a game::CanvasFit).
namespace content::widgets {

// Where a widget hangs in its parent: an anchor point (fractions of the parent) that is also its pivot.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
};

inline constexpr engine::Vector2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kBottomRight{1.0f, 0.0f};

// A screen-space canvas at the reference resolution, drawn above canvases of a lower order.
engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder = 0);

// A plain shape whose rounded corners keep one radius at every size.
std::shared_ptr<engine::Sprite> Shape(engine::SpriteShape shape);
// A plain shape whose rounded corners grow with the widget.
std::shared_ptr<engine::Sprite> ScaledShape(engine::SpriteShape shape);
// An image of `color` (a plain rectangle without a sprite) on an existing widget.
engine::Image* Paint(engine::GameObject& object, engine::Color color, std::shared_ptr<engine::Sprite> sprite = nullptr);

// A bare rectangle at `place`.
engine::GameObject* Rect(engine::GameObject& parent, const std::string& name, const Place& place);
// A rectangle that fills its parent, inset by `inset` on every side.
engine::GameObject* Fill(engine::GameObject& parent, const std::string& name, float inset = 0.0f);
// A rectangle stretched between two anchor points, its corners offset from them.
engine::GameObject* Band(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax);
// A dark strip along the top of its parent.
engine::GameObject* TopBar(engine::GameObject& parent, float height);
engine::Image* Picture(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                       engine::SpriteShape shape = engine::SpriteShape::Rectangle);
// Text that takes no pointer hits.
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color color = engine::Color::white);
// A rounded button with a bold caption ("Text").
engine::Button* Button(engine::GameObject& parent, const std::string& name, const std::string& caption,
                       const Place& place, engine::Color color, std::function<void()> onClick, int fontSize = 30);
// A button drawn as `face` (a plain rectangle when null) with a caption ("Text") of regular weight.
engine::Button* PlainButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                            const Place& place, engine::Color color, std::shared_ptr<engine::Sprite> face,
                            std::function<void()> onClick, int fontSize);
// The same button as a root object (for templates).
engine::Button* FreeButton(const std::string& name, const std::string& caption, engine::Vector2 size,
                           engine::Color color, int fontSize = 30);
// A switch: a track, and a knob ("Knob") that a ToggleSlider slides.
engine::Toggle* Switch(engine::GameObject& parent, const std::string& name, const Place& place, bool isOn);
// A choice among the toggles of a group that may all be off: a second tap on the chosen one keeps it chosen
// and lit rather than leaving nothing lit while the choice stays.
void KeepChosen(engine::Toggle& toggle);
// A horizontal slider from 0 to 1 with a fill and a round handle.
engine::Slider* ValueSlider(engine::GameObject& parent, const std::string& name, const Place& place, float value);

// A panel of the panel stack: a full-screen rectangle (dimmed when `shade` has alpha) holding the "Window" that
// its animator fades and scales in and out. Children go under the returned window.
struct PanelPieces {
    game::UiPanel* panel;
    engine::GameObject* window;
};
PanelPieces Panel(engine::GameObject& parent, const std::string& name, engine::Color shade, bool additive);

}  // namespace content::widgets
