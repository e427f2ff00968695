#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Activates the stored level ("LevelID") of a game scene and moves it to the scene's root.
class LevelLoader : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Levels;

protected:
    void Start() override;
};

}  // namespace game
