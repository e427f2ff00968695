#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;

class GameServicesTest : public PlatformFixture {
protected:
    void SignIn() {
        Platform::gameServices().Authenticate();
        runtime.Step();
        ASSERT_TRUE(Platform::gameServices().IsAuthenticated());
    }
};

TEST_F(GameServicesTest, SignInAnswersInALaterFrameWithItsEvent) {
    for (const bool succeeds : {true, false}) {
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
        services.authenticationSucceeded.Clear();
        services.authenticationFailed.Clear();
    }
}

TEST_F(GameServicesTest, SignedOutReportsFailAndKeepNothing) {
    auto& services = Platform::gameServices();
    std::vector<bool> answers;
    services.ReportScore(500, "board", [&](bool ok) { answers.push_back(ok); });
    services.UnlockAchievement("coins5000", [&](bool ok) { answers.push_back(ok); });
    LogCapture logs;
    services.ShowLeaderboardUI("board");
    services.ShowAchievementsUI();
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);
    runtime.Step();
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
    services.ShowLeaderboardUI("board");
    EXPECT_EQ(screen.current()->title, "Leaderboard");
    EXPECT_EQ(screen.current()->lines, std::vector<std::string>{"board:  Player  300"});
    services.ShowLeaderboardUI();
    EXPECT_EQ(screen.current()->lines, (std::vector<std::string>{"board:  Player  300", "other:  Player  70"}));
    services.ShowAchievementsUI();
    EXPECT_EQ(screen.current()->lines, (std::vector<std::string>{"level10:  40 %", "three_stars:  unlocked"}));
    runtime.Step(3);
    EXPECT_FALSE(screen.showing());
}

TEST_F(GameServicesTest, ADamagedFileIsMovedAsideAndTheServicesStartEmpty) {
    const auto file = PlatformStandIns::gameServices().filePath();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{\"scores\": {\"board\": \"lots\"";
    LogCapture logs;
    EXPECT_FALSE(PlatformStandIns::gameServices().bestScore("board"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    auto aside = file;
    aside += ".damaged";
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_FALSE(std::filesystem::exists(file));

    SignIn();
    Platform::gameServices().ReportScore(7, "board");
    runtime.Restart();
    EXPECT_EQ(PlatformStandIns::gameServices().bestScore("board"), 7);
}

}  // namespace
}  // namespace engine_test
