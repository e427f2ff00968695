#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/UiEvent.h"
#include "game/persistence/LevelRecord.h"

namespace game {

// A level tile's (or truck button's) record beside its toggle, raising one event when the toggle turns on and
// another when it turns off.
class ToggleEventTrigger : public engine::Behaviour, public LevelRecord {
public:
    engine::Ref<engine::GameObject> lockImage;
    bool checkOnAwake = true;
    engine::UiEvent<> onTrueValue;
    engine::UiEvent<> onFalseValue;

    // A copy of the level data that stays valid after the tile is gone.
    LevelRecord levelRecord() const { return *this; }

protected:
    void Awake() override;

private:
    void OnToggleChanged(bool isOn);
};

}  // namespace game
