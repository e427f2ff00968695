#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Marks a load that may finish a level; its values are kept for the scenes and read by nothing.
class Item : public engine::Behaviour {
public:
    bool taken = false;
    int score = 1;
};

}  // namespace game
