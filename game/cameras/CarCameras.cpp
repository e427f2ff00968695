/*
 * Keeps an index into the fixed cameras, -1 meaning none. Start switches everything off, Next
 * moves the index, and Update brings the chosen camera in line with showFixedCams, which may
 * change at any time.
 */
#include "game/cameras/CarCameras.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

void Disable(engine::Camera* camera) {
    if (camera) camera->SetEnabled(false);
}

}  // namespace

void CarCameras::Start() {
    const int count = static_cast<int>(FixedCameras.size());
    // An index outside the list, such as 0 for an empty one, becomes -1.
    m_currentFixedCam = startupFixedCam >= 0 && startupFixedCam < count ? startupFixedCam : -1;
    for (const auto& camera : FixedCameras) Disable(camera.get());
    for (engine::Camera* mirror : {MirrorLeft.get(), MirrorRight.get(), MirrorRear.get()}) Disable(mirror);
    if (DriverFront) {
        if (DriverFreeView) DriverFreeView->SetEnabled(false);
        // The resting angles are kept for CameraControl, which restores them when the driver view
        // is chosen again.
        m_DriverViewAngles = DriverFront->localEulerAngles();
    }
}

engine::Camera* CarCameras::Current() const {
    if (m_currentFixedCam < 0 || m_currentFixedCam >= static_cast<int>(FixedCameras.size())) return nullptr;
    return FixedCameras[static_cast<std::size_t>(m_currentFixedCam)].get();
}

void CarCameras::Next() {
    if (FixedCameras.empty()) return;
    if (m_currentFixedCam >= 0) {
        // Must come before the index moves, since Current() reads it.
        Disable(Current());
        ++m_currentFixedCam;
        if (m_currentFixedCam >= static_cast<int>(FixedCameras.size())) {
            m_currentFixedCam = -1;
            return;
        }
    } else {
        m_currentFixedCam = 0;
    }
    if (engine::Camera* camera = Current()) camera->SetEnabled(showFixedCams);
}

void CarCameras::Update() {
    engine::Camera* camera = Current();
    if (camera && camera->enabled() != showFixedCams) camera->SetEnabled(showFixedCams);
}

}  // namespace game
