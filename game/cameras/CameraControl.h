#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace game {

class CamFixTo;
class CamFreeView;
class CamMouseOrbit;
class CamSmoothFollow;
class CamSmoothLookAt;
class CamSmoothLookAtFromPos;
class CarCameras;

// The kit demo's camera rig: six mode components on one camera, exactly one enabled, all pointed at the car
// in Target through that car's CarCameras; the car's mirrors show in the driver view, an optional map camera
// and a list of image effects switch on and off.
class CameraControl : public engine::Behaviour {
public:
    // The modes by index (DefaultCamera, SwitchTo and currentCamera take and give the index).
    enum class Mode : int {
        DriverView = 0,   // CamFixTo on the car's driver point
        ChaseView = 1,    // CamSmoothFollow
        OrbitView = 2,    // CamMouseOrbit
        LookAtView = 3,   // CamSmoothLookAt
        FreeView = 4,     // CamFreeView
        FromPosView = 5,  // CamSmoothLookAtFromPos, looking at Target2
    };
    static constexpr int Index(Mode mode) { return static_cast<int>(mode); }
    static constexpr int kModeCount = static_cast<int>(Mode::FromPosView) + 1;

    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> Target2;
    engine::Ref<engine::Camera> MapCamera;
    int DefaultCamera = 0;
    bool showMirrors = false;
    engine::Ref<engine::RawImage> MirrorLeftTex, MirrorRightTex, MirrorRearTex;
    bool enableImageEffects = false;
    std::vector<engine::Ref<engine::Behaviour>> ImageEffects;

    void Next();
    void SwitchTo(int Cam);
    void ToggleMap();
    void UpdateMirrors();
    void ClearMirrorTexture(engine::Camera& Cam);
    void InitC();

    int currentCamera() const { return m_currCamera; }
    engine::Behaviour* mode(int index) const;

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateTarget();
    void SetImageEffects();
    void EnableOnly(int index);
    void SetMirror(engine::RawImage* widget, engine::Camera* camera, bool show);

    std::array<engine::Ref<engine::Behaviour>, kModeCount> m_cameraScript;
    int m_currCamera = 0;
    int m_numCameras = kModeCount;
    engine::Ref<CamFixTo> m_scrFixTo;
    engine::Ref<CamSmoothFollow> m_scrSmoothFollow;
    engine::Ref<CamMouseOrbit> m_scrMouseOrbit;
    engine::Ref<CamSmoothLookAt> m_scrSmoothLookAt;
    engine::Ref<CamFreeView> m_scrFreeView;
    engine::Ref<CamSmoothLookAtFromPos> m_scrSmoothLookAtFromPos;
    engine::Ref<CamFreeView> m_scrDriverFreeView;
    engine::Ref<CamSmoothFollow> m_scrMapFollow;
    engine::Ref<engine::Transform> m_lastTarget;
    bool m_lastShowMirrors = false;
    bool m_lastImageEffects = false;
    engine::Ref<CarCameras> m_targetCams;
    bool started_ = false;
};

}  // namespace game
