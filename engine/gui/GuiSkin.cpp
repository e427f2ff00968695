/*
 * Builds the four named built-in styles, finds styles by name and holds the shared default skin.
 */
#include "engine/gui/GuiSkin.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

GuiSkin::GuiSkin() : box("box"), label("label"), button("button"), toggle("toggle") {
    box.alignment = TextAnchor::UpperCenter;
    label.wordWrap = true;
    button.alignment = TextAnchor::MiddleCenter;
    toggle.alignment = TextAnchor::MiddleLeft;
}

// Built-in styles come first, so a custom style with the same name as one of them is not reached.
// A pointer to a custom style lasts only until customStyles reallocates.
const GuiStyle* GuiSkin::FindStyle(std::string_view name) const {
    for (const GuiStyle* style : {&box, &label, &button, &toggle})
        if (style->name == name) return style;
    for (const GuiStyle& style : customStyles)
        if (style.name == name) return &style;
    return nullptr;
}

const GuiStyle& GuiSkin::GetStyle(std::string_view name) const {
    if (const GuiStyle* style = FindStyle(name)) return *style;
    Log::Warning("GuiSkin: no style named \"" + std::string(name) + "\"");
    return GuiStyle::none();
}

const std::shared_ptr<GuiSkin>& GuiSkin::Default() {
    // Created on first use and shared, so a change made through it shows wherever the default is
    // used.
    static const std::shared_ptr<GuiSkin> skin = std::make_shared<GuiSkin>();
    return skin;
}

}  // namespace engine
