#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Dims the screen while one of the services' dialogs (pop-up ad, more games, quit) is up.
class PanelMask : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> popad;
    engine::Ref<engine::GameObject> moreGame;
    engine::Ref<engine::GameObject> quitGame;
    engine::Ref<engine::GameObject> mask;

protected:
    void Update() override;
};

}  // namespace game
