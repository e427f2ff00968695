#include "game/cameras/CamSmoothLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/cameras/CamAimPoint.h"
#include "game/cameras/CamZoom.h"

namespace game {

using engine::Vector3;

// The camera and its field of view are taken on waking: the rig may switch the mode off before it starts, and
// leaving the mode restores that field of view.
void CamSmoothLookAt::Awake() {
    m_Camera = GetComponent<engine::Camera>();
    if (m_Camera) m_fov = m_savedFov = m_Camera->fieldOfView;
}

void CamSmoothLookAt::Start() {
    m_Pos = transform()->position();
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
}

void CamSmoothLookAt::OnEnable() {
    m_Pos = transform()->position();
    if (m_Camera) m_fov = m_Camera->fieldOfView;
}

void CamSmoothLookAt::OnDisable() {
    if (m_Camera) m_Camera->fieldOfView = m_savedFov;
}

void CamSmoothLookAt::LateUpdate() {
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = *transform();
    const Vector3 aim = cam_aim::WorldCenterOfMass(*target);
    if (enableMovement) m_Pos += cam_zoom::Movement(self, moveSpeed, dt);
    self.SetPosition(Vector3::Lerp(self.position(), m_Pos, moveDamping * dt));
    const auto look = engine::Quaternion::LookRotation(aim - self.position());
    self.SetRotation(engine::Quaternion::Slerp(self.rotation(), look, damping * dt));
    if (m_Camera) cam_zoom::Apply(*m_Camera, m_fov, {minFov, maxFov, fovSensitivity, fovDamping}, dt);
}

}  // namespace game
