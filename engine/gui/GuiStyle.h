#pragma once
#include <memory>
#include <string>

#include "engine/core/FontStyle.h"
#include "engine/core/TextAnchor.h"
#include "engine/math/Color.h"

namespace engine {

class Texture;

// How an immediate-mode control draws its text and background in one state.
struct GuiStyleState {
    Color textColor = Color::white;
    std::shared_ptr<Texture> background;
};

// The look of an immediate-mode control. A font size of 0 means the window's default size.
class GuiStyle {
public:
    std::string name;
    GuiStyleState normal;
    GuiStyleState hover;
    GuiStyleState active;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;

    GuiStyle() = default;
    explicit GuiStyle(std::string styleName) : name(std::move(styleName)) {}

    // A style that draws no background, for text on its own.
    static const GuiStyle& none();
};

}  // namespace engine
