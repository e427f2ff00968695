/*
 * Keeps a list of toggles in step with one chosen index. Selection by pointer is turned into an
 * index first, and Start replays a stored index through the same path, so listeners hear of it
 * too.
 */
#include "game/menus/widgets/UiToggleGroup.h"

#include "engine/core/Prefs.h"
#include "game/menus/widgets/UiToggle.h"

namespace game {

void UiToggleGroup::Start() {
    if (!savePrefKey.empty() && engine::Prefs::HasKey(savePrefKey)) SelectToggle(engine::Prefs::GetInt(savePrefKey));
}

void UiToggleGroup::SelectToggle(UiToggle* toggle) {
    // Stays -1 for a toggle outside the list, which leaves all entries unselected.
    int id = -1;
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i] == toggle) id = static_cast<int>(i);
    SelectToggle(id);
}

void UiToggleGroup::SelectToggle(int id) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const bool chosen = static_cast<int>(i) == id;
        if (toggles[i]) toggles[i]->SetParams(chosen, chosen ? Selected : Disselected);
    }
    OnToggleEvent.Invoke(id);
    if (!savePrefKey.empty()) engine::Prefs::SetInt(savePrefKey, id);
}

}  // namespace game
