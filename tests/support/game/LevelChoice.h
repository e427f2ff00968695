#pragma once
#include "tests/support/engine/TestRuntime.h"

namespace game_test {

// What front-end A's level selection copies into Globals for level `index` (a truck earning
// `coinMultiplier` coins a coin).
void ChooseLevel(int index, int coinMultiplier = 1);
// Chooses the level and loads its track scene at once; false for an unknown scene.
bool LoadLevelTrack(engine_test::TestRuntime& runtime, int index, int coinMultiplier = 1);

}  // namespace game_test
