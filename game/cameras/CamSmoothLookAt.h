#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

// Kit camera mode 3: stays in place (or moves by the numpad) and turns toward the target, zooming with the
// mouse wheel; the field of view returns to its start value when the mode is left.
class CamSmoothLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float damping = 6.0f;
    float minFov = 10.0f, maxFov = 60.0f;
    float fovSensitivity = 20.0f, fovDamping = 4.0f;
    bool enableMovement = false;
    float moveSpeed = 2.0f, moveDamping = 5.0f;

    float wantedFov() const { return m_fov; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 m_Pos;
    float m_fov = 0.0f;
    float m_savedFov = 0.0f;
    engine::Ref<engine::Camera> m_Camera;
};

}  // namespace game
