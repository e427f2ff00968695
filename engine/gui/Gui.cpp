/*
 * Turns each control call into a GuiRecord stamped with the current Gui state and hands it to the
 * current Runtime's GuiSystem, which decides whether the control took a click. Labels, boxes and
 * textures go down the same path marked as not clickable. With no Runtime nothing is recorded and
 * no click is reported. The query functions read back the system's published records.
 */
#include "engine/gui/Gui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gui/GuiSkin.h"
#include "engine/gui/GuiSystem.h"

namespace engine {

namespace {

GuiSystem* System() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<GuiSystem>() : nullptr;
}

// Maps two opposite corners and sorts the results, so a mirroring matrix still gives min before
// max: with x scaled by -1, the span 10..30 becomes -10 and -30, stored as -30..-10.
Rect Transformed(const Rect& rect) {
    const Vector3 a = Gui::matrix.MultiplyPoint3x4(Vector3(rect.xMin(), rect.yMin(), 0.0f));
    const Vector3 b = Gui::matrix.MultiplyPoint3x4(Vector3(rect.xMax(), rect.yMax(), 0.0f));
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool Emit(GuiCallType type, const Rect& rect, std::string_view text, const GuiStyle& style, bool clickable,
          bool value = false, std::shared_ptr<Texture> texture = nullptr) {
    GuiSystem* system = System();
    if (!system) return false;
    GuiRecord record;
    record.type = type;
    record.rect = Transformed(rect);
    record.text = std::string(text);
    // Style and colours are copied into the record, so a later change to the Gui state affects
    // only the calls that follow.
    record.style = style;
    record.color = Gui::color;
    record.contentColor = Gui::contentColor;
    record.backgroundColor = Gui::backgroundColor;
    record.texture = std::move(texture);
    record.depth = Gui::depth;
    record.value = value;
    record.enabled = Gui::enabled;
    return system->Record(std::move(record), clickable);
}

}  // namespace

const GuiSkin& Gui::currentSkin() { return skin ? *skin : *GuiSkin::Default(); }

void Gui::Label(const Rect& rect, std::string_view text) { Label(rect, text, currentSkin().label); }

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Emit(GuiCallType::Label, rect, text, style, false);
}

void Gui::Box(const Rect& rect, std::string_view text) { Box(rect, text, currentSkin().box); }

void Gui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Emit(GuiCallType::Box, rect, text, style, false);
}

bool Gui::Button(const Rect& rect, std::string_view text) { return Button(rect, text, currentSkin().button); }

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    return Emit(GuiCallType::Button, rect, text, style, true);
}

bool Gui::Toggle(const Rect& rect, bool value, std::string_view text) {
    return Toggle(rect, value, text, currentSkin().toggle);
}

bool Gui::Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style) {
    const bool clicked = Emit(GuiCallType::Toggle, rect, text, style, true, value);
    // The record shows the state passed in; the flip reaches the caller only through this result,
    // so the caller has to keep it for the next pass to show it.
    return clicked ? !value : value;
}

void Gui::DrawTexture(const Rect& rect, std::shared_ptr<Texture> texture) {
    Emit(GuiCallType::DrawTexture, rect, {}, GuiStyle::none(), false, false, std::move(texture));
}

const std::vector<GuiRecord>& Gui::records() {
    // Gives the reference something lasting to bind to when there is no Runtime.
    static const std::vector<GuiRecord> empty;
    GuiSystem* system = System();
    return system ? system->records() : empty;
}

// The pointer leads into the published list, which the end of the next pass replaces, so it must
// not be kept across frames.
const GuiRecord* Gui::FindRecord(std::string_view text) {
    for (const GuiRecord& record : records())
        if (record.text == text) return &record;
    return nullptr;
}

void Gui::PressButton(std::string_view text) {
    GuiSystem* system = System();
    if (!system) {
        Log::Error("Gui::PressButton: no Runtime");
        return;
    }
    system->QueuePress(std::string(text));
}

bool Gui::lastPressesTaken() {
    GuiSystem* system = System();
    return system && system->lastPressesTaken();
}

}  // namespace engine
