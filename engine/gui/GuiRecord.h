#pragma once
#include <memory>
#include <string>

#include "engine/gui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture;

enum class GuiCallType { Label, Box, Button, Toggle, DrawTexture };

// One immediate-mode call as it was drawn: screen pixels from the top-left, y down, after Gui::matrix.
struct GuiRecord {
    GuiCallType type = GuiCallType::Label;
    Rect rect;
    std::string text;
    GuiStyle style;
    // Gui::color with Gui::contentColor (text) and Gui::backgroundColor (background) at the time of the call.
    Color color = Color::white;
    Color contentColor = Color::white;
    Color backgroundColor = Color::white;
    std::shared_ptr<Texture> texture;
    int depth = 0;
    // A toggle's state as drawn (before this pass's click).
    bool value = false;
    // A button or toggle that reported a click in this pass.
    bool pressed = false;
    bool enabled = true;
};

}  // namespace engine
