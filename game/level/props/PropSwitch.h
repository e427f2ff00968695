#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

// A trigger bound to a prop's operation in the scene (a lift going up, a platform starting to shake): the
// player's vehicle entering it runs the binding.
class PropSwitch : public engine::Behaviour {
public:
    std::function<void()> onPlayerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
