#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/level/PeopleController.h"

namespace game {

// One stop of a level's bus route; a collider tagged "busStop" on it or a child marks where to stop.
class BusStop : public engine::Behaviour {
public:
    engine::Ref<PeopleController> control;
    std::function<void()> callback;
    engine::Ref<engine::Transform> target;
    bool vailed = true;
    bool isUpBusStop = true;

    PeopleController* PeopleUp(engine::Transform* walkTarget, std::function<void()> action, PeopleController& p);
    void PeoPleDown(engine::Transform* walkTarget, std::function<void()> action, PeopleController& p);
    void OnFinished(int result);
    void Show();

protected:
    void Awake() override;
};

}  // namespace game
