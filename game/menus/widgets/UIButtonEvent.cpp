/*
 * Wires the button on the same object, once in Awake, to a list of panels.
 */
#include "game/menus/widgets/UIButtonEvent.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menus/ui/PanelManager.h"

namespace game {

void UIButtonEvent::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("UIButtonEvent on " + name() + " has no button.");
        return;
    }
    // With both lists filled, only opening is wired. The choice is fixed here, but the click
    // handler reads the list anew each time.
    if (!panelsToOpen.empty()) {
        button->onClick.AddListener(this, [this] {
            if (PanelManager* manager = PanelManager::Inst()) manager->OpenPanels(panelsToOpen);
        });
    } else if (!panelsToClose.empty()) {
        button->onClick.AddListener(this, [this] {
            if (PanelManager* manager = PanelManager::Inst()) manager->ClosePanels(panelsToClose);
        });
    }
}

}  // namespace game
