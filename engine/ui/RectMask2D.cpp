/*
 * Answers mask questions by walking from an object's parent up to the root: one walk stops at the
 * first mask that misses a point, the other intersects the masks' screen rectangles.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A mask counts only while enabled and on a RectTransform; on a plain Transform the cast gives
// null and the walk passes it by.
const RectTransform* EnabledMaskAt(const Transform* t) {
    for (const RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>())
        if (mask->enabled()) return ComponentCast<RectTransform>(t);
    return nullptr;
}
}  // namespace

bool RectMask2D::PassesMasks(const GameObject& object, const Vector2& screenPoint) {
    for (const Transform* t = object.transform()->parent(); t; t = t->parent())
        if (const RectTransform* mask = EnabledMaskAt(t))
            if (!mask->ContainsScreenPoint(screenPoint)) return false;
    return true;
}

bool RectMask2D::ClipRect(const GameObject& object, Rect& clip) {
    bool found = false;
    for (const Transform* t = object.transform()->parent(); t; t = t->parent()) {
        const RectTransform* mask = EnabledMaskAt(t);
        if (!mask) continue;
        const Rect area = mask->screenRect();
        if (!found) {
            clip = area;
            found = true;
            continue;
        }
        clip = Rect::MinMaxRect(std::max(clip.xMin(), area.xMin()), std::max(clip.yMin(), area.yMin()),
                                std::min(clip.xMax(), area.xMax()), std::min(clip.yMax(), area.yMax()));
        // Masks that don't overlap give a negative size: x spans 0..10 and 20..30 give min 20, max
        // 10, so -10 becomes 0.
        clip.width = std::max(clip.width, 0.0f);
        clip.height = std::max(clip.height, 0.0f);
    }
    return found;
}

}  // namespace engine
