#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/level/BusStop.h"

namespace game {

// A level's bus route: stops shown one at a time, pick-up and drop-off in turn.
class LevelController : public engine::Behaviour {
public:
    std::vector<engine::Ref<BusStop>> busStopList;
    int index = 0;

    void OpenNext();
    bool IsFinished() const;

protected:
    void Start() override;
};

}  // namespace game
