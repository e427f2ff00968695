/*
 * Builds tweens from a getter and a setter that work on the live widget, then names that widget as
 * the tween's target. Position goes through SetAnchoredPosition, while colour and alpha are
 * written straight to their fields.
 */
#include "engine/ui/WidgetTween.h"

#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle WidgetTween::AnchoredMove(RectTransform* rect, const Vector2& to, float duration) {
    if (!rect) return {};
    // The lambdas capture the raw pointer and don't own the widget, so they must not run after it
    // is gone.
    return Tween::Vector2([rect] { return rect->anchoredPosition(); },
                          [rect](const engine::Vector2& v) { rect->SetAnchoredPosition(v); }, to, duration)
        .SetTarget(rect);
}

TweenHandle WidgetTween::GraphicColor(Graphic* graphic, const Color& to, float duration) {
    if (!graphic) return {};
    return Tween::Color([graphic] { return graphic->color; }, [graphic](const engine::Color& c) { graphic->color = c; },
                        to, duration)
        .SetTarget(graphic);
}

TweenHandle WidgetTween::GroupAlpha(CanvasGroup* group, float to, float duration) {
    if (!group) return {};
    return Tween::Float([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration)
        .SetTarget(group);
}

}  // namespace engine
