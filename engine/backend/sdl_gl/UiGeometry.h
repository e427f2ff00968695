#pragma once
#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace engine::window {

// Shapes of image parts in a widget's unit square (0..1 from its bottom-left corner), before they are mapped
// onto the widget's quad on screen.
class UiGeometry {
public:
    // What a horizontal or vertical fill leaves visible.
    static Rect LinearFill(Image::FillMethod method, int origin, float amount);
    // A triangle fan for a radial fill: the centre, then the edge of the square along the sweep. Empty when
    // nothing shows.
    static std::vector<Vector2> RadialFill(Image::FillMethod method, int origin, bool clockwise, float amount);
    // The four stops of one axis of a nine-slice: 0, low border, high border, 1 as fractions of the size.
    // Borders that do not fit shrink in proportion, as they would squeeze in a small widget.
    static std::array<float, 4> SliceStops(float size, float lowBorder, float highBorder);
    // The outline of the ellipse that fills the square.
    static std::vector<Vector2> Ellipse(int segments);
};

}  // namespace engine::window
