/*
 * Checks signing in, reporting scores and achievements, the pages that show them, and above all
 * the file that keeps them. Reports count only while signed in, and sign-in is answered a step
 * after Authenticate, so most tests begin with SignIn. Callbacks also wait for a step, but the
 * storing itself does not. Tests prove that something was saved by calling runtime.Restart(),
 * after which the values can only come from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SaveFailures.h"
#include "tests/engine/platform/PlatformFixture.h"
#include "tests/support/engine/DataDirFiles.h"

namespace engine_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;
namespace fs = std::filesystem;

class GameServicesTest : public PlatformFixture {
protected:
    // A failed ASSERT in here leaves only this helper; the test that called it is marked as failed
    // but carries on.
    void SignIn() {
        Platform::gameServices().Authenticate();
        runtime.Step();
        ASSERT_TRUE(Platform::gameServices().IsAuthenticated());
    }
};

TEST_F(GameServicesTest, SignInAnswersInALaterFrameWithItsEvent) {
    for (const bool succeeds : {true, false}) {
        // Each round has to start signed out, or the success of the first would hide the refusal
        // of the second.
        PlatformStandIns::gameServices().SignOut();
        PlatformStandIns::gameServices().settings.signInSucceeds = succeeds;
        auto& services = Platform::gameServices();
        std::vector<std::string> events;
        services.authenticationSucceeded.Subscribe(
            nullptr, "ok", [&](const std::string& who) { events.push_back("succeeded " + who); });
        services.authenticationFailed.Subscribe(nullptr, "no", [&](const std::string&) { events.push_back("failed"); });
        Calls calls;
        std::vector<bool> answers;
        calls.calling = true;
        services.Authenticate([&](bool ok) {
            calls.Hit();
            answers.push_back(ok);
        });
        calls.calling = false;
        EXPECT_TRUE(answers.empty());
        EXPECT_FALSE(services.IsAuthenticated());
        runtime.Step();
        EXPECT_EQ(answers, std::vector<bool>{succeeds});
        EXPECT_FALSE(calls.insideCall);
        EXPECT_EQ(services.IsAuthenticated(), succeeds);
        EXPECT_EQ(events, std::vector<std::string>{succeeds ? "succeeded Player" : "failed"});
        // The handlers refer to events, which ends with this round, while the services live on
        // into the next.
        services.authenticationSucceeded.Clear();
        services.authenticationFailed.Clear();
    }
}

TEST_F(GameServicesTest, SignedOutReportsFailAndKeepNothing) {
    auto& services = Platform::gameServices();
    std::vector<bool> answers;
    services.ReportScore(500, "board", [&](bool ok) { answers.push_back(ok); });
    services.UnlockAchievement("coins5000", [&](bool ok) { answers.push_back(ok); });
    // Capturing starts after the two reports, so the two warnings come from the two Show calls.
    LogCapture logs;
    services.ShowLeaderboardUI("board");
    services.ShowAchievementsUI();
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);
    runtime.Step();
    // Refused reports are still answered, with false and a step later, so a caller waiting for its
    // callback is not left hanging.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(PlatformStandIns::gameServices().bestScore("board"));
    EXPECT_FALSE(PlatformStandIns::gameServices().IsUnlocked("coins5000"));
    EXPECT_TRUE(PlatformStandIns::gameServices().shownScreens().empty());
    EXPECT_FALSE(std::filesystem::exists(PlatformStandIns::gameServices().filePath()));
}

TEST_F(GameServicesTest, BestScoresAndAchievementsSurviveARestart) {
    SignIn();
    auto& services = Platform::gameServices();
    std::vector<bool> answers;
    // The lower 50 after 300 is answered with true like the others, yet the best stays 300:
    // success means the report was accepted, not that it set a record.
    for (const long long score : {100LL, 300LL, 50LL})
        services.ReportScore(score, "board", [&](bool ok) { answers.push_back(ok); });
    services.ReportProgress("level10", 40.0);
    services.ReportProgress("level10", 20.0);
    services.UnlockAchievement("three_stars");
    services.ShowLeaderboardUI("board");
    services.ShowAchievementsUI();
    runtime.Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(PlatformStandIns::gameServices().shownScreens(),
              (std::vector<std::string>{"leaderboard:board", "achievements"}));

    const auto file = PlatformStandIns::gameServices().filePath();
    EXPECT_EQ(file, runtime.prefsDir() / "services.json");
    // From here on the values must have been read back from the file.
    runtime.Restart();
    auto& after = PlatformStandIns::gameServices();
    EXPECT_FALSE(after.IsAuthenticated()) << "a new run signs in again";
    EXPECT_EQ(after.bestScore("board"), 300);
    EXPECT_DOUBLE_EQ(after.progress("level10"), 40.0) << "progress never goes back";
    EXPECT_TRUE(after.IsUnlocked("three_stars"));
    EXPECT_FALSE(after.IsUnlocked("level10"));
}

// The leaderboard and the achievements show as the services' own page over the game, which closes by itself
// headless (the window keeps it until the player closes it).
TEST_F(GameServicesTest, TheLeaderboardAndTheAchievementsShowTheirPage) {
    auto& services = Platform::gameServices();
    engine::ServicesScreen& screen = Platform::servicesScreen();
    services.ShowLeaderboardUI("board");
    EXPECT_FALSE(screen.showing()) << "signed out: the sign-in comes first";
    SignIn();
    services.ShowAchievementsUI();
    ASSERT_TRUE(screen.showing());
    EXPECT_EQ(screen.current()->title, "Achievements");
    EXPECT_EQ(screen.current()->lines, std::vector<std::string>{"No achievements yet"});
    services.ReportScore(300, "board");
    services.ReportScore(70, "other");
    services.ReportProgress("level10", 40.0);
    services.UnlockAchievement("three_stars");
    // The new page takes the place of the achievements page, which is still up, without a close in
    // between. Naming a board limits the page to it, so "other" is left out; the call without a
    // name below lists both.
    services.ShowLeaderboardUI("board");
    EXPECT_EQ(screen.current()->title, "Leaderboard");
    EXPECT_EQ(screen.current()->lines, std::vector<std::string>{"board:  Player  300"});
    services.ShowLeaderboardUI();
    EXPECT_EQ(screen.current()->lines, (std::vector<std::string>{"board:  Player  300", "other:  Player  70"}));
    services.ShowAchievementsUI();
    // Partial progress is shown as a percentage, an unlocked achievement by the word instead.
    EXPECT_EQ(screen.current()->lines, (std::vector<std::string>{"level10:  40 %", "three_stars:  unlocked"}));
    runtime.Step(3);
    EXPECT_FALSE(screen.showing());
}

TEST_F(GameServicesTest, ADamagedFileIsMovedAsideAndTheServicesStartEmpty) {
    const auto file = PlatformStandIns::gameServices().filePath();
    // Nothing has been saved yet, so the directory may not exist and the stream below would fail
    // to open the file.
    std::filesystem::create_directories(file.parent_path());
    // Damaged twice over: the closing braces are missing and the score is text instead of a
    // number.
    const std::string damaged = "{\"scores\": {\"board\": \"lots\"";
    std::ofstream(file) << damaged;
    LogCapture logs;
    // This first question makes the services read the file, so the damage is put in place and the
    // log capture started before it.
    EXPECT_FALSE(PlatformStandIns::gameServices().bestScore("board"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    const auto files = FilesIn(file.parent_path());
    // A single file means the old name is free again, and its bytes are kept unchanged under the
    // new one.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].string().starts_with("services.json.damaged-")) << files[0];
    EXPECT_EQ(ReadBytes(file.parent_path() / files[0]), damaged);

    // The services must still be able to save after the damage, not just start empty.
    SignIn();
    Platform::gameServices().ReportScore(7, "board");
    runtime.Restart();
    EXPECT_EQ(PlatformStandIns::gameServices().bestScore("board"), 7);
}

// What stands at the file's name, or at the name its writes once went through, is never written through: a best
// score never lands in a link's target or outside the data directory, and a directory in the way costs nothing.
TEST_F(GameServicesTest, NothingPlantedAtTheFileOrATemporaryNameIsWrittenThrough) {
    const fs::path dir = runtime.prefsDir();
    const fs::path outside = dir.string() + "-outside";
    for (const char* name : {"services.json", "services.json.tmp"}) {
        for (const PlantedCase& c : kPlantedCases) {
            SCOPED_TRACE(std::string(name) + ": " + c.name);
            // Without a restart the services would still hold the 200 of the case before, and the
            // last check would pass even if nothing had been stored.
            runtime.Restart();
            // The previous case may have left a directory under the name, so a plain remove would
            // not be enough.
            for (const auto& file : FilesIn(dir)) fs::remove_all(dir / file);
            // Planted before SignIn and the report, so the services meet it both when they read
            // and when they write.
            Plant(c.what, dir / name, outside);
            SignIn();
            LogCapture logs;
            Platform::gameServices().ReportScore(200, "board");
            EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
            if (c.what == Planted::Link) {
                // The link's target must keep the text it was planted with.
                EXPECT_EQ(ReadBytes(outside), "not the game's");
            }
            if (c.what == Planted::DanglingLink) {
                // Writing through a link whose target does not exist would create that target, so
                // the file must still be absent.
                EXPECT_FALSE(fs::exists(outside));
            }
            runtime.Restart();
            EXPECT_EQ(PlatformStandIns::gameServices().bestScore("board"), 200);
        }
    }
    fs::remove(outside);
}

// A full disk: the new best is reported as not saved, and the file keeps the last best that was.
TEST_F(GameServicesTest, AFullDiskKeepsTheLastSavedScoresWhole) {
    ScopedSmallDisk disk(runtime.prefsDir(), 64 * 1024);
    // Mounting needs rights that an ordinary process may lack, so the test is skipped there
    // instead of failing.
    if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a small disk";
    SignIn();
    auto& services = Platform::gameServices();
    services.ReportScore(100, "board");
    const auto file = PlatformStandIns::gameServices().filePath();
    const std::string saved = ReadBytes(file);
    disk.Fill();
    LogCapture logs;
    // Taken as a starting point, because the count may already be above zero; only the rise is
    // checked.
    const int failures = engine::SaveFailures::count();
    std::vector<bool> answers;
    // Each name is new, so what has to be stored grows with every report and cannot fit into the
    // room of the old file.
    for (int i = 0; i < 200; ++i)
        services.ReportProgress("long-achievement-name-" + std::to_string(i), 50.0,
                                [&](bool ok) { answers.push_back(ok); });
    runtime.Step();
    // Only the last answer is checked, because the first few reports might still have found room.
    EXPECT_EQ(answers.back(), false) << "a report that could not be stored is not a success";
    EXPECT_GE(logs.Count(LogLevel::Error), 1u);
    EXPECT_GT(engine::SaveFailures::count(), failures);
    // Byte for byte the same: a failed save must not leave a shortened or half-written file.
    EXPECT_EQ(ReadBytes(file), saved);
    disk.Empty();
    // The 50 does not beat the stored 100, but the report still triggers a save, which writes out
    // the progress held in memory since the disk was full. The checks after the restart look for
    // both: the best of 100 and the last of the 200 achievements.
    services.ReportScore(50, "board", [&](bool ok) { answers.push_back(ok); });
    runtime.Step();
    EXPECT_EQ(answers.back(), true) << "the next report stores what the failed ones could not";
    runtime.Restart();
    EXPECT_EQ(PlatformStandIns::gameServices().bestScore("board"), 100);
    EXPECT_EQ(PlatformStandIns::gameServices().progress("long-achievement-name-199"), 50.0);
}

// Two games on one data directory, each raising its own boards' bests round after round: every board keeps
// the best of its last round, whichever game wrote last.
TEST_F(GameServicesTest, TwoGamesOnOneDirectoryLoseNoScores) {
    constexpr int kRounds = 20, kBoards = 20;
    SignIn();
    // board('a', 3) gives "a-board-3". The games share no board, so a lost score can only mean
    // that one game overwrote what the other had saved.
    const auto board = [](char game, int i) { return std::string(1, game) + "-board-" + std::to_string(i); };
    std::vector<pid_t> games;
    for (const char game : {'a', 'b'}) {
        // Both children inherit the sign-in made above, so they can report at once.
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child takes no steps and leaves through _exit, which runs no destructors, so
            // each report must have reached the file before it returns. Leaving any other way
            // would let the child run on through the rest of the tests as a second copy.
            for (int round = 1; round <= kRounds; ++round)
                for (int i = 0; i < kBoards; ++i) Platform::gameServices().ReportScore(round * 10, board(game, i));
            ::_exit(0);
        }
        games.push_back(pid);
    }
    // Both games have to be finished before the file is read, or a board might still be short of
    // its last round.
    for (const pid_t pid : games) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The exit status means something only if the child ended by itself, so that is asked
        // first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // This process reported nothing itself, so the restart makes it read what the two games left:
    // 20 rounds of 10 make 200 on each of the 40 boards.
    runtime.Restart();
    for (const char game : {'a', 'b'})
        for (int i = 0; i < kBoards; ++i)
            EXPECT_EQ(PlatformStandIns::gameServices().bestScore(board(game, i)), kRounds * 10) << board(game, i);
}

}  // namespace
}  // namespace engine_test
