/*
 * Writes a ray's origin and direction to a stream as text.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Ray& r) {
    return out << "Origin: " << r.origin << ", Dir: " << r.direction;
}

}  // namespace engine
