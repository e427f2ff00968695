/*
 * Finds the rectangle on first need, so a setter works before Awake too; without a RectTransform
 * the setters do nothing.
 */
#include "game/menus/widgets/RectControll.h"

namespace game {

bool RectControll::TakeRect() {
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(transform());
    return static_cast<bool>(rect);
}

void RectControll::SetX(float x) {
    if (TakeRect()) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void RectControll::SetY(float y) {
    if (TakeRect()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace game
