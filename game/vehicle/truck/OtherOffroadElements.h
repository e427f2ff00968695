/*
 * Plain data that passes a truck model's pieces and stored positions to the code that moves them;
 * the struct has no logic of its own.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

// The named pieces of a truck model besides its wheels.
struct OtherOffroadElements {
    using Piece = engine::Ref<engine::GameObject>;

    Piece FrontCardan1, FrontCardan2, FrontCardan3, FrontCardan4;
    Piece RearCardan1, RearCardan2, RearCardan3, RearCardan4;
    Piece SteeringWheel, SteeringRod, SteeringShaft1, SteeringShaft2;
    Piece TieRod1, TieRod2, TieRod3, TieRod4;
    Piece FrontLeftAxle, FrontMiddleAxle, FrontRightAxle;
    Piece CenterLeft, CenterRight, CenterMiddle;
    Piece RearLeftAxle, RearMiddleAxle, RearRightAxle;
    Piece Steering;
    engine::Vector3 FrontLeftAxleDefPos, FrontMiddleAxleDefPos, RearLeftAxleDefPos, RearMiddleAxleDefPos;
    // CenterDefPos is the base SuspensionOffroadCar adds CenterHeight to when it places
    // CenterMiddle, so changing it shifts that part at the next height change.
    engine::Vector3 SteeringDefPos, CenterDefPos, SteeringWheelDefPos;
};

}  // namespace game
