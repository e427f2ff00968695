#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

namespace game {

// Loads a level's cargo onto the player's load bed (the trigger tagged "PlayerBox") when the level starts.
class LoadBedCargo : public engine::Behaviour {
public:
    engine::Template cargo;
    int count = 0;
    // Metres between stacked pieces.
    float spacing = 0.6f;

protected:
    void Start() override;
};

}  // namespace game
