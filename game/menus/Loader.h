#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

// The loading scene: silences the effects, then opens the scene named in Globals::sceneToLoad.
class Loader : public engine::Behaviour {
public:
    static constexpr float kLoadDelay = 0.2f;

protected:
    void Start() override;

private:
    engine::Routine WaitAndLoad();
};

}  // namespace game
