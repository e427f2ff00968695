/*
 * Writes a plane's normal and distance to a stream as text.
 */
#include "engine/math/Plane.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Plane& p) {
    return out << "(normal:" << p.normal << ", distance:" << p.distance << ')';
}

}  // namespace engine
