#pragma once
#include <array>
#include <span>
#include <string_view>

#include "engine/backend/sdl_gl/GlApi.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextAnchor.h"

struct ImDrawList;

namespace engine::window {

class ImGuiLayer;

// 2D drawing in the engine's screen pixels (y up from the bottom-left) onto the ImGui layer, which counts
// y down in its own display units. A quad is given by its corners bottom-left, top-left, top-right,
// bottom-right; points inside it by unit-square coordinates (0..1 from its bottom-left).
class Painter {
public:
    using Quad = std::array<Vector3, 4>;

    struct TextStyle {
        float pixelSize = 14.0f;
        bool bold = false;
        Color color = Color::white;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        // Lines that do not fit the rectangle's height are left out.
        bool truncate = false;
        float lineSpacing = 1.0f;
    };

    Painter(ImGuiLayer& layer, float screenWidth, float screenHeight);

    static Quad QuadOf(const Rect& screenRect);
    static Vector2 PointIn(const Quad& quad, const Vector2& unit);

    void PushClip(const Rect& screenRect);
    void PopClip();

    void Fill(const Quad& quad, const Color& color);
    // `uv` is the texture rectangle (bottom-left origin) spread over the quad.
    void Image(const Quad& quad, GLuint texture, const Rect& uv, const Color& color);
    // A part of the quad given in unit coordinates, textured with the matching part of `uv`.
    void ImageRegion(const Quad& quad, const Rect& part, GLuint texture, const Rect& uv, const Color& color);
    // A convex fan (first point its centre or any corner) in unit coordinates, textured the same way.
    void Fan(const Quad& quad, std::span<const Vector2> unitPoints, GLuint texture, const Rect& uv, const Color& color);
    void RoundedRect(const Rect& screenRect, float radius, const Color& color);
    void Outline(const Rect& screenRect, const Color& color, float thickness);
    void Circle(const Vector2& centre, float radius, const Color& color);

    void Text(const Rect& screenRect, std::string_view text, const TextStyle& style);
    // Size in screen pixels of the text set on one line per paragraph.
    Vector2 MeasureText(std::string_view text, float pixelSize, bool bold) const;

private:
    Vector2 ToLayer(const Vector3& screen) const;
    Vector2 ToLayer(const Vector2& screen) const { return ToLayer(Vector3(screen.x, screen.y, 0.0f)); }

    ImGuiLayer& layer_;
    ImDrawList& list_;
    float screenHeight_;
    Vector2 scale_;
};

}  // namespace engine::window
