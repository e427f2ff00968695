#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/vehicle/truck/OffroadWheel.h"
#include "game/vehicle/truck/OtherOffroadElements.h"

namespace game {

// Animates a truck's visible running gear from its wheel colliders each physics step: the knuckles follow a
// smoothed copy of the first wheel's steer angle and the steering joints spin with each wheel's rpm.
class SuspensionOffroadCar : public engine::Behaviour {
public:
    // Wheel collider radius per unit of configured wheel radius.
    static constexpr float kColliderRadiusPerSize = 0.4f;

    std::vector<OffroadWheel> Wheels;
    std::vector<OffroadWheel> ArkaWheels;
    OtherOffroadElements otherElements;
    engine::Ref<engine::GameObject> CarBody;
    float SteeringAngleMultiplier = 0;
    float SuspensionWidth = 0;
    float WheelsRadius = 0;
    float ArkaWheelsRadius = 0;
    float WheelsWidth = 0;
    float ArkaWheelsWidth = 0;
    float FrontAxleOffset = 0;
    float RearAxleOffset = 0;
    float CenterHeight = 0;
    float AbsorbersOffset = 0;
    float SteeringWheelOffset_X = 0;
    float SteeringWheelOffset_Y = 0;
    float SteeringWheelOffset_Z = 0;
    // Degrees per second at which the knuckles follow the wheel's steer angle.
    float SteeringSpeed = 0;
    bool ShowGUI = false;
    // An outside physics kit supplies the wheels' spin rate when set.
    bool QuillConnected = false;

    float smoothedSteeringAngle() const { return SmoothedSteeringAngle; }

    // The editor's step after a configured value changed: resizes the wheels and raises the centre part.
    void OnValidate();

protected:
    void FixedUpdate() override;

private:
    void AnimateWheel(OffroadWheel& wheel, float stepTime, const engine::Quaternion& knuckleTurn);
    static void ResizeWheels(std::vector<OffroadWheel>& wheels, float radius, float width, bool logEach);

    float _suspensionWidth = 0;
    float _wheelsRadius = 0;
    float _arkaWheelsRadius = 0;
    float _wheelsWidth = 0;
    float _arkaWheelsWidth = 0;
    float _frontAxleOffset = 0;
    float _rearAxleOffset = 0;
    float _centerHeight = 0;
    float _absorbersOffset = 0;
    float _steeringWheelOffset_X = 0;
    float _steeringWheelOffset_Y = 0;
    float _steeringWheelOffset_Z = 0;
    float SmoothedSteeringAngle = 0;
};

}  // namespace game
