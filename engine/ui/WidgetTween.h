#pragma once
#include "engine/animation/TweenHandle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of widget values (see Tween), each bound to the widget it changes; null gives an empty handle.
class WidgetTween {
public:
    static TweenHandle AnchoredMove(RectTransform* rect, const Vector2& to, float duration);
    static TweenHandle GraphicColor(Graphic* graphic, const Color& to, float duration);
    static TweenHandle GroupAlpha(CanvasGroup* group, float to, float duration);
};

}  // namespace engine
