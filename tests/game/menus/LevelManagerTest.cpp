/*
 * Checks the main menu's level selection: which level is chosen on opening, how far the list
 * scrolls, what the tiles and statistics show, and what Play loads. The tests fill the star and
 * best-time globals, load the menu and then open the selection, which builds its tiles from those
 * values. The statistics panel is a single object that moves under the chosen tile, so its parent
 * and its texts are found through the current selection. The last test uses a small scene of its
 * own to compare a selection made before the start with one made after it.
 */
#include "game/menus/LevelManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ToggleEventTrigger.h"
#include "tests/game/menus/MenuSceneFixture.h"

namespace game_test {
namespace {

using game::Globals;
using game::LevelManager;
using game::LevelRecord;
using game::ToggleEventTrigger;

// Rounds to two places as printf does, so 83.456 gives "83.46".
std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// A star value of -1 means locked and 0 means open without stars. The first count levels are
// opened; count must not exceed the size of the array.
void OpenLevels(int count) {
    Globals::levelStars.fill(-1);
    for (int i = 0; i < count; ++i) Globals::levelStars[static_cast<std::size_t>(i)] = 0;
}

class LevelManagerTest : public MenuSceneFixture {
protected:
    static engine::Toggle* TileToggle(int index) { return At<engine::Toggle>(paths::LevelTile(index)); }
    static float ScrollX() { return At<engine::RectTransform>(paths::kLevelContent)->anchoredPosition().x; }
    // The panel's parent is the tile it was moved to, so the name returned tells which level's
    // statistics are on show.
    static std::string StatsParent() {
        return engine::GameObject::FindObjectOfType<LevelManager>()
            ->statsMain->transform()
            ->parent()
            ->gameObject()
            ->name;
    }
    static bool StarLit(int tile, int star) {
        const auto* image = At<engine::Image>(paths::LevelTile(tile) + "/Block/Stars/star" + std::to_string(star));
        return image && image->color == LevelManager::kStarGold;
    }
    // The path goes through the chosen tile, with index 0 under "Level1". The selection therefore
    // has to be made before a text is read.
    static std::string Stat(const char* name) {
        return TextAt(std::string(paths::kLevelContent) + "/Level" + std::to_string(Globals::selectedLevelIndex + 1) +
                      "/Stats/" + name);
    }
};

TEST_F(LevelManagerTest, TheFurthestOpenLevelComesUpSelectedAndInView) {
    struct Case {
        int open;
        int preselected;
        float scrollX;
    };
    // The positions follow 387 - 305 * index, held between 0 and -5103. Index 1 would give 82 and
    // stays at 0, index 4 gives -833, index 18 gives -5103, and index 19 would give -5408 but
    // stops at the end.
    const Case cases[] = {{1, 0, 0.0f},    {2, 1, 0.0f},       {3, 2, 387.0f - 305.0f * 2},
                          {5, 4, -833.0f}, {19, 18, -5103.0f}, {20, 19, -5103.0f}};
    const std::vector<LevelRecord> records = content::LevelRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << " levels open");
        // The cases share the globals, so they are reset before the next number of open levels is
        // set up.
        ResetProcessState();
        Globals::availableCars[0] = true;
        OpenLevels(c.open);
        LoadMenu();
        OpenLevelSelection();
        EXPECT_EQ(ScrollX(), c.scrollX);
        EXPECT_EQ(Globals::selectedLevelIndex, c.preselected);
        const LevelRecord& record = records[static_cast<std::size_t>(c.preselected)];
        EXPECT_EQ(Globals::selectedLevel, record.trackNo);
        EXPECT_EQ(Globals::selectedSpawnPoint, record.spawnPoint);
        EXPECT_EQ(Globals::timeTo3Stars, record.timeTo3Stars);
        EXPECT_EQ(StatsParent(), "Level" + std::to_string(c.preselected + 1));
        EXPECT_TRUE(Clickable(paths::kLevelPlay));
        for (int i = 0; i < content::kLevelCount; ++i) {
            // Exactly one toggle may be on, and only open levels react to clicks; the lock is
            // shown on all the others.
            EXPECT_EQ(TileToggle(i)->isOn(), i == c.preselected) << "tile " << i;
            EXPECT_EQ(TileToggle(i)->interactable(), i < c.open) << "tile " << i;
            EXPECT_EQ(Shown(paths::LevelTile(i) + "/Locked"), i >= c.open) << "tile " << i;
        }
    }
}

TEST_F(LevelManagerTest, EarnedStarsTurnGold) {
    const int stars[] = {3, 2, 1, 0, -1};
    for (std::size_t i = 0; i < std::size(stars); ++i) Globals::levelStars[i] = stars[i];
    LoadMenu();
    OpenLevelSelection();
    for (std::size_t tile = 0; tile < std::size(stars); ++tile) {
        SCOPED_TRACE(testing::Message() << "tile " << tile << " with " << stars[tile] << " stars");
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(StarLit(static_cast<int>(tile), star), star <= stars[tile]) << star;
        EXPECT_EQ(Shown(paths::LevelTile(static_cast<int>(tile)) + "/Locked"), stars[tile] < 0);
    }
}

TEST_F(LevelManagerTest, TheStatsShowTheStarTimesAndTheBestTime) {
    struct Case {
        float best;
        const char* shown;
    };
    // Times from 1000 upwards, which include the 9999 used for a level not yet finished, appear as
    // dashes. Just below the limit, 999.994 is still shown and rounds to 999.99.
    const Case cases[] = {{9999.0f, "----"}, {83.456f, "83.46"}, {999.994f, "999.99"}, {1000.0f, "----"}};
    const content::StarTimes& times = content::Levels()[1].stars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ResetProcessState();
        Globals::availableCars[0] = true;
        // Two open levels make index 1 the one chosen on opening, and that is the level whose best
        // time the case sets.
        OpenLevels(2);
        Globals::levelBestTimes.fill(9999.0f);
        Globals::levelBestTimes[1] = c.best;
        LoadMenu();
        OpenLevelSelection();
        ASSERT_EQ(Globals::selectedLevelIndex, 1);
        EXPECT_EQ(Stat("Best"), c.shown);
        EXPECT_EQ(Stat("Stars1"), TwoDecimals(times.timeTo1Stars));
        EXPECT_EQ(Stat("Stars2"), TwoDecimals(times.timeTo2Stars));
        EXPECT_EQ(Stat("Stars3"), TwoDecimals(times.timeTo3Stars));
    }
}

TEST_F(LevelManagerTest, ClickingAnOpenTileSelectsItAndALockedOneDoesNothing) {
    OpenLevels(3);
    LoadMenu();
    OpenLevelSelection();
    ASSERT_EQ(Globals::selectedLevelIndex, 2);
    Click(paths::LevelTile(0));
    EXPECT_EQ(Globals::selectedLevelIndex, 0);
    EXPECT_EQ(StatsParent(), "Level1");
    // Tile 3 is locked, so the click changes nothing and Play stays available for level 0.
    Click(paths::LevelTile(3));
    EXPECT_EQ(Globals::selectedLevelIndex, 0);
    EXPECT_TRUE(Clickable(paths::kLevelPlay));
    // Goes past the tile's own lock to the handler. A locked level blocks Play but does not
    // replace the chosen index.
    engine::GameObject::FindObjectOfType<LevelManager>()->SelectTrack(5);
    EXPECT_FALSE(Clickable(paths::kLevelPlay));
    EXPECT_EQ(Globals::selectedLevelIndex, 0);
}

TEST_F(LevelManagerTest, TappingTheChosenTileAgainKeepsItChosenAndHighlighted) {
    OpenLevels(3);
    LoadMenu();
    OpenLevelSelection();
    // Tile 2 is already chosen on opening, so even the first click is a repeat. A toggle that
    // switched itself off would lose its highlight here.
    for (int tile : {2, 2, 0, 0, 0}) {
        SCOPED_TRACE(tile);
        Click(paths::LevelTile(tile));
        EXPECT_EQ(Globals::selectedLevelIndex, tile);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(Highlighted(paths::LevelTile(other)), other == tile) << "tile " << other;
        EXPECT_TRUE(Clickable(paths::kLevelPlay));
    }
}

TEST_F(LevelManagerTest, PlayLoadsTheChosenTrackThroughTheLoader) {
    OpenLevels(9);
    LoadMenu();
    OpenLevelSelection();
    ASSERT_EQ(Globals::selectedLevelIndex, 8);
    Click(paths::kLevelPlay);
    // Play does not open the track directly: the loader scene comes first and finds the track's
    // name in sceneToLoad.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "loader");
    EXPECT_EQ(Globals::sceneToLoad, "track" + std::to_string(content::Levels()[8].trackNo));
    ASSERT_EQ(Globals::levelToggleTriggers.size(), static_cast<std::size_t>(content::kLevelCount));
    // The triggers are recorded for locked levels too, as index 9 shows with nine levels open.
    EXPECT_EQ(Globals::levelToggleTriggers[9].spawnLevel, content::Levels()[9].spawnLevel);
}

// A tile whose toggle is on when it is made selects before the level selection has started.
TEST_F(LevelManagerTest, ASelectionBeforeTheLevelSelectionStartsEndsAsOneAfterIt) {
    auto build = [](bool early) {
        return [early] {
            auto* manager = engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
            manager->nextButton = engine::GameObject::Create("Play")->AddComponent<engine::Button>();
            manager->statsMain = engine::GameObject::Create("Stats");
            manager->statsMainYourBestText = engine::GameObject::Create("Best")->AddComponent<engine::Text>();
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* tile = engine::GameObject::Create("Level" + std::to_string(i + 1));
                auto* toggle = tile->AddComponent<engine::Toggle>();
                // Only the first tile starts switched on, and only in the early run. It is set
                // silently, before the trigger exists, so no change event makes the selection.
                toggle->SetIsOnWithoutNotify(early && i == 0);
                auto* trigger = tile->AddComponent<ToggleEventTrigger>();
                // Track numbers differ from the indices, so index 0 must come out as track 10 and
                // the two cannot be mixed up.
                trigger->trackNo = 10 + i;
                trigger->onTrueValue.AddListener([manager, i] { manager->SelectTrack(i); });
                manager->levelList.emplace_back(tile);
            }
        };
    };
    struct Outcome {
        int index;
        int track;
        std::string best;
        std::string statsOn;
    };
    Outcome outcomes[2];
    for (bool early : {true, false}) {
        ResetProcessState();
        // Opens a second level, which the selection screen would choose by itself on opening. The
        // selection of index 0 has to win over that in both runs.
        Globals::levelStars[1] = 0;
        Globals::levelBestTimes[0] = 12.5f;
        engine::SceneManager::Register("levels", build(early));
        ASSERT_TRUE(runtime.LoadScene("levels"));
        runtime.Step();
        auto* manager = engine::GameObject::FindObjectOfType<LevelManager>();
        // In the late run the start has already taken place by now, so this replaces the choice
        // made on opening.
        if (!early) manager->SelectTrack(0);
        runtime.Step();
        outcomes[early] = {Globals::selectedLevelIndex, Globals::selectedLevel, manager->statsMainYourBestText->text,
                           manager->statsMain->transform()->parent()->gameObject()->name};
    }
    // Fixed values for the early run come first; the comparisons after them then carry over to the
    // late run.
    EXPECT_EQ(outcomes[1].index, 0);
    EXPECT_EQ(outcomes[1].track, 10);
    EXPECT_EQ(outcomes[1].index, outcomes[0].index);
    EXPECT_EQ(outcomes[1].track, outcomes[0].track);
    EXPECT_EQ(outcomes[1].best, outcomes[0].best);
    EXPECT_EQ(outcomes[1].statsOn, outcomes[0].statsOn);
}

}  // namespace
}  // namespace game_test
