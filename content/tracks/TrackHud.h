#pragma once

namespace engine {
class GameObject;
}

namespace game {
class GameHandler;
}

namespace content {

// The track scene's "Canvas": the GameHandler with every object of its scene contract (HUD, fuel bar, coin
// and fuel labels, countdown, fade, on-screen driving controls holding the truck's actions, the pause, continue
// and finish menus with their buttons bound). Laid out on a canvas 720 units high, anchored to the screen's
// edges, so it reads the same from 1280×720 to wide phone screens.
game::GameHandler* BuildTrackCanvas();

}  // namespace content
