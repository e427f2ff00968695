/*
 * Enumerates the weight and slant combinations of text, numbered 0 to 3.
 */
#pragma once

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace engine
