#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Kit camera mode 0, the driver view: the camera takes the pose of Pos (the car's driver point).
class CamFixTo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Pos;

protected:
    void LateUpdate() override;
};

}  // namespace game
