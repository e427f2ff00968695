/*
 * Keeps the wanted yaw, pitch, position and field of view apart from the transform, which moves
 * part of the way towards them each late update. OnEnable takes the wanted values from the current
 * pose, so switching the mode on causes no jump.
 */
#include "game/cameras/CamFreeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/cameras/CamAngles.h"
#include "game/cameras/CamZoom.h"

namespace game {

using engine::Input;
using engine::Mathf;
using engine::Vector3;

float CamFreeView::ClampAngle(float a, float min, float max) { return cam_angles::ClampAngle(a, min, max); }

void CamFreeView::SetLocalEulerAngles(const Vector3& Angles) {
    m_rotH = Angles.y;
    m_rotV = Angles.x;
    const Vector3 current = transform()->localEulerAngles();
    // Only the roll is applied here; yaw and pitch keep their current values and are damped in
    // LateUpdate.
    transform()->SetLocalEulerAngles({current.x, current.y, Angles.z});
}

// As the look-at mode: taken on waking, since the rig may switch the mode off before it starts.
void CamFreeView::Awake() {
    m_Camera = GetComponent<engine::Camera>();
    if (m_Camera) m_fov = m_savedFov = m_Camera->fieldOfView;
}

void CamFreeView::Start() { SetLocalEulerAngles(transform()->localEulerAngles()); }

void CamFreeView::OnEnable() {
    SetLocalEulerAngles(transform()->localEulerAngles());
    m_Pos = transform()->localPosition();
    if (m_Camera) m_fov = m_Camera->fieldOfView;
}

void CamFreeView::OnDisable() {
    // Gives back the field of view saved in Awake, not the one found on enabling, so zoom doesn't
    // carry over.
    if (m_Camera) m_Camera->fieldOfView = m_savedFov;
}

void CamFreeView::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = *transform();
    m_rotH += Input::GetAxis("Mouse X") * sensitivityH;
    const float wantedPitch = m_rotV - Input::GetAxis("Mouse Y") * sensitivityV;
    // With the limits -180 and 180, a yaw of 190 wraps to -170 and turning can go on endlessly.
    m_rotH = ClampAngle(m_rotH, minH, maxH);
    // A pitch read back as 350 becomes -10 here, inside the default limits -30 and 50.
    m_rotV = ClampAngle(wantedPitch, minV, maxV);
    Vector3 angles = self.localEulerAngles();
    angles.y = Mathf::LerpAngle(angles.y, m_rotH, dampingH * dt);
    self.SetLocalEulerAngles(angles);
    angles = self.localEulerAngles();
    angles.x = Mathf::LerpAngle(angles.x, m_rotV, dampingV * dt);
    self.SetLocalEulerAngles(angles);
    if (m_Camera) cam_zoom::Apply(*m_Camera, m_fov, {minFov, maxFov, fovSensitivity, fovDamping}, dt);
    if (enableMovement) m_Pos += cam_zoom::Movement(self, moveSpeed, dt);
    // Runs with movement off as well, drawing the camera back to the position stored on enabling.
    self.SetLocalPosition(Vector3::Lerp(self.localPosition(), m_Pos, moveDamping * dt));
}

}  // namespace game
