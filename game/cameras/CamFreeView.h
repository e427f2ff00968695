#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

// Kit camera mode 4, and the driver's free look: yaw and pitch follow the mouse within limits, damped, with the
// wheel zoom and optional numpad flying, all in local space.
class CamFreeView : public engine::Behaviour {
public:
    float sensitivityH = 5.0f, sensitivityV = 5.0f;
    float dampingH = 4.0f, dampingV = 4.0f;
    bool enableMovement = false;
    float moveSpeed = 2.0f, moveDamping = 5.0f;
    float minV = -30.0f, maxV = 50.0f;
    float minH = -180.0f, maxH = 180.0f;
    float minFov = 10.0f, maxFov = 60.0f;
    float fovSensitivity = 20.0f, fovDamping = 4.0f;

    // The wanted yaw and pitch become Angles' y and x; the roll is set to Angles' z at once.
    void SetLocalEulerAngles(const engine::Vector3& Angles);
    static float ClampAngle(float a, float min, float max);
    float wantedYaw() const { return m_rotH; }
    float wantedPitch() const { return m_rotV; }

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
    float m_rotH = 0.0f, m_rotV = 0.0f;
    engine::Ref<engine::Camera> m_Camera;
};

}  // namespace game
