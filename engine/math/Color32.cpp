/*
 * Prints channels as numbers; without the conversion to int, a stream would write std::uint8_t as
 * a character.
 */
#include "engine/math/Color32.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace engine
