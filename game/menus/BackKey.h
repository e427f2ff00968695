#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/UiEvent.h"

namespace game {

// The back key (Escape) of a scene without a panel stack of its own: when it goes down, onBack runs the scene's
// way back, or its question to quit.
class BackKey : public engine::Behaviour {
public:
    engine::UiEvent<> onBack;

protected:
    void Update() override;
};

}  // namespace game
