#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Kit camera mode 5: held behind one car's look-at point (pos) and turning toward a second car (target).
class CamSmoothLookAtFromPos : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pos;
    engine::Ref<engine::Transform> target;
    float damping = 6.0f;
    float positionZ = -10.0f, positionY = 2.0f;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
