/*
 * Starts a walk on the given PeopleController and runs the caller's action when that walk reports
 * back. Both directions share one callback slot, so starting another walk before the first has
 * reported replaces its action.
 */
#include "game/level/BusStop.h"

#include "engine/core/GameObject.h"

namespace game {

void BusStop::Awake() {
    control = GetComponentInChildren<PeopleController>(true);
    target = transform();
}

PeopleController* BusStop::PeopleUp(engine::Transform* walkTarget, std::function<void()> action, PeopleController& p) {
    callback = std::move(action);
    p.isUp = true;
    p.Move(walkTarget, [stop = engine::Ref<BusStop>(this)](int result) {
        if (stop) stop->OnFinished(result);
    });
    return &p;
}

void BusStop::PeoPleDown(engine::Transform* walkTarget, std::function<void()> action, PeopleController& p) {
    callback = std::move(action);
    p.isUp = false;
    p.Move(walkTarget, [stop = engine::Ref<BusStop>(this)](int result) {
        if (stop) stop->OnFinished(result);
    });
}

void BusStop::OnFinished(int /*result*/) {
    // The slot is emptied before the call, so an action that starts another walk can store a new
    // callback without losing it here.
    std::function<void()> action = std::move(callback);
    callback = nullptr;
    if (action) action();
}

void BusStop::Show() {
    if (control) control->gameObject()->SetActive(isUpBusStop);
    gameObject()->SetActive(true);
}

}  // namespace game
