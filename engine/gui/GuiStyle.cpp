/*
 * Supplies one shared style without a background, built on first use.
 */
#include "engine/gui/GuiStyle.h"

namespace engine {

const GuiStyle& GuiStyle::none() {
    static const GuiStyle style("none");
    return style;
}

}  // namespace engine
