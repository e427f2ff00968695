#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A cross-promotion icon holder that loads nothing.
class HouseIconLoader : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> icon;

    void Click() {}
};

}  // namespace game
