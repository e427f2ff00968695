/*
 * Copies a level choice into Globals, then loads the track scene whose name is built from
 * Globals::selectedLevel, so the choice has to be made before the load.
 */
#include "tests/support/game/LevelChoice.h"

#include "content/levels/LevelTable.h"
#include "content/tracks/TrackScenes.h"
#include "game/persistence/Globals.h"
#include "game/shared/SceneNames.h"

namespace game_test {

void ChooseLevel(int index, int coinMultiplier) {
    using game::Globals;
    Globals::levelToggleTriggers = content::LevelRecords();
    // Refers into the table just assigned, so the fill comes first; `index` must be a valid
    // position in it.
    const game::LevelRecord& record = Globals::levelToggleTriggers[static_cast<std::size_t>(index)];
    Globals::SelectLevel(index, record);
    Globals::coinMultiplier = coinMultiplier;
}

bool LoadLevelTrack(engine_test::TestRuntime& runtime, int index, int coinMultiplier) {
    ChooseLevel(index, coinMultiplier);
    return runtime.LoadScene(game::scene_names::Track(game::Globals::selectedLevel));
}

}  // namespace game_test
