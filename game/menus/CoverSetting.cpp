/*
 * Puts the holder's title sprite on the title image at start, or deactivates the title's object
 * when there is no holder or no sprite.
 */
#include "game/menus/CoverSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/VersionController.h"

namespace game {

void CoverSetting::Start() {
    if (!Title) return;
    const VersionController* holder = VersionController::instance.get();
    // Only a missing holder is logged; a holder without a sprite hides the title silently.
    if (!holder) engine::Log::Error("CoverSetting: no edition holder; the title stays hidden");
    if (holder && holder->TitleImage) {
        Title->sprite = holder->TitleImage;
    } else {
        Title->gameObject()->SetActive(false);
    }
}

}  // namespace game
