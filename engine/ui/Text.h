#pragma once
#include <string>

#include "engine/core/FontStyle.h"
#include "engine/core/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A line (or block) of UTF-8 text in its rectangle.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    static constexpr int kDefaultFontSize = 14;

    std::string text;
    // The font family; the window draws every text in its one font and takes this as a hint.
    std::string font = "DejaVuSans";
    int fontSize = kDefaultFontSize;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
};

}  // namespace engine
