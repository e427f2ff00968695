#pragma once

namespace game {

class HUDController;

// The HUD of the scene, as the vehicle's detectors find it: the component on the object named
// "HUDController". Null (and one error per frame, however many detectors ask) when there is none.
HUDController* FindHUD();

}  // namespace game
