/*
 * Streams a colour as text, so opaque red prints as RGBA(1, 0, 0, 1); values outside 0..1 print as
 * they are.
 */
#include "engine/math/Color.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
