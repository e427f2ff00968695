#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Cycles a list of camera objects, one active at a time; the scene's "Main Camera" stands first.
class CameraSwitch : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> cameras;

    // Bound to a button.
    void NextCamera();

protected:
    void Start() override;

private:
    void Select(int index);

    engine::Ref<engine::GameObject> mainCamera;
    int currentCamera = 0;
};

}  // namespace game
