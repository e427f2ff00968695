#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/level/BusStop.h"
#include "game/level/PeopleController.h"

namespace game {

class CarControl;
class GameSelectScene;

// The bus-stop handler on every kit car: standing still enough in an unserved stop's zone holds the car
// while a passenger boards or alights, then lets it go.
class carController : public engine::Behaviour {
public:
    static constexpr float kStopSpeed = 2.0f;

    engine::Ref<CarControl> controller;
    engine::Ref<BusStop> busStop;
    engine::Ref<BusStop> curStop;
    bool hadPeople = false;
    engine::Ref<PeopleController> curP;
    engine::Ref<engine::GameObject> UIControl;
    engine::Ref<engine::Transform> target;
    engine::Ref<GameSelectScene> gss;

    void Stop();
    void Launch();
    void OnPeopleUpFinished();
    void OnPeopleDownFinished();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Start() override;

private:
    void Serve(BusStop& stop);
    // The walk cannot start (no passenger to walk): the stop counts as served and the car goes on.
    void SkipStop(BusStop& stop, const char* why);
};

}  // namespace game
