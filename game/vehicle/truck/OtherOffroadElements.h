#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

// The named parts of a truck model besides its wheels.
struct OtherOffroadElements {
    using Part = engine::Ref<engine::GameObject>;

    Part FrontCardan1, FrontCardan2, FrontCardan3, FrontCardan4;
    Part RearCardan1, RearCardan2, RearCardan3, RearCardan4;
    Part SteeringWheel, SteeringRod, SteeringShaft1, SteeringShaft2;
    Part TieRod1, TieRod2, TieRod3, TieRod4;
    Part FrontLeftAxle, FrontMiddleAxle, FrontRightAxle;
    Part CenterLeft, CenterRight, CenterMiddle;
    Part RearLeftAxle, RearMiddleAxle, RearRightAxle;
    Part Steering;
    engine::Vector3 FrontLeftAxleDefPos, FrontMiddleAxleDefPos, RearLeftAxleDefPos, RearMiddleAxleDefPos;
    engine::Vector3 SteeringDefPos, CenterDefPos, SteeringWheelDefPos;
};

}  // namespace game
