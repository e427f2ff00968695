#pragma once
#include "engine/gui/GuiRecord.h"

namespace engine {

// The frame a window draws under an immediate-mode call. It follows the style alone, whatever the call, so a
// toggle in the skin's button style is a button and a button in its box style is a box.
enum class GuiLook {
    Plain,     // text and the style's own background texture only
    Box,       // the skin's "box" style
    Button,    // the skin's "button" style
    CheckBox,  // the skin's "toggle" style: a check box before the text
};

GuiLook LookOf(const GuiStyle& style);

// Whether the record is a toggle in its on state, which every look marks: a lit button or box, a checked box,
// a lit edge round plain text or a texture.
inline bool ShowsOn(const GuiRecord& record) { return record.type == GuiCallType::Toggle && record.value; }

}  // namespace engine
