#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// Clips the drawing and the pointer hits of everything below it to its rectangle (a scroll view's viewport).
class RectMask2D : public Behaviour {
public:
    // Whether the screen point survives every enabled mask on the object's parents (the object's own mask
    // clips its children, not the object).
    static bool PassesMasks(const GameObject& object, const Vector2& screenPoint);
    // The screen rectangle left visible to the object by the masks above it; false when no mask is above.
    static bool ClipRect(const GameObject& object, Rect& clip);
};

}  // namespace engine
