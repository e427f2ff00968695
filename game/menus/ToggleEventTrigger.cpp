/*
 * Turns the toggle's single change event into separate on and off events, and warns when the
 * object has no toggle.
 */
#include "game/menus/ToggleEventTrigger.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace game {

void ToggleEventTrigger::Awake() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Warning("ToggleEventTrigger on " + name() + " has no toggle.");
        return;
    }
    toggle->onValueChanged.AddListener(this, [this](bool isOn) { OnToggleChanged(isOn); });
    // The listener hears only later changes, so the starting state is raised by hand.
    if (checkOnAwake) OnToggleChanged(toggle->isOn());
}

void ToggleEventTrigger::OnToggleChanged(bool isOn) {
    if (isOn) {
        onTrueValue.Invoke();
    } else {
        onFalseValue.Invoke();
    }
}

}  // namespace game
