/*
 * Steps through a bus route: Start hides the stops and shows the first, OpenNext shows the one
 * after it, and IsFinished goes by the stops' vailed flags.
 */
#include "game/level/LevelController.h"

#include "engine/core/GameObject.h"

namespace game {

void LevelController::Start() {
    for (std::size_t k = 0; k < busStopList.size(); ++k) {
        BusStop* stop = busStopList[k].get();
        if (!stop) continue;
        // Stops 0, 2 and 4 pick up; 1, 3 and 5 drop off.
        const bool pickUp = k % 2 == 0;
        stop->isUpBusStop = pickUp;
        if (stop->control) stop->control->isUp = pickUp;
        stop->gameObject()->SetActive(false);
    }
    if (!busStopList.empty() && busStopList.front()) busStopList.front()->Show();
}

void LevelController::OpenNext() {
    // Stays on the last stop, so index never leaves the list.
    if (index >= static_cast<int>(busStopList.size()) - 1) return;
    ++index;
    if (BusStop* stop = busStopList[static_cast<std::size_t>(index)].get()) stop->Show();
}

bool LevelController::IsFinished() const {
    for (const engine::Ref<BusStop>& stop : busStopList) {
        if (!stop) return true;
        if (stop->vailed) return false;
    }
    return true;
}

}  // namespace game
