/*
 * Runs the camera modes as a switchboard and feeds them from the current car. Start gathers the
 * mode components into an array by index, and Update compares the public fields with copies from
 * the last change and passes differences on. UpdateTarget copies the car's viewpoints and
 * distances into the modes. It, SwitchTo and Next all finish with UpdateMirrors, because the
 * mirrors and the driver's free look depend on both the mode and the car.
 */
#include "game/cameras/CameraControl.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/cameras/CamFixTo.h"
#include "game/cameras/CamFreeView.h"
#include "game/cameras/CamMouseOrbit.h"
#include "game/cameras/CamSmoothFollow.h"
#include "game/cameras/CamSmoothLookAt.h"
#include "game/cameras/CamSmoothLookAtFromPos.h"
#include "game/cameras/CarCameras.h"

namespace game {
namespace {

const engine::Color kMirrorBlank{1, 1, 1, 1};

// Modes, mirrors and widgets are all optional, so a null component is passed over here and callers
// need no check.
template <typename T>
void Switch(T* component, bool on) {
    if (component) component->SetEnabled(on);
}

}  // namespace

// Taking the copies here keeps the first Update from seeing a change; Start applies the initial
// state itself.
void CameraControl::InitC() {
    m_currCamera = DefaultCamera;
    m_numCameras = kModeCount;
    m_lastShowMirrors = showMirrors;
    m_lastImageEffects = enableImageEffects;
}

// Null for an index out of range as well as for a mode the camera lacks; Switch accepts both,
// which then enables nothing.
engine::Behaviour* CameraControl::mode(int index) const {
    return index >= 0 && index < kModeCount ? m_cameraScript[static_cast<std::size_t>(index)].get() : nullptr;
}

void CameraControl::Start() {
    InitC();
    m_lastTarget = Target;
    m_scrFixTo = GetComponent<CamFixTo>();
    m_scrSmoothFollow = GetComponent<CamSmoothFollow>();
    m_scrMouseOrbit = GetComponent<CamMouseOrbit>();
    m_scrSmoothLookAt = GetComponent<CamSmoothLookAt>();
    m_scrFreeView = GetComponent<CamFreeView>();
    m_scrSmoothLookAtFromPos = GetComponent<CamSmoothLookAtFromPos>();
    // The order must match the values of Mode, since mode() looks components up by that number.
    m_cameraScript = {m_scrFixTo.get(),        m_scrSmoothFollow.get(), m_scrMouseOrbit.get(),
                      m_scrSmoothLookAt.get(), m_scrFreeView.get(),     m_scrSmoothLookAtFromPos.get()};
    if (MapCamera) m_scrMapFollow = MapCamera->GetComponent<CamSmoothFollow>();
    for (engine::RawImage* widget : {MirrorLeftTex.get(), MirrorRightTex.get(), MirrorRearTex.get()})
        Switch(widget, false);
    started_ = true;
    // The modes get their targets before EnableOnly turns one of them on.
    if (Target) UpdateTarget();
    SetImageEffects();
    EnableOnly(m_currCamera);
}

void CameraControl::Update() {
    if (Target != m_lastTarget) {
        UpdateTarget();
        m_lastTarget = Target;
    }
    if (showMirrors != m_lastShowMirrors) {
        UpdateMirrors();
        m_lastShowMirrors = showMirrors;
    }
    if (enableImageEffects != m_lastImageEffects) {
        SetImageEffects();
        m_lastImageEffects = enableImageEffects;
    }
}

void CameraControl::SetImageEffects() {
    for (const auto& effect : ImageEffects) Switch(effect.get(), enableImageEffects);
}

// Clears all six, because any of them may start out enabled; later switches then only need to swap
// two.
void CameraControl::EnableOnly(int index) {
    for (const auto& m : m_cameraScript) Switch(m.get(), false);
    Switch(mode(index), true);
}

void CameraControl::UpdateTarget() {
    // The former car's cameras go off while m_targetCams still refers to them; once it is
    // replaced, nothing here could reach them and they would go on rendering.
    if (m_targetCams) {
        for (engine::Camera* mirror :
             {m_targetCams->MirrorLeft.get(), m_targetCams->MirrorRight.get(), m_targetCams->MirrorRear.get()})
            Switch(mirror, false);
        Switch(m_scrDriverFreeView.get(), false);
    }
    m_targetCams = Target ? Target->GetComponent<CarCameras>() : nullptr;
    m_scrDriverFreeView = nullptr;
    // Without CarCameras the modes keep the targets they had; only the mirrors and the driver's
    // free look are dropped.
    if (!m_targetCams) {
        if (Target) engine::Log::Warning("CameraControl: the target " + Target->name() + " has no CarCameras.");
        UpdateMirrors();
        return;
    }
    CarCameras& cams = *m_targetCams;
    if (cams.DriverFront) m_scrDriverFreeView = cams.DriverFront->GetComponent<CamFreeView>();
    if (m_scrFixTo) m_scrFixTo->Pos = cams.DriverFront;
    if (m_scrSmoothFollow) {
        m_scrSmoothFollow->target = cams.CameraLookAtPoint;
        m_scrSmoothFollow->distance = cams.viewDistance;
        m_scrSmoothFollow->height = cams.viewHeight;
        m_scrSmoothFollow->rotationDamping = cams.viewDamping;
        // Makes the chase view start from the new car's heading instead of swinging over from the
        // old one.
        m_scrSmoothFollow->reset = true;
    }
    if (m_scrMouseOrbit) {
        m_scrMouseOrbit->target = cams.CameraLookAtPoint;
        m_scrMouseOrbit->distance = cams.viewDistance;
        m_scrMouseOrbit->distMinLimit = cams.viewMinDistance;
        m_scrMouseOrbit->yMinLimit = cams.viewMinHeight;
    }
    if (m_scrSmoothLookAt) m_scrSmoothLookAt->target = cams.CameraLookAtPoint;
    // The map's follower keeps its own distance and height and takes only the target.
    if (m_scrMapFollow) m_scrMapFollow->target = cams.CameraLookAtPoint;
    if (Target2) {
        if (m_scrSmoothLookAtFromPos) {
            m_scrSmoothLookAtFromPos->pos = cams.CameraLookAtPoint;
            // Negative places the camera behind the point: a viewDistance of 10 gives -10, and a
            // viewHeight of 3.5 gives 1.75 above it.
            m_scrSmoothLookAtFromPos->positionZ = -cams.viewDistance;
            m_scrSmoothLookAtFromPos->positionY = cams.viewHeight * 0.5f;
            const CarCameras* second = Target2->GetComponent<CarCameras>();
            // A second car without CarCameras is looked at by its own transform.
            m_scrSmoothLookAtFromPos->target = second ? second->CameraLookAtPoint : Target2;
        }
    } else if (m_currCamera == Index(Mode::FromPosView)) {
        SwitchTo(DefaultCamera);
    }
    UpdateMirrors();
}

void CameraControl::SwitchTo(int Cam) {
    if (Cam < 0 || Cam >= m_numCameras) return;
    // Choosing the driver view while already in it turns the free look back to the angles
    // CarCameras saved at its start.
    if (Cam == Index(Mode::DriverView) && m_currCamera == Index(Mode::DriverView) && m_scrDriverFreeView &&
        m_targetCams)
        m_scrDriverFreeView->SetLocalEulerAngles(m_targetCams->getDriverViewAngles());
    // Off comes before on, so that choosing the running mode again leaves it enabled. It also lets
    // CamSmoothLookAt put the field of view back before the next mode takes over.
    Switch(mode(m_currCamera), false);
    Switch(mode(Cam), true);
    m_currCamera = Cam;
    if (m_scrSmoothFollow) m_scrSmoothFollow->reset = true;
    UpdateMirrors();
}

void CameraControl::Next() {
    Switch(mode(m_currCamera), false);
    ++m_currCamera;
    // FromPosView needs a second car, so without Target2 the step from 4 to 5 wraps to 0. As it is
    // the last mode, the wrap skips no other.
    if (m_currCamera >= m_numCameras || (m_currCamera == Index(Mode::FromPosView) && !Target2)) m_currCamera = 0;
    Switch(mode(m_currCamera), true);
    if (m_scrSmoothFollow) m_scrSmoothFollow->reset = true;
    UpdateMirrors();
}

void CameraControl::ToggleMap() {
    if (MapCamera) MapCamera->SetEnabled(!MapCamera->enabled());
}

// A mirror shows only when it is wanted and has both widget and camera; otherwise whichever of the
// two exists is switched off, so no camera renders for a hidden widget.
void CameraControl::SetMirror(engine::RawImage* widget, engine::Camera* camera, bool show) {
    if (!show || !widget) {
        Switch(camera, false);
        Switch(widget, false);
        return;
    }
    if (!camera) {
        widget->SetEnabled(false);
        return;
    }
    // The widget's texture links the two: the camera draws into it and the widget displays it. It
    // must be set before ClearMirrorTexture, which renders to the camera's current target.
    camera->targetTexture = std::dynamic_pointer_cast<engine::RenderTexture>(widget->texture);
    camera->SetEnabled(true);
    widget->SetEnabled(true);
    ClearMirrorTexture(*camera);
}

void CameraControl::UpdateMirrors() {
    // The free look on the driver's point runs in the driver view alone, whether or not the
    // mirrors are shown.
    Switch(m_scrDriverFreeView.get(), m_currCamera == Index(Mode::DriverView));
    const bool show = m_currCamera == Index(Mode::DriverView) && showMirrors;
    CarCameras* cams = m_targetCams.get();
    SetMirror(MirrorLeftTex.get(), cams ? cams->MirrorLeft.get() : nullptr, show);
    SetMirror(MirrorRightTex.get(), cams ? cams->MirrorRight.get() : nullptr, show);
    SetMirror(MirrorRearTex.get(), cams ? cams->MirrorRear.get() : nullptr, show);
}

// Fills the target texture with one colour by rendering once with nothing in the culling mask. The
// viewport is widened to the full texture for this, as a smaller one would leave the rest
// unpainted. The four changed settings are then put back for normal rendering.
void CameraControl::ClearMirrorTexture(engine::Camera& Cam) {
    const auto clearFlags = Cam.clearFlags;
    const auto background = Cam.backgroundColor;
    const auto viewport = Cam.rect;
    const int mask = Cam.cullingMask;
    Cam.clearFlags = engine::CameraClearFlags::SolidColor;
    Cam.backgroundColor = kMirrorBlank;
    Cam.rect = {0, 0, 1, 1};
    Cam.cullingMask = 0;
    Cam.Render();
    Cam.clearFlags = clearFlags;
    Cam.backgroundColor = background;
    Cam.rect = viewport;
    Cam.cullingMask = mask;
}

}  // namespace game
