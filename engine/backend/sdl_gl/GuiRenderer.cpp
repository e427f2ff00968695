/*
 * Paints a list of recorded GUI calls through a Painter, back to front. Draw sorts the records,
 * flips each rectangle to y-up screen space and works out hover and press. DrawRecord then handles
 * one record: background, on-mark, check box and finally text, so later parts cover earlier ones.
 * DrawBackground picks between a style's texture and a built-in frame. A disabled record is drawn
 * faded and gets no hover or pressed state.
 */
#include "engine/backend/sdl_gl/GuiRenderer.h"

#include <algorithm>

#include "engine/backend/sdl_gl/RichText.h"
#include "engine/backend/sdl_gl/TextureStore.h"
#include "engine/gui/GuiLook.h"

namespace engine::window {
namespace {

constexpr float kToggleBox = 14.0f;
constexpr float kPadding = 4.0f;
// How much a disabled control fades.
constexpr float kDisabledAlpha = 0.5f;
const Color kBoxFill{0.1f, 0.1f, 0.1f, 0.7f};
const Color kButtonFill{0.3f, 0.3f, 0.3f, 0.9f};
const Color kButtonHover{0.4f, 0.4f, 0.4f, 0.9f};
const Color kButtonPressed{0.2f, 0.2f, 0.2f, 0.95f};
const Color kEdge{0.55f, 0.55f, 0.55f, 0.9f};
// A toggle that is on: a lit button or box, or a lit edge round what has no frame of its own.
const Color kOnFill{0.16f, 0.42f, 0.72f, 0.95f};
const Color kOnHover{0.22f, 0.5f, 0.82f, 0.95f};
const Color kOnEdge{0.4f, 0.78f, 1.0f, 1.0f};
constexpr float kOnEdgeWidth = 2.0f;
const Rect kFullTexture(0, 0, 1, 1);

Color Faded(Color c, bool enabled) {
    if (!enabled) c.a *= kDisabledAlpha;
    return c;
}

// Insetting by more than half a side gives size zero, never a negative one: width 6 inset by 4
// becomes 0.
Rect Inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(r.width - 2 * by, 0.0f), std::max(r.height - 2 * by, 0.0f)};
}

}  // namespace

void GuiRenderer::Draw(Painter& painter, const std::vector<GuiRecord>& records, float screenHeight,
                       const Vector2& mouse, bool mouseDown) {
    order_.clear();
    for (const GuiRecord& record : records) order_.push_back(&record);
    // What is painted last ends on top, so the lowest depth wins; a plain sort could shuffle
    // records of equal depth.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const GuiRecord* a, const GuiRecord* b) { return a->depth > b->depth; });
    for (const GuiRecord* record : order_) {
        const Rect& r = record->rect;
        // On a screen 600 pixels high, a record at y 10 and 30 high gets its bottom edge at 600 -
        // 10 - 30 = 560.
        const Rect screenRect(r.x, screenHeight - r.y - r.height, r.width, r.height);
        const bool clickable = record->type == GuiCallType::Button || record->type == GuiCallType::Toggle;
        const bool hover = clickable && record->enabled && screenRect.Contains(mouse);
        DrawRecord(painter, *record, screenRect, hover, hover && mouseDown);
    }
}

void GuiRenderer::DrawRecord(Painter& painter, const GuiRecord& record, const Rect& rect, bool hover, bool pressed) {
    if (record.type == GuiCallType::DrawTexture) {
        if (record.texture)
            painter.Image(Painter::QuadOf(rect), textures_.TextureFor(record.texture), kFullTexture,
                          Faded(record.color, record.enabled));
        return;
    }
    const GuiStyle& style = record.style;
    // A pressed record is also hovered, so pressed has to be tested first.
    const GuiStyleState& state = pressed ? style.active : hover ? style.hover : style.normal;
    const GuiLook look = LookOf(style);
    // Framed records show being on through their fill colour in DrawBackground, and the check box
    // through its inner square, so the outline below is for the rest.
    const bool framed = !state.background && (look == GuiLook::Box || look == GuiLook::Button);
    DrawBackground(painter, record, state, look, rect, hover, pressed);
    if (ShowsOn(record) && !framed && look != GuiLook::CheckBox)
        painter.Outline(rect, Faded(kOnEdge * record.color, record.enabled), kOnEdgeWidth);

    Rect textRect = Inset(rect, record.type == GuiCallType::Label ? 0.0f : kPadding);
    if (look == GuiLook::CheckBox) {
        // Centres the box vertically: in a control 20 pixels high it starts (20 - 14) / 2 = 3
        // pixels in.
        const Rect box(rect.x, rect.y + (rect.height - kToggleBox) * 0.5f, kToggleBox, kToggleBox);
        painter.Fill(Painter::QuadOf(box), Faded(kButtonFill * record.backgroundColor * record.color, record.enabled));
        painter.Outline(box, Faded(kEdge, record.enabled), 1.0f);
        if (ShowsOn(record))
            painter.Fill(Painter::QuadOf(Inset(box, 3.0f)), Faded(Color::white * record.contentColor, record.enabled));
        // The text takes what is left beside the box: a control 100 wide at x 0 has text from 18
        // and 82 wide.
        textRect.x = box.xMax() + kPadding;
        textRect.width = std::max(rect.xMax() - textRect.x, 0.0f);
    }
    Painter::TextStyle text;
    text.pixelSize = style.fontSize > 0 ? static_cast<float>(style.fontSize) : kDefaultFontSize;
    text.bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
    text.color = Faded(state.textColor * record.contentColor * record.color, record.enabled);
    text.alignment = style.alignment;
    text.wrap = style.wordWrap;
    painter.Text(textRect, style.richText ? RichText::Plain(record.text) : record.text, text);
}

void GuiRenderer::DrawBackground(Painter& painter, const GuiRecord& record, const GuiStyleState& state, GuiLook look,
                                 const Rect& rect, bool hover, bool pressed) {
    const Color tint = Faded(record.backgroundColor * record.color, record.enabled);
    if (state.background) {
        painter.Image(Painter::QuadOf(rect), textures_.TextureFor(state.background), kFullTexture, tint);
        return;
    }
    if (look != GuiLook::Box && look != GuiLook::Button) return;
    const bool on = ShowsOn(record);
    // Pressed outranks on, and a box that is off ignores hover because its look is tested first.
    const Color fill = pressed                ? kButtonPressed
                       : on                   ? (hover ? kOnHover : kOnFill)
                       : look == GuiLook::Box ? kBoxFill
                       : hover                ? kButtonHover
                                              : kButtonFill;
    painter.RoundedRect(rect, 3.0f, fill * tint);
    // The edge keeps its on colour during a press, when the fill no longer tells on from off.
    if (look == GuiLook::Button) painter.Outline(rect, (on ? kOnEdge : kEdge) * tint, 1.0f);
}

}  // namespace engine::window
