/*
 * Builds the common texture base, raising negative sizes to zero.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

}  // namespace engine
