#pragma once

namespace game {
class HUDController;
class VarnMobileController;
}  // namespace game

namespace content::frontb {

struct Hud {
    game::HUDController* hud;
    game::VarnMobileController* touch;
};

// "GameScene"'s HUD canvas (frontb_paths): the HUDController on the object named "HUDController" with every
// screen, text and button it names (tap-to-start, driving HUD, pause, pre-crash, fail, finished and
// game-finished), the touch controller with both steering wheels, gas, brake, drive and reverse under "UI",
// and the two time-limit tables. Laid out on a canvas 720 units high anchored to the screen's edges.
Hud BuildGameCanvas();

}  // namespace content::frontb
