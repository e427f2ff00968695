#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

namespace game {

// Places one fuel can where it stands when the track starts.
class FuelSpawnPoint : public engine::Behaviour {
public:
    engine::Template fuelPrefab;

protected:
    void Start() override;
};

}  // namespace game
