/*
 * Computes a graphic's final colour and decides whether it takes a pointer hit, both depending on
 * the canvas groups it inherits from.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetAnimation.h"

namespace engine {

void Graphic::OnAttach() {
    WidgetAnimation::RegisterProperties();
    gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

// Alphas multiply: color alpha 0.8 under a white tint, with tintAlpha 0.5 and group alpha 0.5,
// draws at 0.2.
Color Graphic::drawColor() const {
    Color drawn = color * tint_;
    drawn.a *= tintAlpha_ * CanvasGroup::Inherited(*gameObject()).alpha;
    return drawn;
}

// Colour plays no part, so a graphic faded to alpha 0 still takes hits.
bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const Canvas* owner = canvas();
    if (!owner || !owner->isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) return false;
    if (!RectMask2D::PassesMasks(*gameObject(), screenPoint)) return false;
    return CanvasGroup::Inherited(*gameObject()).blocksRaycasts;
}

}  // namespace engine
