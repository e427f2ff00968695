#include "game/menus/ui/CanvasFit.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {

constexpr float kFollowWidth = 0.0f;
constexpr float kFollowHeight = 1.0f;

}  // namespace

void CanvasFit::Fit() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas || engine::Screen::height() <= 0) return;
    const engine::Vector2& reference = canvas->referenceResolution();
    const float screenShape =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float match = screenShape < reference.x / reference.y ? kFollowWidth : kFollowHeight;
    // Setting the match refits the canvas, so only a change of shape does.
    if (canvas->matchWidthOrHeight() != match) canvas->SetMatchWidthOrHeight(match);
}

}  // namespace game
