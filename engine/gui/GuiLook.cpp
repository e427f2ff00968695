/*
 * Matches the style name exactly; any other name, "label" included, gives the plain look.
 */
#include "engine/gui/GuiLook.h"

namespace engine {

GuiLook LookOf(const GuiStyle& style) {
    if (style.name == "box") return GuiLook::Box;
    if (style.name == "button") return GuiLook::Button;
    if (style.name == "toggle") return GuiLook::CheckBox;
    return GuiLook::Plain;
}

}  // namespace engine
