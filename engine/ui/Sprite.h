#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

// What a sprite shows when it has no texture (or under it): content draws its UI from such simple shapes.
enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse, Triangle };

// A named picture for Image: a region of a texture, or a coloured shape when there is none. Shared through
// std::shared_ptr; content registers its sprites by name so scenes and game code can look them up.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture2D> texture;
    // Region of the texture in pixels; empty means the whole texture.
    Rect textureRect;
    // Tint of the shape, multiplied with the Image colour.
    Color color = Color::white;
    SpriteShape shape = SpriteShape::Rectangle;
    // Left, bottom, right, top insets in pixels kept unscaled when the Image is drawn sliced.
    Vector4 border;
    Vector2 pivot{0.5f, 0.5f};
    // Natural size in pixels (Image::SetNativeSize).
    Vector2 size{100.0f, 100.0f};

    Sprite() = default;
    explicit Sprite(std::string spriteName) : name(std::move(spriteName)) {}

    static std::shared_ptr<Sprite> Create(std::string name, Color color, SpriteShape shape = SpriteShape::Rectangle);
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture2D> texture, Rect textureRect = {});

    // The named-asset registry. Registering a name again replaces the earlier sprite (with a warning).
    static void Register(std::shared_ptr<Sprite> sprite);
    // Null, with a warning, for an unknown name.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static bool Exists(std::string_view name);
    static void ClearRegistry();
};

}  // namespace engine
