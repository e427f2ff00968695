#include "game/level/hud/PlusText.h"

#include "engine/core/Format.h"

namespace game {

// Appended: GCC 12 at -O3 misreads a one-letter prefix as an overlapping copy.
std::string PlusText(int amount) {
    std::string text = "+";
    text += engine::Format::ToString(amount);
    return text;
}

}  // namespace game
