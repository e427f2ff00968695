/*
 * Draws graphs in canvas units into a pixel array in memory and shows them through a texture.
 * Shapes are scaled by m_scaleX and m_scaleY, cut to whole pixels and written by TexSetPixel,
 * which drops what falls outside. Curves and graphs are chains of LineTo calls that share one pen
 * position, so drawing any line moves the pen. The texture lags behind the array until
 * ApplyChanges uploads it, which the GUI draw calls and GetTexture do first. Save and Restore keep
 * one copy of the pixels, so a fixed background need not be redrawn.
 */
#include "game/vehicle/kit/debug/GUICanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/gui/Gui.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "game/vehicle/kit/BiasFunction.h"
#include "game/vehicle/kit/CarWheelFriction.h"

namespace game {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

constexpr int kCurveSteps = 20;
constexpr float kInverseSqrt2 = 1.4142135f;
// More grid lines than this cannot be told apart on any debug graph; a tiny step is a caller's slip.
constexpr double kMaxGridLines = 4096.0;
// Pixel coordinates are cut to ints; anything this far out is dropped before the cast.
constexpr float kPixelLimit = 1.0e6f;

std::uint8_t ChannelByte(float c) { return static_cast<std::uint8_t>(engine::Mathf::Clamp01(c) * 255.0f); }

// Truncates toward zero, so 3.9 becomes 3 and -0.5 becomes 0.
int ToPixelCoord(float v) { return static_cast<int>(v); }

// Converting NaN or a value too large for int is undefined behaviour. The limit also leaves room
// for the sums and differences of coordinates that Fill and TexLine form.
bool InPixelRange(float v) { return std::isfinite(v) && std::fabs(v) < kPixelLimit; }

// Calls draw(value) for every multiple of step from the floor of from / step up to to.
template <typename Draw>
void EveryMultiple(float from, float to, float step, Draw draw) {
    // Written as a negated comparison so that a NaN step is refused too.
    if (!(step > 0.0f) || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to)) return;
    // The first multiple can lie below from: 0.5 with step 1 begins at 0. LineTo discards such a
    // line outside the canvas.
    const double first = std::floor(static_cast<double>(from) / step);
    const double last = std::floor(static_cast<double>(to) / step);
    if (last - first > kMaxGridLines) return;
    // Multiplying a whole-number counter keeps rounding errors from adding up, as they would by
    // adding step repeatedly.
    for (double k = first; k <= last; k += 1.0) draw(static_cast<float>(k * step));
}

}  // namespace

// LineGraph takes these in order, one for each value column, and starts again after the eighth.
const std::array<Color, 8> GUICanvas::COLORS = {Color{0, 1, 0, 1}, Color{1, 0.92156863f, 0.015686275f, 1},
                                                Color{0, 1, 1, 1}, Color{1, 0, 1, 1},
                                                Color{1, 1, 1, 1}, Color{0, 0, 1, 1},
                                                Color{1, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}};

GUICanvas::GUICanvas(int pixelsWd, int pixelsHt, float canvasWd, float canvasHt) {
    InitCanvas(pixelsWd, pixelsHt, 0.0f, 0.0f, canvasWd, canvasHt);
}

GUICanvas::GUICanvas(int pixelsWd, int pixelsHt, float canvasX0, float canvasY0, float canvasWd, float canvasHt) {
    InitCanvas(pixelsWd, pixelsHt, canvasX0, canvasY0, canvasWd, canvasHt);
}

GUICanvas::~GUICanvas() = default;

void GUICanvas::InitCanvas(int pixelsWd, int pixelsHt, float canvasX0, float canvasY0, float canvasWd, float canvasHt) {
    // A negative size becomes an empty image instead of wrapping to a huge count in the allocation
    // below.
    pixelsWd = std::max(pixelsWd, 0);
    pixelsHt = std::max(pixelsHt, 0);
    m_texture = std::make_shared<engine::Texture2D>(pixelsWd, pixelsHt, engine::TextureFormat::ARGB32, false);
    m_pixelsWd = static_cast<float>(pixelsWd);
    m_pixelsHt = static_cast<float>(pixelsHt);
    m_pixels.assign(static_cast<std::size_t>(pixelsWd) * static_cast<std::size_t>(pixelsHt), Color32{});
    // A saved copy from an earlier size would no longer match the new pixel array.
    m_buffer.reset();
    m_moveX = m_moveY = 0.0f;
    // Comes after the pixel sizes are set, because the scale is computed from them.
    ResizeCanvas(canvasX0, canvasY0, canvasWd, canvasHt);
}

// Changes only how later drawing is mapped: pixels already drawn stay where they are. 512 pixels
// over 20 units give 25.6 pixels per unit.
void GUICanvas::ResizeCanvas(float canvasX0, float canvasY0, float canvasWd, float canvasHt) {
    m_canvasX0 = canvasX0;
    m_canvasY0 = canvasY0;
    m_canvasWd = canvasWd;
    m_canvasHt = canvasHt;
    // An empty unit rectangle would make the scale infinite: such a canvas draws nothing.
    const auto scale = [](float pixels, float units) {
        const float s = pixels / units;
        return units > 0.0f && std::isfinite(s) ? s : 0.0f;
    };
    m_scaleX = scale(m_pixelsWd, m_canvasWd);
    m_scaleY = scale(m_pixelsHt, m_canvasHt);
}

// Gives up this canvas's share only; a holder of the pointer from GetTexture keeps the texture
// alive. Drawing into the pixels still works, but nothing is shown.
void GUICanvas::DestroyTexture() { m_texture.reset(); }

Color32 GUICanvas::ToPixel(const Color& color) const {
    // A non-negative m_alpha replaces the alpha of each colour drawn: 0.7 is stored as 178. A
    // negative one leaves the colour's own alpha in force.
    const std::uint8_t alpha = m_alpha >= 0.0f ? ChannelByte(m_alpha) : ChannelByte(color.a);
    return {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), alpha};
}

Color32 GUICanvas::pixel(int x, int y) const {
    const int w = static_cast<int>(m_pixelsWd);
    if (x < 0 || y < 0 || x >= w || y >= static_cast<int>(m_pixelsHt)) return {};
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
}

void GUICanvas::TexSetPixel(int x, int y, Color32 color) {
    const int w = static_cast<int>(m_pixelsWd);
    // The shapes rely on this test for their edges. A line clipped to the far side of a 512-pixel
    // canvas ends at column 512, one past the last, and that pixel is dropped here.
    if (x < 0 || y < 0 || x >= w || y >= static_cast<int>(m_pixelsHt)) return;
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = color;
}

// Bresenham's line in integers, with both ends drawn. err decides whether to step in x, y or both,
// which covers all directions: (0,0) to (4,2) sets (0,0), (1,1), (2,1), (3,2), (4,2).
void GUICanvas::TexLine(int x0, int y0, int x1, int y1, Color32 color) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        TexSetPixel(x0, y0, color);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void GUICanvas::TexCircle(int cx, int cy, int r, Color32 color) {
    // Dividing by the square root of two gives the x at 45 degrees. The loop can stop there
    // because each point is also drawn with x and y swapped and mirrored in four quadrants. Radius
    // 3 steps through (0,3), (1,3), (2,2), (3,1).
    const float limit = std::ceil(static_cast<float>(r) / kInverseSqrt2);
    int y = r, d = -r, k = 3;
    for (int x = 0; static_cast<float>(x) <= limit; ++x) {
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
            TexSetPixel(cx + px, cy + py, color);
            TexSetPixel(cx - px, cy + py, color);
            TexSetPixel(cx + px, cy - py, color);
            TexSetPixel(cx - px, cy - py, color);
        }
        if (d + k - 2 < 1) {
            d += 2 * x + 1;
        } else {
            d += k - 2 * y;
            --y;
        }
        k += 2;
    }
}

void GUICanvas::MoveTo(float x, float y) {
    m_moveX = x;
    m_moveY = y;
}

void GUICanvas::LineTo(float xb, float yb, const Color& color) {
    float x0 = m_moveX - m_canvasX0, y0 = m_moveY - m_canvasY0;
    float x1 = xb - m_canvasX0, y1 = yb - m_canvasY0;
    // The pen moves before any early return, so a segment that is not drawn still leaves the next
    // one starting at the right point.
    MoveTo(xb, yb);
    if (!Drawable()) return;
    // Ordering the ends by x means only x0 needs clipping on the left and only x1 on the right.
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const float w = m_canvasWd, h = m_canvasHt;
    // Infinite for a vertical line, which is harmless: clipY then divides by infinity and leaves x
    // alone.
    const float m = (y1 - y0) / (x1 - x0);
    if (x0 < 0.0f) {
        // Slides the end along the line to the edge: from (-2, 0) to (2, 4) the slope is 1, so the
        // line enters at (0, 2).
        y0 -= x0 * m;
        x0 = 0.0f;
    }
    if (x1 > w) {
        y1 -= (x1 - w) * m;
        x1 = w;
    }
    // Must precede clipY. Once lines wholly above or below are gone, a horizontal line has both
    // ends in range, so clipY never divides by its zero slope.
    if (x1 < 0.0f || x0 > w || (y0 < 0.0f && y1 < 0.0f) || (y0 > h && y1 > h)) return;
    const auto clipY = [m, h](float& x, float& y) {
        if (y < 0.0f) {
            x -= y / m;
            y = 0.0f;
        } else if (y > h) {
            x -= (y - h) / m;
            y = h;
        }
    };
    clipY(x0, y0);
    clipY(x1, y1);
    const float px0 = x0 * m_scaleX, py0 = y0 * m_scaleY, px1 = x1 * m_scaleX, py1 = y1 * m_scaleY;
    // A point given twice, or an end at infinity, leaves no line to draw.
    if (!InPixelRange(px0) || !InPixelRange(py0) || !InPixelRange(px1) || !InPixelRange(py1)) return;
    TexLine(ToPixelCoord(px0), ToPixelCoord(py0), ToPixelCoord(px1), ToPixelCoord(py1), ToPixel(color));
    Changed();
}

void GUICanvas::Line(float x0, float y0, float x1, float y1, const Color& color) {
    MoveTo(x0, y0);
    LineTo(x1, y1, color);
}

void GUICanvas::LineH(float y, const Color& color) { Line(m_canvasX0, y, m_canvasX0 + m_canvasWd, y, color); }

void GUICanvas::LineV(float x, const Color& color) { Line(x, m_canvasY0, x, m_canvasY0 + m_canvasHt, color); }

// Lines fall on multiples of the step in canvas units, not at distances from the canvas corner. A
// step of zero or less leaves out that axis.
void GUICanvas::Grid(float stepX, float stepY, const Color& color) {
    if (!Drawable()) return;
    EveryMultiple(m_canvasX0, m_canvasX0 + m_canvasWd, stepX, [&](float x) { LineV(x, color); });
    EveryMultiple(m_canvasY0, m_canvasY0 + m_canvasHt, stepY, [&](float y) { LineH(y, color); });
}

void GUICanvas::Circle(float x, float y, float radius, const Color& color) {
    if (!Drawable()) return;
    // The radius is scaled by x alone, so the shape stays round in pixels even when the two axes
    // have different scales.
    const float cx = (x - m_canvasX0) * m_scaleX, cy = (y - m_canvasY0) * m_scaleY, r = m_scaleX * radius;
    if (!InPixelRange(cx) || !InPixelRange(cy) || !InPixelRange(r)) return;
    TexCircle(ToPixelCoord(cx), ToPixelCoord(cy), ToPixelCoord(r), ToPixel(color));
    Changed();
}

void GUICanvas::Fill(float x, float y, float width, float height, const Color& color) {
    if (!Drawable()) return;
    const float fx0 = (x - m_canvasX0) * m_scaleX, fy0 = (y - m_canvasY0) * m_scaleY;
    const float fw = m_scaleX * width, fh = m_scaleY * height;
    if (!InPixelRange(fx0) || !InPixelRange(fy0) || !InPixelRange(fw) || !InPixelRange(fh)) return;
    const int px0 = ToPixelCoord(fx0), py0 = ToPixelCoord(fy0);
    // The far edges are exclusive. Width and height are truncated on their own, so a bar less than
    // one pixel wide, or of negative size, draws nothing.
    const int px1 = ToPixelCoord(fw) + px0, py1 = ToPixelCoord(fh) + py0;
    if (px1 <= px0 || py1 <= py0) return;
    const Color32 c = ToPixel(color);
    // Only the part inside the image is visited; the rest would be dropped pixel by pixel.
    const int w = static_cast<int>(m_pixelsWd), h = static_cast<int>(m_pixelsHt);
    for (int py = std::max(py0, 0); py < std::min(py1, h); ++py)
        for (int px = std::max(px0, 0); px < std::min(px1, w); ++px) TexSetPixel(px, py, c);
    Changed();
}

void GUICanvas::Clear(const Color& color) {
    std::fill(m_pixels.begin(), m_pixels.end(), ToPixel(color));
    Changed();
}

// Cubic Hermite curve from P0 to P1 with tangents T0 and T1, drawn as short straight segments. At
// t = 0.5 the weights are 0.5 for each point, 0.125 for T0 and -0.125 for T1. yScale stretches the
// result vertically.
void GUICanvas::SpLine(Vector2 P0, Vector2 T0, Vector2 P1, Vector2 T1, const Color& color, int steps, float yScale) {
    if (steps < 0) return;
    MoveTo(P0.x, P0.y * yScale);
    for (int i = 0; i <= steps; ++i) {
        const float t = steps > 0 ? static_cast<float>(i) / static_cast<float>(steps) : 0.0f;
        const float t2 = t * t, t3 = t2 * t;
        const Vector2 p = P0 * (2 * t3 - 3 * t2 + 1) + P1 * (3 * t2 - 2 * t3) + T0 * (t3 - 2 * t2 + t) + T1 * (t3 - t2);
        LineTo(p.x, p.y * yScale, color);
    }
}

// Joins three pieces: a rise from the origin to the first point, a spline to the second and a
// straight line of the given slope. Slip0 must not be zero, as it is a divisor below.
void GUICanvas::FrictionCurve(float Slip0, float Value0, float Slip1, float Value1, float Slope, const Color& color) {
    SpLine({0, 0}, {Slip0, 0}, {Slip0, Value0}, {Slip0, Value0}, color, kCurveSteps);
    const float d = Slip1 - Slip0;
    const float shape = d / (d + 1.0f) + 1.0f;
    // Continues the direction of the line from the origin through the first point. With Slip0 2,
    // Value0 8 and Slip1 6 the vector is (4, 16), the same 4 per unit of slip, before shape (here
    // 1.8) and MCt0 lengthen it.
    const Vector2 tangentA = Vector2{d, Value0 / Slip0 * Slip1 - Value0} * shape * CarWheelFriction::MCt0;
    const Vector2 tangentB = Vector2{d, 0} * CarWheelFriction::MCt1;
    SpLine({Slip0, Value0}, tangentA, {Slip1, Value1}, tangentB, color, kCurveSteps);
    Line(Slip1, Value1, m_canvasWd, (m_canvasWd - Slip1) * Slope + Value1, color);
}

void GUICanvas::BiasCurve(Vector2 P0, Vector2 P1, float bias, const Color& color) {
    MoveTo(P0);
    for (int i = 0; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kCurveSteps);
        LineTo(P0.x + (P1.x - P0.x) * t, P0.y + (P1.y - P0.y) * Bias(t, bias), color);
    }
}

// The first float of a record is the shared x and each other one belongs to its own line. Leftover
// floats are ignored: 8 values in records of 3 make 2 records, the fewest that give a line.
void GUICanvas::LineGraph(const std::vector<float>& values, int recordSize) {
    if (recordSize < 2) return;
    const std::size_t n = static_cast<std::size_t>(recordSize);
    const std::size_t records = values.size() / n;
    if (records < 2) return;
    for (std::size_t k = 1; k < n; ++k) {
        const Color& color = COLORS[(k - 1) % COLORS.size()];
        MoveTo(values[0], values[k]);
        for (std::size_t j = 1; j < records; ++j) LineTo(values[j * n], values[j * n + k], color);
    }
}

void GUICanvas::Save() { m_buffer = m_pixels; }

void GUICanvas::Restore() {
    if (!m_buffer) return;
    // Copies rather than moves, so one Save serves any number of restores.
    m_pixels = *m_buffer;
    Changed();
}

void GUICanvas::ApplyChanges() {
    // Uploading the whole image is the costly part, so it waits until the picture is needed and is
    // skipped when nothing has changed.
    if (!m_changed || !m_texture) return;
    m_texture->SetPixels32(m_pixels);
    m_texture->Apply();
    m_changed = false;
}

void GUICanvas::GUIDraw(int x, int y) {
    GUIStretchDraw(x, y, static_cast<int>(m_pixelsWd), static_cast<int>(m_pixelsHt));
}

void GUICanvas::GUIStretchDraw(int x, int y, int width, int height) {
    ApplyChanges();
    if (!m_texture) return;
    engine::Gui::DrawTexture(engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                          static_cast<float>(height)),
                             m_texture);
}

void GUICanvas::GUIStretchDrawWidth(int x, int y, int width) {
    if (m_pixelsWd <= 0.0f) return;
    // Keeps the proportions: a 512 by 256 canvas drawn 256 wide is 128 high. The check above
    // prevents a division by zero.
    GUIStretchDraw(x, y, width, static_cast<int>(static_cast<float>(width) * m_pixelsHt / m_pixelsWd));
}

// The returned texture is current at the time of the call; later drawing reaches it only with the
// next upload. Null after DestroyTexture.
std::shared_ptr<engine::Texture2D> GUICanvas::GetTexture() {
    ApplyChanges();
    return m_texture;
}

float GUICanvas::BiasRaw(float x, float bias) { return BiasCache{m_lastBias, m_lastExponent}.Raw(x, bias); }

float GUICanvas::Bias(float x, float bias) { return BiasCache{m_lastBias, m_lastExponent}.Bias(x, bias); }

}  // namespace game
