/*
 * Draws a list of UI items through a Painter. Draw picks the method by the type of the graphic;
 * images then split further into sliced, filled, textured and plain shapes. Positions inside an
 * item are fractions of its quad, so one set of shapes serves every size and rotation, while
 * rounded rectangles and text go by the quad's bounding box. TextureStore supplies the textures,
 * with plain white where there is none.
 */
#include "engine/backend/sdl_gl/UiRenderer.h"

#include <algorithm>

#include "engine/backend/sdl_gl/RichText.h"
#include "engine/backend/sdl_gl/TextureStore.h"
#include "engine/backend/sdl_gl/UiGeometry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::window {
namespace {

constexpr int kEllipseSegments = 48;
// Corner radius of a rounded sprite without borders, as a share of its shorter side.
constexpr float kDefaultRounding = 0.2f;
const Rect kUnit(0, 0, 1, 1);

// Corners run bottom-left, top-left, top-right, bottom-right. Measuring along the sides gives the
// true size of a rotated quad as well.
float Width(const Painter::Quad& quad) { return (quad[3] - quad[0]).magnitude(); }
float Height(const Painter::Quad& quad) { return (quad[1] - quad[0]).magnitude(); }

// The sprite's part of its texture, as texture coordinates.
Rect SpriteUv(const Sprite& sprite) {
    if (!sprite.texture || sprite.texture->width() <= 0 || sprite.texture->height() <= 0) return kUnit;
    // An empty rectangle stands for the whole texture. A 64 by 64 part at (128, 0) of a 256 by 256
    // texture becomes (0.5, 0, 0.25, 0.25).
    const Rect& r = sprite.textureRect;
    if (r.width <= 0.0f || r.height <= 0.0f) return kUnit;
    const auto w = static_cast<float>(sprite.texture->width());
    const auto h = static_cast<float>(sprite.texture->height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// Size of the sprite's picture: its part of the texture, else the whole texture, else the nominal
// size of a sprite that has no texture.
Vector2 SpritePixels(const Sprite& sprite) {
    if (sprite.textureRect.width > 0.0f && sprite.textureRect.height > 0.0f) return sprite.textureRect.size();
    if (sprite.texture)
        return {static_cast<float>(sprite.texture->width()), static_cast<float>(sprite.texture->height())};
    return sprite.size;
}

// The centred part of the quad that keeps the sprite's proportions.
Painter::Quad PreserveAspect(const Painter::Quad& quad, const Vector2& spriteSize) {
    const float w = Width(quad), h = Height(quad);
    if (w <= 0.0f || h <= 0.0f || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return quad;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    Rect part = kUnit;
    // The quad is too wide for the sprite, so its height is kept and the sides are trimmed. A
    // square sprite in a 200 by 100 quad gets width 1 * 100 / 200 = 0.5, starting at 0.25.
    if (w / h > spriteAspect) {
        part.width = spriteAspect * h / w;
        part.x = (1.0f - part.width) * 0.5f;
    } else {
        part.height = w / spriteAspect / h;
        part.y = (1.0f - part.height) * 0.5f;
    }
    const Vector2 a = Painter::PointIn(quad, {part.xMin(), part.yMin()});
    const Vector2 b = Painter::PointIn(quad, {part.xMin(), part.yMax()});
    const Vector2 c = Painter::PointIn(quad, {part.xMax(), part.yMax()});
    const Vector2 d = Painter::PointIn(quad, {part.xMax(), part.yMin()});
    return {Vector3(a.x, a.y, 0), Vector3(b.x, b.y, 0), Vector3(c.x, c.y, 0), Vector3(d.x, d.y, 0)};
}

// Upright box around the corners, for the Painter calls that take a Rect instead of a quad.
Rect Bounds(const Painter::Quad& quad) {
    float xMin = quad[0].x, xMax = quad[0].x, yMin = quad[0].y, yMax = quad[0].y;
    for (const Vector3& p : quad) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Maps a part given in fractions of `outer` into the units of `outer`. The right half of a texture
// area that itself starts at 0.5 and is 0.5 wide starts at 0.75 and is 0.25 wide.
Rect Lerp(const Rect& outer, const Rect& part) {
    return {outer.x + part.x * outer.width, outer.y + part.y * outer.height, part.width * outer.width,
            part.height * outer.height};
}

}  // namespace

// Items are drawn in list order, so later ones cover earlier ones. Each clip is pushed and popped
// around its own item and does not reach the next. A graphic of none of the three types draws
// nothing.
void UiRenderer::Draw(Painter& painter, const std::vector<UiDrawItem>& items) {
    for (const UiDrawItem& item : items) {
        if (item.clipped) painter.PushClip(item.clip);
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            DrawImage(painter, *image, item);
        else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic))
            DrawRawImage(painter, *raw, item);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            DrawText(painter, *text, item);
        if (item.clipped) painter.PopClip();
    }
}

void UiRenderer::DrawImage(Painter& painter, const Image& image, const UiDrawItem& item) {
    const std::shared_ptr<Sprite>& sprite = image.activeSprite();
    const Color color = sprite ? item.color * sprite->color : item.color;
    Painter::Quad quad = item.corners;
    // Sliced images leave before the aspect step, so preserveAspect has no effect on them. A
    // sliced image without a sprite carries on and ends as a plain fill.
    if (image.type == Image::Type::Sliced && sprite) {
        DrawSliced(painter, image, *sprite, quad, color);
        return;
    }
    if (image.preserveAspect && sprite) quad = PreserveAspect(quad, SpritePixels(*sprite));
    if (image.type == Image::Type::Filled) {
        // The sprite may be null here; DrawFilled then fills with plain colour.
        DrawFilled(painter, image, sprite.get(), quad, color);
        return;
    }
    if (!sprite) {
        painter.Fill(quad, color);
    } else if (sprite->texture) {
        painter.Image(quad, textures_.TextureFor(sprite->texture), SpriteUv(*sprite), color);
    } else {
        DrawShape(painter, *sprite, quad, color);
    }
}

void UiRenderer::DrawShape(Painter& painter, const Sprite& sprite, const Painter::Quad& quad, const Color& color) {
    switch (sprite.shape) {
        case SpriteShape::Rectangle: painter.Fill(quad, color); return;
        case SpriteShape::RoundedRectangle: {
            const Rect bounds = Bounds(quad);
            // A border radius shrinks with the quad but does not grow past its own size. With a
            // sprite height of 32 and a border of 8, a quad 16 high gets radius 4 and one 64 high
            // keeps 8. Without a nominal height the scale counts as 1.
            const float scale = sprite.size.y > 0.0f ? Height(quad) / sprite.size.y : 1.0f;
            const float radius = sprite.border.x > 0.0f ? sprite.border.x * std::min(scale, 1.0f)
                                                        : kDefaultRounding * std::min(bounds.width, bounds.height);
            // Half the shorter side is the most that two corners can share before they overlap.
            painter.RoundedRect(bounds, std::min(radius, 0.5f * std::min(bounds.width, bounds.height)), color);
            return;
        }
        case SpriteShape::Ellipse: {
            std::vector<Vector2> fan = {{0.5f, 0.5f}};
            const std::vector<Vector2> outline = UiGeometry::Ellipse(kEllipseSegments);
            fan.insert(fan.end(), outline.begin(), outline.end());
            // Repeats the first outline point to close the last wedge: one centre, 48 outline
            // points and this one make 50.
            fan.push_back(outline.front());
            painter.Fan(quad, fan, textures_.white(), kUnit, color);
            return;
        }
        case SpriteShape::Triangle: {
            // A triangle needs no centre point; its first corner serves as the pivot of the fan.
            const Vector2 corners[] = {{0, 0}, {0.5f, 1}, {1, 0}};
            painter.Fan(quad, corners, textures_.white(), kUnit, color);
            return;
        }
    }
}

void UiRenderer::DrawSliced(Painter& painter, const Image& image, const Sprite& sprite, const Painter::Quad& quad,
                            const Color& color) {
    // Without a texture there is nothing to slice, and DrawShape applies the border as a corner
    // radius itself.
    if (!sprite.texture) {
        DrawShape(painter, sprite, quad, color);
        return;
    }
    // Borders are in sprite pixels, drawn at one canvas unit each: scale them by the quad's pixels per unit.
    const RectTransform* rt = image.rectTransform();
    // Measured in the widget's own units, before any scaling on screen. Without a RectTransform
    // the quad's size on screen takes its place.
    const Rect local = rt ? rt->rect() : Rect(0, 0, Width(quad), Height(quad));
    const Vector2 pixels = SpritePixels(sprite);
    const Vector4& b = sprite.border;
    // Position stops and texture stops use the same borders over different sizes. For a sprite 30
    // pixels wide with borders of 10 in a widget 100 wide, the positions are 0, 0.1, 0.9, 1 and
    // the texture stops 0, 1/3, 2/3, 1: the ends keep their size and only the middle stretches. x
    // and z are the left and right border, y and w the bottom and top.
    const auto xs = UiGeometry::SliceStops(local.width, b.x, b.z);
    const auto ys = UiGeometry::SliceStops(local.height, b.y, b.w);
    const auto us = UiGeometry::SliceStops(pixels.x, b.x, b.z);
    const auto vs = UiGeometry::SliceStops(pixels.y, b.y, b.w);
    const Rect uv = SpriteUv(sprite);
    const GLuint texture = textures_.TextureFor(sprite.texture);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !image.fillCenter) continue;
            const Rect part = Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]);
            const Rect uvCell = Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]);
            // A zero border, or borders that use up the whole size, leave cells with no area.
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            painter.ImageRegion(quad, part, texture, Lerp(uv, uvCell), color);
        }
}

void UiRenderer::DrawFilled(Painter& painter, const Image& image, const Sprite* sprite, const Painter::Quad& quad,
                            const Color& color) {
    // The null check comes first because a filled image may have no sprite at all.
    const bool textured = sprite && sprite->texture;
    const GLuint texture = textured ? textures_.TextureFor(sprite->texture) : textures_.white();
    const Rect uv = textured ? SpriteUv(*sprite) : kUnit;
    if (image.fillMethod == Image::FillMethod::Horizontal || image.fillMethod == Image::FillMethod::Vertical) {
        const Rect part = UiGeometry::LinearFill(image.fillMethod, image.fillOrigin, image.fillAmount());
        // The texture area is cut by the same part as the quad, so a growing fill uncovers the
        // picture instead of stretching it.
        if (part.width > 0.0f && part.height > 0.0f) painter.ImageRegion(quad, part, texture, Lerp(uv, part), color);
        return;
    }
    std::vector<Vector2> fan =
        UiGeometry::RadialFill(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
    // A round sprite fills as a pie of itself, not of its square.
    if (!textured && sprite && sprite->shape == SpriteShape::Ellipse &&
        image.fillMethod == Image::FillMethod::Radial360)
        for (size_t i = 1; i < fan.size(); ++i)
            fan[i] = Vector2(0.5f, 0.5f) + (fan[i] - Vector2(0.5f, 0.5f)).normalized() * 0.5f;
    // The fan is still in fractions of the square, so `uv` covers the whole sprite and the fill
    // shows the matching piece of it. For a round sprite the loop above has pulled the edge points
    // to distance 0.5 from the centre, the corner (1, 1) to about (0.85, 0.85), and left the
    // centre at index 0 alone.
    painter.Fan(quad, fan, texture, uv, color);
}

void UiRenderer::DrawRawImage(Painter& painter, const RawImage& image, const UiDrawItem& item) {
    // With no texture set, TextureFor gives white and the image is a block in the item's colour.
    painter.Image(item.corners, textures_.TextureFor(image.texture), image.uvRect, item.color);
}

void UiRenderer::DrawText(Painter& painter, const Text& text, const UiDrawItem& item) {
    Painter::TextStyle style;
    // Font sizes are in canvas units and have to follow the widget's scale: size 20 at scale 1.5
    // is drawn at 30 pixels. The absolute value keeps the size positive under a mirrored scale,
    // and a scale of 0 counts as 1.
    const float scale = std::abs(text.transform()->lossyScale().y);
    style.pixelSize = static_cast<float>(text.fontSize) * (scale > 0.0f ? scale : 1.0f);
    style.bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    style.color = item.color;
    style.alignment = text.alignment;
    style.wrap = text.horizontalOverflow == Text::HorizontalOverflow::Wrap;
    style.truncate = text.verticalOverflow == Text::VerticalOverflow::Truncate;
    style.lineSpacing = text.lineSpacing;
    const Rect bounds = Bounds(item.corners);
    const std::string plain = RichText::Plain(text.text);
    // The outline is the same text drawn four times, shifted toward each diagonal, and must come
    // before the text itself so that the letters end up on top.
    if (const auto* outline = text.GetComponent<Outline>(); outline && outline->isActiveAndEnabled()) {
        Painter::TextStyle rim = style;
        rim.color = outline->effectColor;
        // Multiplying the alphas makes the outline fade together with its text.
        rim.color.a *= item.color.a;
        // The offset takes the same scale as the letters, so the rim keeps its proportion to them.
        const float dx = outline->effectDistance.x * (scale > 0.0f ? scale : 1.0f);
        const float dy = outline->effectDistance.y * (scale > 0.0f ? scale : 1.0f);
        for (const Vector2& corner : {Vector2(dx, dy), Vector2(-dx, dy), Vector2(dx, -dy), Vector2(-dx, -dy)})
            painter.Text({bounds.x + corner.x, bounds.y + corner.y, bounds.width, bounds.height}, plain, rim);
    }
    painter.Text(bounds, plain, style);
}

}  // namespace engine::window
