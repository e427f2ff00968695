#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class Graphic;

// One graphic to draw: where (its corners in screen pixels, y up; bottom-left, top-left, top-right,
// bottom-right), in which colour (tint and canvas-group alpha applied), and clipped to which screen rectangle.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    std::array<Vector3, 4> corners{};
    Color color;
    bool clipped = false;
    Rect clip;
};

// What the canvases show this frame, back to front: root canvases by sorting order, each in hierarchy order.
// The window draws it; fully transparent graphics are left out.
class UiDrawList {
public:
    static std::vector<UiDrawItem> Collect();
};

}  // namespace engine
