/*
 * Switches the mask on while at least one dialog is active along with its parents, touching it
 * only on a change.
 */
#include "game/menus/ui/PanelMask.h"

namespace game {

namespace {

bool Up(const engine::Ref<engine::GameObject>& dialog) { return dialog && dialog->activeInHierarchy(); }

}  // namespace

void PanelMask::Update() {
    if (!mask) return;
    const bool shown = Up(popad) || Up(moreGame) || Up(quitGame);
    if (mask->activeSelf() != shown) mask->SetActive(shown);
}

}  // namespace game
