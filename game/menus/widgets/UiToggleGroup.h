#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/menus/widgets/ToggleEvent.h"

namespace game {

class UiToggle;

// A radio group of UiToggles that colours the selected one and may keep the choice in the preference store.
class UiToggleGroup : public engine::Behaviour {
public:
    // Empty: the choice is not stored.
    std::string savePrefKey;
    std::vector<engine::Ref<UiToggle>> toggles;
    engine::Color Selected = engine::Color::green;
    engine::Color Disselected = engine::Color::white;
    ToggleEvent OnToggleEvent;

    void SelectToggle(UiToggle* toggle);
    void SelectToggle(int id);

protected:
    void Start() override;
};

}  // namespace game
