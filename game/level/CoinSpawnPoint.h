#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

namespace game {

// Places one group of coins where it stands when the track starts, turned about the vertical axis.
class CoinSpawnPoint : public engine::Behaviour {
public:
    engine::Template groupPrefab;
    float rotation = 0;

protected:
    void Start() override;
};

}  // namespace game
