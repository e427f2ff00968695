/*
 * Keeps the list of member toggles and corrects their states. Toggles add and remove themselves,
 * and Toggle::Set calls NotifyToggleOn, which calls Set(false) on the others; that works because
 * the new toggle already counts as on. EnsureValidState repairs the starting state on enabling and
 * at start.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Prune() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
}

void ToggleGroup::Register(Toggle* toggle) {
    Prune();
    // SetGroup and OnEnable may both register the same toggle; it is listed once.
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Iterates over a copy, since a value callback may register or unregister toggles and change
    // toggles_ during the loop.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& other : members)
        if (other && other != toggle) other->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!allowSwitchOff) {
        Log::Warning("ToggleGroup: cannot turn every toggle off without allowSwitchOff");
        return;
    }
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& t : members)
        if (t) t->Set(false, notify);
}

void ToggleGroup::EnsureValidState() {
    Prune();
    if (toggles_.empty()) return;
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        // The first registered toggle is the default, and its listeners are told.
        if (!allowSwitchOff) toggles_.front()->SetIsOn(true);
        return;
    }
    // Of several toggles on, the earliest registered stays on.
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
