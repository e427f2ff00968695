#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one of them is
// always on once the group has started.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Only with allowSwitchOff; otherwise refused.
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // A member turned on: the others go off.
    void NotifyToggleOn(Toggle* toggle, bool notify);
    void EnsureValidState();
    void Prune();

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
