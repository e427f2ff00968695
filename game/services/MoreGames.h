#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Cross-promotion of the publisher's other games.
class MoreGames : public engine::Behaviour {
public:
    // Opens the store page of the running application; Android only.
    static void RateCurApp();
};

}  // namespace game
