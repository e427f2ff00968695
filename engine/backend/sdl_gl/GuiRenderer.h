#pragma once
#include <vector>

#include "engine/backend/sdl_gl/Painter.h"
#include "engine/gui/GuiLook.h"
#include "engine/gui/GuiRecord.h"

namespace engine::window {

class TextureStore;

// Draws the last immediate-mode pass: higher depths first, calls in order within a depth. The skin's own box,
// button and toggle styles draw their frame (GuiLook) under any call when they have no background texture;
// other styles draw only their texture. A toggle that is on is marked in every style. Hover and pressed
// states follow the mouse.
class GuiRenderer {
public:
    static constexpr float kDefaultFontSize = 14.0f;

    explicit GuiRenderer(TextureStore& textures) : textures_(textures) {}

    // `mouse` in screen pixels, y up.
    void Draw(Painter& painter, const std::vector<GuiRecord>& records, float screenHeight, const Vector2& mouse,
              bool mouseDown);

private:
    void DrawRecord(Painter& painter, const GuiRecord& record, const Rect& screenRect, bool hover, bool pressed);
    void DrawBackground(Painter& painter, const GuiRecord& record, const GuiStyleState& state, GuiLook look,
                        const Rect& rect, bool hover, bool pressed);

    TextureStore& textures_;
    std::vector<const GuiRecord*> order_;
};

}  // namespace engine::window
