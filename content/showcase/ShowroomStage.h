#pragma once
#include <vector>

namespace game {
class CameraSwitch;
class CustomizableCar;
class OffroadCameraController;
}  // namespace game

namespace content {

// The showcase's 3D pieces as its canvas needs them.
struct ShowroomPieces {
    std::vector<game::CustomizableCar*> cars;
    game::OffroadCameraController* orbit = nullptr;
    game::CameraSwitch* cameraSwitch = nullptr;
};

// The showroom: floor, lights and a platform with every front-end A truck as a recolourable display car
// turning on the spot, a main camera orbiting them (with three fixed viewpoints), a touch camera and a free
// camera, and the switch between the three.
ShowroomPieces BuildShowroomStage();

}  // namespace content
