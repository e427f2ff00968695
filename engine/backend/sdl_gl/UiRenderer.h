#pragma once
#include <vector>

#include "engine/backend/sdl_gl/Painter.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

namespace engine::window {

class TextureStore;

// Draws what the canvases show, back to front: images (simple, sliced, filled; textured or as their sprite's
// shape), raw images and text in DejaVu Sans at the widget's size, each clipped by its masks.
class UiRenderer {
public:
    explicit UiRenderer(TextureStore& textures) : textures_(textures) {}

    void Draw(Painter& painter, const std::vector<UiDrawItem>& items);

private:
    void DrawImage(Painter& painter, const Image& image, const UiDrawItem& item);
    void DrawShape(Painter& painter, const Sprite& sprite, const Painter::Quad& quad, const Color& color);
    void DrawSliced(Painter& painter, const Image& image, const Sprite& sprite, const Painter::Quad& quad,
                    const Color& color);
    void DrawFilled(Painter& painter, const Image& image, const Sprite* sprite, const Painter::Quad& quad,
                    const Color& color);
    void DrawRawImage(Painter& painter, const RawImage& image, const UiDrawItem& item);
    static void DrawText(Painter& painter, const Text& text, const UiDrawItem& item);

    TextureStore& textures_;
};

}  // namespace engine::window
