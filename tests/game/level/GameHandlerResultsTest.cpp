/*
 * Ends runs with chosen times, fuel and coins and checks what the finish menu shows, what is
 * stored and which services are called. EndRun starts a run, writes those values into the handler
 * and calls DoGameOverThings, so no driving takes place. Results land in the static Globals and in
 * the save data; where a test loads again before checking, it reads what was really stored. Both
 * outlive a single run, so tests that end several build on the earlier results unless they reset
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/menus/audio/AudioManager.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"
#include "game/services/PopupAdManager.h"
#include "tests/game/level/LevelSceneFixture.h"
#include "tests/support/engine/PlatformStandIns.h"

namespace game_test {
namespace {

class GameHandlerResultsTest : public LevelSceneFixture {
protected:
    // Ends a run of level `index` (records past the fixture's three copy the first) as if it took `seconds`.
    void EndRun(float seconds, int fuel = 40, int coins = 0, int index = 0) {
        // Makes the index valid before the run starts: with three records, index 9 adds seven
        // copies. The cast keeps the comparison signed.
        while (static_cast<int>(Globals::levelToggleTriggers.size()) <= index)
            Globals::levelToggleTriggers.push_back(Globals::levelToggleTriggers[0]);
        // Comes before the values are set, because they have to belong to the run being started
        // and not to the previous one.
        StartRun(index);
        handler->guiTime = seconds;
        handler->fuelLeft = fuel;
        handler->coinsCollected = coins;
        handler->DoGameOverThings();
    }
    // A null reference counts as not shown. The counts below add up these results as 0 or 1.
    static bool Shown(const engine::Ref<GameObject>& object) { return object && object->activeSelf(); }
    int StarsShown() const {
        int shown = 0;
        for (const auto& star : handler->stars) shown += Shown(star);
        return shown;
    }
    int EmptyStarsShown() const {
        int shown = 0;
        for (const auto& star : handler->noStars) shown += Shown(star);
        return shown;
    }
};

// A run and its expected result. The next level's value is given before and after, because the run
// may unlock it but must not lower it.
struct StarCase {
    const char* name;
    float seconds;
    int fuel;
    int nextBefore;  // stars of the next level before the run (−1 locked)
    int stars;
    const char* finishText;
    // Follows whether the next level is unlocked and not whether this run succeeded: a failed run
    // of 75 seconds still has a clickable button when that level was open before.
    bool nextClickable;
    int nextAfter;
};

// Star times 60, 50 and 45 for one, two and three stars; the comparisons are strict.
const StarCase kStarCases[] = {
    {"three stars", 41.3f, 40, -1, 3, "Completed!", true, 0},
    {"three-star time exactly", 45.0f, 40, -1, 2, "Completed!", true, 0},
    {"one star", 59.9f, 40, -1, 1, "Completed!", true, 0},
    {"one-star time exactly", 60.0f, 40, -1, 0, "Failed!", false, -1},
    {"too slow, next unlocked before", 75.0f, 40, 0, 0, "Failed!", true, 0},
    {"next already starred", 41.3f, 40, 2, 3, "Completed!", true, 2},
    {"empty tank", 30.0f, -1, -1, 0, "Failed!", false, -1},
};

TEST_F(GameHandlerResultsTest, StarsUnlockingAndTheNextButtonFollowTheTimeAndTheTank) {
    for (const StarCase& c : kStarCases) {
        SCOPED_TRACE(c.name);
        // Memory and save data are both reset for each case, and the stars are then loaded from
        // the emptied save, so no result carries over.
        ResetProcessState();
        game::SaveManager::ResetGameData();
        game::SaveManager::LoadLevelStars();
        Globals::levelToggleTriggers = {{1, 0, 0, 60.0f, 50.0f, 45.0f}};
        Globals::timeTo1Stars = 60.0f;
        Globals::timeTo2Stars = 50.0f;
        Globals::timeTo3Stars = 45.0f;
        // Set after loading, which would overwrite it. -1 becomes 0 when the run wins a star,
        // while 2 stays 2.
        Globals::levelStars[1] = c.nextBefore;
        EndRun(c.seconds, c.fuel);
        EXPECT_EQ(handler->starsWon, c.stars);
        EXPECT_EQ(TextOf(handler->finishTypeText), c.finishText);
        EXPECT_EQ(handler->nextButton->interactable(), c.nextClickable);
        EXPECT_EQ(Globals::levelStars[1], c.nextAfter);
        EXPECT_EQ(Globals::levelStars[0], c.stars);
        EXPECT_EQ(StarsShown(), c.stars);
        // Three places in all: each one shows either a won star or an empty one.
        EXPECT_EQ(EmptyStarsShown(), 3 - c.stars);
        // 100 for each star, so three stars give 300 and a failed run gives nothing.
        EXPECT_EQ(handler->starBonus, 100 * c.stars);
        // What was stored reads back.
        game::SaveManager::LoadLevelStars();
        EXPECT_EQ(Globals::levelStars[1], c.nextAfter);
    }
}

TEST_F(GameHandlerResultsTest, AFastFinishPaysItsStarsAndKeepsItsTime) {
    Globals::totalCoins = 500;
    EndRun(41.3f, 40, 75);
    EXPECT_EQ(TextOf(handler->bestTimeText), "Best: 41.30");
    EXPECT_EQ(TextOf(handler->currentTimeText), "Time: 41.30");
    // The balance gains the 75 coins collected and 300 for three stars: 500 + 75 + 300 = 875.
    EXPECT_EQ(Globals::totalCoins, 500 + 75 + 300);
    // Loading overwrites the values in memory, so the checks after it are on what was saved.
    game::SaveManager::LoadCoins();
    game::SaveManager::LoadLevelStars();
    EXPECT_EQ(Globals::totalCoins, 875);
    EXPECT_FLOAT_EQ(Globals::levelBestTimes[0], 41.3f);
    // The lifetime count takes the collected coins alone; the star bonus goes to the balance only.
    EXPECT_EQ(game::SaveManager::LoadCoinsCollected(), 75);
}

TEST_F(GameHandlerResultsTest, TheBestTimeIsKeptWhateverTheStarsAndNeverByAnEmptyTank) {
    Globals::levelBestTimes[0] = 70.0f;
    // 65 seconds miss the one-star time of 60 but beat the 70 set above, so the best time improves
    // without a star.
    EndRun(65.0f);  // no star, but faster than before
    EXPECT_EQ(handler->starsWon, 0);
    EXPECT_FLOAT_EQ(Globals::levelBestTimes[0], 65.0f);

    // 20 seconds would be a new best, but the tank is empty, so the time is neither shown nor
    // kept. The 50 coins still join the lifetime count.
    EndRun(20.0f, -1, 50);
    EXPECT_EQ(TextOf(handler->currentTimeText), "Time: ----");
    EXPECT_EQ(TextOf(handler->bestTimeText), "Best: 65.00");
    game::SaveManager::LoadLevelStars();
    EXPECT_FLOAT_EQ(Globals::levelBestTimes[0], 65.0f);
    EXPECT_EQ(game::SaveManager::LoadCoinsCollected(), 50);
}

// The stored "no time" of a level never finished reads as the level tiles read it.
TEST_F(GameHandlerResultsTest, ALevelNeverFinishedShowsNoBestTime) {
    // A stored time of 9999 or more stands for no time and must be shown as dashes, not as a
    // number.
    ASSERT_GE(Globals::levelBestTimes[1], 9999.0f);
    EndRun(20.0f, -1, 0, 1);
    EXPECT_EQ(TextOf(handler->bestTimeText), "Best: ----");
    EXPECT_EQ(TextOf(handler->currentTimeText), "Time: ----");
}

TEST_F(GameHandlerResultsTest, TheRunEndsOnlyOnce) {
    Globals::totalCoins = 100;
    EndRun(41.3f, 40, 25);
    const int balance = Globals::totalCoins;
    // A time of 0 would beat 41.3, so a second pass through the results would show up in the best
    // time as well as in the coins and the ad counter.
    handler->guiTime = 0.0f;
    handler->DoGameOverThings();
    EXPECT_EQ(Globals::totalCoins, balance);
    EXPECT_EQ(Globals::inGameAdCounter, 1);
    EXPECT_EQ(game::SaveManager::LoadCoinsCollected(), 25);
    EXPECT_FLOAT_EQ(Globals::levelBestTimes[0], 41.3f);
}

TEST_F(GameHandlerResultsTest, EveryThirdRunEndAsksForThePopUpAd) {
    // Static, so it is zeroed here to count the requests of this test alone.
    game::PopupAdManager::adCounter = 0;
    std::vector<int> counters;
    for (int run = 0; run < 4; ++run) {
        EndRun(50.0f);
        counters.push_back(Globals::inGameAdCounter);
    }
    // The counter goes 1, 2 and back to 0 at the third end, which is when the ad is asked for. The
    // fourth run begins a new round, so there is one request in all.
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(game::PopupAdManager::adCounter, 1);
}

TEST_F(GameHandlerResultsTest, TheLastLevelUnlocksNothingFurther) {
    // The highest level index. With no level after it, the button stays off even with three stars.
    EndRun(41.3f, 40, 0, Globals::kLevelCount - 1);
    EXPECT_EQ(handler->starsWon, 3);
    EXPECT_FALSE(handler->nextButton->interactable());
    EXPECT_EQ(TextOf(handler->finishTypeText), "Completed!");
}

TEST_F(GameHandlerResultsTest, AchievementsGoByLifetimeCoinsLevelAndStars) {
    // Signed in, with a frame stepped, before any run ends, so the scores and achievements below
    // have a player to go to.
    engine::Platform::gameServices().Authenticate();
    runtime.Step();
    auto& services = engine_test::PlatformStandIns::gameServices();
    // 9990 and the 25 of this run make 10015, which is the score sent. The total passes 10000 here
    // but was already beyond 5000, so just the 10000 achievement is granted.
    game::SaveManager::AddAndSaveCoinsCollected(9990);
    EndRun(41.3f, 40, 25, 4);
    EXPECT_EQ(services.bestScore(Globals::leaderBoardID_Android), 10015);
    EXPECT_TRUE(services.IsUnlocked(GameHandler::kCoins10000Achievement));
    EXPECT_FALSE(services.IsUnlocked(GameHandler::kCoins5000Achievement));
    EXPECT_TRUE(services.IsUnlocked(GameHandler::kLevel5Achievement));
    EXPECT_FALSE(services.IsUnlocked(GameHandler::kLevel10Achievement));
    EXPECT_TRUE(services.IsUnlocked(GameHandler::kThreeStarAchievement));

    // Achievements name levels from one while indices start at zero: index 4 is level 5 and index
    // 9 is level 10. 55 seconds are enough to complete a level.
    EndRun(55.0f, 40, 0, 9);
    EXPECT_TRUE(services.IsUnlocked(GameHandler::kLevel10Achievement));
    EXPECT_FALSE(services.IsUnlocked(GameHandler::kLevel20Achievement));
    EndRun(55.0f, 40, 0, Globals::kLevelCount - 1);
    EXPECT_TRUE(services.IsUnlocked(GameHandler::kLevel20Achievement));
}

TEST_F(GameHandlerResultsTest, EachLifetimeCoinAchievementIsGrantedExactlyAtItsThreshold) {
    engine::Platform::gameServices().Authenticate();
    runtime.Step();
    auto& services = engine_test::PlatformStandIns::gameServices();
    struct Case {
        int lifetime;
        const char* granted;  // the tier this run's total reaches first, or none
    };
    const Case cases[] = {
        {4999, nullptr},  {5000, GameHandler::kCoins5000Achievement},
        {9999, nullptr},  {10000, GameHandler::kCoins10000Achievement},
        {24999, nullptr}, {25000, GameHandler::kCoins25000Achievement},
    };
    const char* tiers[] = {GameHandler::kCoins5000Achievement, GameHandler::kCoins10000Achievement,
                           GameHandler::kCoins25000Achievement};
    // Grows from case to case, because an unlocked achievement stays unlocked.
    std::vector<std::string> granted;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetime);
        // Stores one coin less than the total wanted and lets the run collect the last one. For
        // 5000 the run starts at 4999 and lands exactly on the threshold.
        game::SaveHelper::SaveInt(game::SaveConstants::coinsCollected, c.lifetime - 1);
        EndRun(55.0f, 40, 1);
        ASSERT_EQ(game::SaveManager::LoadCoinsCollected(), c.lifetime);
        if (c.granted) granted.emplace_back(c.granted);
        // Every tier is checked in every case, so one granted too early is noticed as well as one
        // that is missing.
        for (const char* tier : tiers) {
            const bool expected = std::find(granted.begin(), granted.end(), tier) != granted.end();
            EXPECT_EQ(services.IsUnlocked(tier), expected) << tier;
        }
    }
}

TEST_F(GameHandlerResultsTest, AReplayWithFewerStarsKeepsTheBestStarsAlsoAfterARestart) {
    EndRun(41.3f);
    ASSERT_EQ(Globals::levelStars[0], 3);
    // The same level again at 59.9 seconds, just under the one-star time of 60.
    EndRun(59.9f);
    EXPECT_EQ(handler->starsWon, 1);
    EXPECT_EQ(StarsShown(), 1) << "the finish menu shows this run's stars";
    EXPECT_EQ(Globals::levelStars[0], 3);

    // After the restart the state in memory is reset too, so the three stars can come only from
    // the save.
    runtime.Restart();
    ResetProcessState();
    game::SaveManager::LoadLevelStars();
    EXPECT_EQ(Globals::levelStars[0], 3);
}

TEST_F(GameHandlerResultsTest, TheCreditStopsAtTheIntLimitInsteadOfWrapping) {
    // The run is worth 75 + 300 = 375, which is 325 more than fits below the limit. The balance
    // has to stop at INT_MAX, in memory and in the save.
    Globals::totalCoins = INT_MAX - 50;
    EndRun(41.3f, 40, 75);
    EXPECT_EQ(Globals::totalCoins, INT_MAX);
    game::SaveManager::LoadCoins();
    EXPECT_EQ(Globals::totalCoins, INT_MAX);
}

TEST_F(GameHandlerResultsTest, TheFinishMenuCountsTheCoinsThenTheBonusInRealTime) {
    Globals::totalCoins = 1000;
    EndRun(41.3f, 40, 100);
    auto* counter = game::AudioManager::Instance()->coinLoopSource.get();
    std::vector<std::string> coins, bonus;
    std::vector<int> framesPerCoinValue;
    for (int frame = 0; frame < 200; ++frame) {
        runtime.Step();
        const std::string shown = TextOf(handler->coinsCollectedTextValue);
        // A value is recorded when the text changes. Both lists grow together, so an index means
        // the same value in each, and the first frame adds an entry before the counter below uses
        // back().
        if (coins.empty() || coins.back() != shown) {
            coins.push_back(shown);
            framesPerCoinValue.push_back(0);
        }
        ++framesPerCoinValue.back();
        if (bonus.empty() || bonus.back() != TextOf(handler->fuelBonusTextValue))
            bonus.push_back(TextOf(handler->fuelBonusTextValue));
        // Frame 40 lies within the count, when the coin loop has to be audible; it must be silent
        // after the last frame.
        if (frame == 40) {
            EXPECT_TRUE(counter->isPlaying());
        }
    }
    // The first "0" is the one the run started with; the count shows it again.
    std::vector<std::string> expectedCoins;
    for (int n = 0; n <= 100; n += 5) expectedCoins.push_back(std::to_string(n));
    EXPECT_EQ(coins, expectedCoins);
    // The first and last values are left out, as they also stay up before the count begins and
    // after it ends. The others must hold for 0.05 seconds each, with a small allowance for
    // rounding.
    for (std::size_t i = 1; i + 1 < framesPerCoinValue.size(); ++i)
        EXPECT_GE(framesPerCoinValue[i] * kStep, 0.05f - 1e-4f) << coins[i];
    EXPECT_EQ(bonus, (std::vector<std::string>{"0", "100", "200", "300"}));
    // The total of this run, 100 + 300, and not the balance, which had 1000 before.
    EXPECT_EQ(TextOf(handler->totalCoinsTextValue), "400");
    EXPECT_FALSE(counter->isPlaying());
    // Game time is almost stopped, so a count tied to it would hardly advance in 200 frames; the
    // finish menu has to use real time.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0000001f);
}

TEST_F(GameHandlerResultsTest, NextAtTheLastLevelRecordStaysOnTheFinishMenu) {
    // Index 2 is the last of the fixture's three records, so Next finds nothing to load: it logs
    // an error and keeps both the scene and the selected level.
    EndRun(41.3f, 40, 0, 2);
    handler->nextPressed();
    runtime.Step();
    EXPECT_TRUE(runtime.logs().Contains("there is no level record after level index 2", engine::LogLevel::Error));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kScene);
    EXPECT_EQ(Globals::selectedLevelIndex, 2);
}

}  // namespace
}  // namespace game_test
