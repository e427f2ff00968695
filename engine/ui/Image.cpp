/*
 * Clamps the fill amount and fits the rectangle to the shown sprite.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    RectTransform* rt = rectTransform();
    if (!shown || !rt) return;
    // With both anchors equal, the size delta is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(shown->size);
}

}  // namespace engine
