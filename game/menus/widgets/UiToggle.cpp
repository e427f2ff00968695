/*
 * Hands clicks to the group, which answers by calling SetParams on its toggles; without a group a
 * click changes nothing.
 */
#include "game/menus/widgets/UiToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menus/widgets/UiToggleGroup.h"

namespace game {

void UiToggle::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, [this] { Select(); });
    if (isEnabled) Select();
}

void UiToggle::Select() {
    if (toggleGroup) toggleGroup->SelectToggle(this);
}

// The group calls this for chosen and unchosen toggles alike; each of the three visuals may be
// left unset.
void UiToggle::SetParams(bool _enable, const engine::Color& _color) {
    if (Graphic) Graphic->color = _color;
    if (Text) Text->color = _color;
    if (Pointer) Pointer->gameObject()->SetActive(_enable);
    isEnabled = _enable;
}

}  // namespace game
