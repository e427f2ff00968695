#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The cameras and viewpoints of one kit car: fixed cameras cycled by Next (none → 0 → … → last → none), the
// mirrors, the point chase cameras aim at, the driver's viewpoint and the view values of the kit camera rig.
// It only switches its fixed cameras; the rig reads the rest.
class CarCameras : public engine::Behaviour {
public:
    bool showFixedCams = false;
    int startupFixedCam = 0;
    std::vector<engine::Ref<engine::Camera>> FixedCameras;
    engine::Ref<engine::Camera> MirrorLeft, MirrorRight, MirrorRear;
    engine::Ref<engine::Transform> CameraLookAtPoint;
    engine::Ref<engine::Transform> DriverFront;
    // The rig's free-look component on DriverFront, if the template gives one; switched off at start.
    engine::Ref<engine::Behaviour> DriverFreeView;
    float viewDistance = 10.0f;
    float viewHeight = 3.5f;
    float viewDamping = 3.0f;
    float viewMinDistance = 3.8f;
    float viewMinHeight = 0.0f;
    int m_currentFixedCam = -1;
    engine::Vector3 m_DriverViewAngles;

    void Next();
    engine::Vector3 getDriverViewAngles() const { return m_DriverViewAngles; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Camera* Current() const;
};

}  // namespace game
