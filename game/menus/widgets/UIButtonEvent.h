#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/menus/ui/UiPanel.h"

namespace game {

// A button that opens (or else closes) panels through the scene's panel manager.
class UIButtonEvent : public engine::Behaviour {
public:
    std::vector<engine::Ref<UiPanel>> panelsToOpen;
    std::vector<engine::Ref<UiPanel>> panelsToClose;

protected:
    void Awake() override;
};

}  // namespace game
