#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Front-end B's cabin/outside view switch: shows one of two models and its camera.
class ViewSwitchingControl : public engine::Behaviour {
public:
    bool IsFirstPerson = false;
    engine::Ref<engine::GameObject> VehicleInnerObj;
    engine::Ref<engine::GameObject> VehicleOuterObj;
    engine::Ref<engine::GameObject> InnerCamera;
    engine::Ref<engine::GameObject> OuterCamera;
    engine::Ref<engine::Transform> SteeringWheel;

    void SetViewPoint(bool isFirstPerson);
};

}  // namespace game
