#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A showroom camera round a displayed truck: orbits it on a left-button drag and zooms on the wheel (`Free`),
// turns round it like a turntable as well (`Rotating`), or stands at one of three fixed points looking at it.
class OffroadCameraController : public engine::Behaviour {
public:
    enum class CamType { Free = 0, Rotating = 1, Point1 = 2, Point2 = 3, Point3 = 4 };

    CamType camType = CamType::Free;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> Point1;
    engine::Ref<engine::Transform> Point2;
    engine::Ref<engine::Transform> Point3;
    float MouseSpeed = 4;
    float MouseScrollSpeed = 2;
    float MinDistance = 3;
    float MaxDistance = 5;
    float RotatingSpeed = 10;

    // Bound to the mode buttons.
    void SetFreeCamera() { camType = CamType::Free; }
    void SetRotatingCamera() { camType = CamType::Rotating; }
    void SetPoint1Camera() { camType = CamType::Point1; }
    void SetPoint2Camera() { camType = CamType::Point2; }
    void SetPoint3Camera() { camType = CamType::Point3; }

    // The wanted orbit: yaw, pitch and distance.
    float yaw() const { return rotX; }
    float pitch() const { return rotY; }
    float wantedDistance() const { return DistanceCam; }

protected:
    void Update() override;

private:
    void Orbit(bool turntable);
    void StandAt(const engine::Transform* point);

    float DistanceCam1 = 0;  // the smoothed distance
    float DistanceCam = 5;
    float rotX = 45;
    float rotY = 30;
};

}  // namespace game
