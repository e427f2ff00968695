#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gui/GuiStyle.h"

namespace engine {

// The styles immediate-mode controls use unless given one, plus named custom styles.
class GuiSkin {
public:
    GuiStyle box;
    GuiStyle label;
    GuiStyle button;
    GuiStyle toggle;
    std::vector<GuiStyle> customStyles;

    // The default look: boxes titled at the top, labels wrapping, buttons centred, toggles left.
    GuiSkin();

    // A built-in or custom style by name, or null.
    const GuiStyle* FindStyle(std::string_view name) const;
    // As FindStyle, but an unknown name gives GuiStyle::none() and a warning.
    const GuiStyle& GetStyle(std::string_view name) const;

    // The skin in use when Gui::skin is not set.
    static const std::shared_ptr<GuiSkin>& Default();
};

}  // namespace engine
