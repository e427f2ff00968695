#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture2D;
}

namespace game {

// A software drawing surface for debug graphs: an image of 32-bit colours over a rectangle of drawing units
// (x right, y up; row 0 is the bottom row), drawn on screen through the immediate-mode GUI as a texture.
// Everything drawn outside the image is dropped. A canvas or unit rectangle of zero size draws nothing.
class GUICanvas {
public:
    static const std::array<engine::Color, 8> COLORS;

    GUICanvas(int pixelsWd, int pixelsHt, float canvasWd, float canvasHt);
    GUICanvas(int pixelsWd, int pixelsHt, float canvasX0, float canvasY0, float canvasWd, float canvasHt);
    ~GUICanvas();
    GUICanvas(const GUICanvas&) = delete;
    GUICanvas& operator=(const GUICanvas&) = delete;

    void InitCanvas(int pixelsWd, int pixelsHt, float canvasX0, float canvasY0, float canvasWd, float canvasHt);
    void ResizeCanvas(float canvasX0, float canvasY0, float canvasWd, float canvasHt);
    float CanvasWidth() const { return m_canvasWd; }
    float CanvasHeight() const { return m_canvasHt; }
    float PixelsWidth() const { return m_pixelsWd; }
    float PixelsHeight() const { return m_pixelsHt; }
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    void DestroyTexture();
    void SetAlpha(float alpha) { m_alpha = alpha; }

    void MoveTo(float x, float y);
    void MoveTo(engine::Vector2 p) { MoveTo(p.x, p.y); }
    void LineTo(float x, float y, const engine::Color& color);
    void LineTo(engine::Vector2 p, const engine::Color& color) { LineTo(p.x, p.y, color); }
    void Line(float x0, float y0, float x1, float y1, const engine::Color& color);
    void Line(engine::Vector2 p0, engine::Vector2 p1, const engine::Color& color) {
        Line(p0.x, p0.y, p1.x, p1.y, color);
    }
    void LineH(float y, const engine::Color& color);
    void LineV(float x, const engine::Color& color);
    // A step of zero or less draws no lines in its direction.
    void Grid(float stepX, float stepY, const engine::Color& color);
    void Circle(float x, float y, float radius, const engine::Color& color);
    void Fill(float x, float y, float width, float height, const engine::Color& color);
    void Clear(const engine::Color& color);
    void SpLine(engine::Vector2 P0, engine::Vector2 T0, engine::Vector2 P1, engine::Vector2 T1,
                const engine::Color& color, int steps = 20, float yScale = 1.0f);
    void FrictionCurve(float Slip0, float Value0, float Slip1, float Value1, float Slope, const engine::Color& color);
    void BiasCurve(engine::Vector2 P0, engine::Vector2 P1, float bias, const engine::Color& color);
    // Records of `recordSize` floats: x, then one y per series.
    void LineGraph(const std::vector<float>& values, int recordSize);

    void Save();
    void Restore();
    void ApplyChanges();
    void GUIDraw(int x, int y);
    void GUIStretchDraw(int x, int y, int width, int height);
    void GUIStretchDrawWidth(int x, int y, int width);
    std::shared_ptr<engine::Texture2D> GetTexture();

    float Bias(float x, float bias);
    float BiasRaw(float x, float bias);

    // The working image, row by row from the bottom.
    const std::vector<engine::Color32>& pixels() const { return m_pixels; }
    engine::Color32 pixel(int x, int y) const;

private:
    bool Drawable() const { return m_scaleX > 0.0f && m_scaleY > 0.0f; }
    engine::Color32 ToPixel(const engine::Color& color) const;
    void TexSetPixel(int x, int y, engine::Color32 color);
    void TexLine(int x0, int y0, int x1, int y1, engine::Color32 color);
    void TexCircle(int cx, int cy, int r, engine::Color32 color);
    void Changed() { m_changed = true; }

    std::shared_ptr<engine::Texture2D> m_texture;
    float m_pixelsWd = 0.0f, m_pixelsHt = 0.0f;
    float m_canvasWd = 0.0f, m_canvasHt = 0.0f;
    float m_canvasX0 = 0.0f, m_canvasY0 = 0.0f;
    float m_scaleX = 0.0f, m_scaleY = 0.0f;
    float m_moveX = 0.0f, m_moveY = 0.0f;
    std::vector<engine::Color32> m_pixels;
    std::optional<std::vector<engine::Color32>> m_buffer;
    float m_alpha = -1.0f;
    bool m_changed = false;
    float m_lastExponent = 0.0f;
    float m_lastBias = -1.0f;
};

}  // namespace game
