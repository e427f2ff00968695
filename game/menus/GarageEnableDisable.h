#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows the 3D garage exactly while its own object is active.
class GarageEnableDisable : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> garage3D;

protected:
    void OnEnable() override {
        if (garage3D) garage3D->SetActive(true);
    }
    void OnDisable() override {
        if (garage3D) garage3D->SetActive(false);
    }
};

}  // namespace game
