/*
 * Turns shapes, textured quads and text in screen pixels into ImGui draw-list commands. Positions
 * go through ToLayer, which flips y and applies the scale fixed in the constructor, while radii,
 * thicknesses and font sizes take the vertical scale alone. Textured shapes share one idea: a
 * unit-square point is mapped by PointIn to a place on the quad and by UvAt to a texture
 * coordinate. Text is broken into lines first, then aligned vertically as a block and horizontally
 * line by line.
 */
#include "engine/backend/sdl_gl/Painter.h"

#include <algorithm>
#include <cfloat>
#include <imgui.h>
#include <vector>

#include "engine/backend/sdl_gl/ImGuiLayer.h"

namespace engine::window {
namespace {

ImU32 Packed(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImTextureID TextureId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)); }

Vector2 UvAt(const Rect& uv, const Vector2& unit) { return {uv.x + unit.x * uv.width, uv.y + unit.y * uv.height}; }

// Points into the caller's text, with an exclusive end, so a line is valid only while that text is
// alive.
struct Line {
    const char* begin;
    const char* end;
};

// Steps one UTF-8 character, so a word too wide for its line still advances.
const char* NextChar(const char* at, const char* end) {
    // The first step is unconditional, so the caller must pass a position before the end.
    ++at;
    while (at < end && (static_cast<unsigned char>(*at) & 0xC0) == 0x80) ++at;
    return at;
}

// Returns at least one line, and an empty paragraph yields an empty line: "a\n\nb" gives three and
// an empty text gives one. A wrap width of zero turns wrapping off, leaving one line per
// paragraph.
std::vector<Line> BreakLines(const ImFont& font, float size, std::string_view text, float wrapWidth) {
    std::vector<Line> lines;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        const char* paragraphEnd = std::find(at, end, '\n');
        const char* lineStart = at;
        do {
            const char* lineEnd = paragraphEnd;
            if (wrapWidth > 0.0f) {
                // The wrap call takes a scale relative to the font's own size, not pixels: a
                // 32-pixel font set at 16 passes 0.5.
                lineEnd = font.CalcWordWrapPositionA(size / font.FontSize, lineStart, paragraphEnd, wrapWidth);
                if (lineEnd <= lineStart && lineStart < paragraphEnd) lineEnd = NextChar(lineStart, paragraphEnd);
            }
            lines.push_back({lineStart, lineEnd});
            // Blanks at a wrap point belong to neither line, so the next one starts flush; blanks
            // that open a paragraph are kept.
            lineStart = lineEnd;
            while (lineStart < paragraphEnd && (*lineStart == ' ' || *lineStart == '\t')) ++lineStart;
        } while (lineStart < paragraphEnd);
        if (paragraphEnd == end) return lines;
        at = paragraphEnd + 1;
    }
}

float AlignX(TextAnchor anchor, const Rect& rect, float lineWidth) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        // A line wider than the rectangle makes the offset negative and sticks out equally on both
        // sides.
        case TextAnchor::LowerCenter: return rect.x + (rect.width - lineWidth) * 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return rect.xMax() - lineWidth;
        default: return rect.x;
    }
}

// The top of the text block, in screen pixels (y up).
float AlignTop(TextAnchor anchor, const Rect& rect, float blockHeight) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        // Half the spare height goes above the block: a rectangle from 0 to 100 with a block of 40
        // gives a top of 70, so the text spans 70 down to 30.
        case TextAnchor::MiddleRight: return rect.y + (rect.height + blockHeight) * 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return rect.y + blockHeight;
        default: return rect.yMax();
    }
}

}  // namespace

Painter::Painter(ImGuiLayer& layer, float screenWidth, float screenHeight)
    : layer_(layer), list_(layer.drawList()), screenHeight_(screenHeight) {
    // The display size is read once, so a painter suits one screen size and needs a current ImGui
    // context. A 2560-pixel screen on a 1280-unit display gives a scale of 0.5; a zero dimension
    // falls back to 1 instead of dividing by zero.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    scale_ = {screenWidth > 0 ? display.x / screenWidth : 1.0f, screenHeight > 0 ? display.y / screenHeight : 1.0f};
}

Painter::Quad Painter::QuadOf(const Rect& r) {
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

Vector2 Painter::PointIn(const Quad& quad, const Vector2& unit) {
    // Spans the quad from its bottom-left corner along two edges and never reads the top-right
    // one, so rotated and skewed parallelograms map exactly.
    const Vector3 p = quad[0] + (quad[3] - quad[0]) * unit.x + (quad[1] - quad[0]) * unit.y;
    return {p.x, p.y};
}

Vector2 Painter::ToLayer(const Vector3& screen) const {
    // The flip happens in screen pixels, before scaling: with height 720 and scale 0.5, y 700
    // becomes 10.
    return {screen.x * scale_.x, (screenHeight_ - screen.y) * scale_.y};
}

void Painter::PushClip(const Rect& r) {
    const Vector2 topLeft = ToLayer(Vector2(r.xMin(), r.yMax()));
    const Vector2 bottomRight = ToLayer(Vector2(r.xMax(), r.yMin()));
    // The final argument intersects this clip with the one already in force, so a nested clip can
    // only narrow it. Each push needs a matching PopClip.
    list_.PushClipRect(ImVec2(topLeft.x, topLeft.y), ImVec2(bottomRight.x, bottomRight.y), true);
}

void Painter::PopClip() { list_.PopClipRect(); }

void Painter::Fill(const Quad& quad, const Color& color) {
    const Vector2 a = ToLayer(quad[0]), b = ToLayer(quad[1]), c = ToLayer(quad[2]), d = ToLayer(quad[3]);
    list_.AddQuadFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), ImVec2(c.x, c.y), ImVec2(d.x, d.y), Packed(color));
}

void Painter::Image(const Quad& quad, GLuint texture, const Rect& uv, const Color& color) {
    ImageRegion(quad, Rect(0, 0, 1, 1), texture, uv, color);
}

void Painter::ImageRegion(const Quad& quad, const Rect& part, GLuint texture, const Rect& uv, const Color& color) {
    const Vector2 units[4] = {
        {part.xMin(), part.yMin()}, {part.xMin(), part.yMax()}, {part.xMax(), part.yMax()}, {part.xMax(), part.yMin()}};
    ImVec2 points[4];
    ImVec2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        // The same unit point drives position and texture, so drawing a part shows the matching
        // piece of the image instead of squeezing all of it in.
        const Vector2 p = ToLayer(PointIn(quad, units[i]));
        const Vector2 t = UvAt(uv, units[i]);
        points[i] = ImVec2(p.x, p.y);
        uvs[i] = ImVec2(t.x, t.y);
    }
    list_.AddImageQuad(TextureId(texture), points[0], points[1], points[2], points[3], uvs[0], uvs[1], uvs[2], uvs[3],
                       Packed(color));
}

void Painter::Fan(const Quad& quad, std::span<const Vector2> unitPoints, GLuint texture, const Rect& uv,
                  const Color& color) {
    if (unitPoints.size() < 3) return;
    const ImU32 packed = Packed(color);
    const int count = static_cast<int>(unitPoints.size());
    list_.PushTextureID(TextureId(texture));
    // The reserved counts must equal what the loops write: 5 points make 3 triangles, hence 9
    // indices and 5 vertices.
    list_.PrimReserve((count - 2) * 3, count);
    // Taken after the reserve, which may start a new vertex offset, and before the vertex writes,
    // which advance the counter.
    const auto base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    for (const Vector2& unit : unitPoints) {
        const Vector2 p = ToLayer(PointIn(quad, unit));
        const Vector2 t = UvAt(uv, unit);
        list_.PrimWriteVtx(ImVec2(p.x, p.y), ImVec2(t.x, t.y), packed);
    }
    // Triangles are (0,1,2), (0,2,3) and so on, with none joining the last point back to the
    // second. A full loop around a centre must repeat its first rim point.
    for (int i = 1; i + 1 < count; ++i) {
        list_.PrimWriteIdx(base);
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    list_.PopTextureID();
}

void Painter::RoundedRect(const Rect& r, float radius, const Color& color) {
    const Vector2 topLeft = ToLayer(Vector2(r.xMin(), r.yMax()));
    const Vector2 bottomRight = ToLayer(Vector2(r.xMax(), r.yMin()));
    list_.AddRectFilled(ImVec2(topLeft.x, topLeft.y), ImVec2(bottomRight.x, bottomRight.y), Packed(color),
                        radius * scale_.y);
}

void Painter::Outline(const Rect& r, const Color& color, float thickness) {
    const Vector2 topLeft = ToLayer(Vector2(r.xMin(), r.yMax()));
    const Vector2 bottomRight = ToLayer(Vector2(r.xMax(), r.yMin()));
    list_.AddRect(ImVec2(topLeft.x, topLeft.y), ImVec2(bottomRight.x, bottomRight.y), Packed(color), 0.0f, 0,
                  thickness * scale_.y);
}

void Painter::Circle(const Vector2& centre, float radius, const Color& color) {
    const Vector2 c = ToLayer(centre);
    list_.AddCircleFilled(ImVec2(c.x, c.y), radius * scale_.y, Packed(color));
}

void Painter::Text(const Rect& rect, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0.0f || style.color.a <= 0.0f) return;
    // The font is picked for the size it will have on the layer, while wrapping and alignment
    // below stay in screen pixels.
    const ImFont& font = *layer_.FontFor(style.pixelSize * scale_.y, style.bold);
    const float size = style.pixelSize;
    const std::vector<Line> lines = BreakLines(font, size, text, style.wrap ? rect.width : 0.0f);
    const float lineHeight = size * std::max(style.lineSpacing, 0.0f);
    // With truncation, half a pixel of slack absorbs rounding: a height of 39.6 with lines of 20
    // still shows two.
    size_t shown = lines.size();
    // Unlike a strict cut, the first line always shows: a rectangle a little too low should not hide a label.
    if (style.truncate && lineHeight > 0.0f)
        shown = std::clamp<size_t>(static_cast<size_t>((rect.height + 0.5f) / lineHeight), 1, lines.size());
    // Spacing counts only between lines: three lines of size 20 at spacing 1.5 make 30 * 2 + 20 =
    // 80.
    const float top = AlignTop(style.alignment, rect, lineHeight * static_cast<float>(shown - 1) + size);
    const ImU32 packed = Packed(style.color);
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = lines[i];
        const float width = font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.begin, line.end).x;
        const Vector2 at =
            ToLayer(Vector2(AlignX(style.alignment, rect, width), top - lineHeight * static_cast<float>(i)));
        list_.AddText(&font, size * scale_.y, ImVec2(at.x, at.y), packed, line.begin, line.end);
    }
}

Vector2 Painter::MeasureText(std::string_view text, float pixelSize, bool bold) const {
    const ImFont& font = *layer_.FontFor(pixelSize * scale_.y, bold);
    const std::vector<Line> lines = BreakLines(font, pixelSize, text, 0.0f);
    float width = 0.0f;
    for (const Line& line : lines)
        width = std::max(width, font.CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, line.begin, line.end).x);
    // Empty text measures zero wide but one line high. Line spacing is taken as 1.
    return {width, pixelSize * static_cast<float>(lines.size())};
}

}  // namespace engine::window
