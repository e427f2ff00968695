#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/platform/PlatformFixture.h"
#include "tests/support/engine/DataDirFiles.h"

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

TEST_F(GameServicesTest, ADamagedFileIsMovedAsideAndTheServicesStartEmpty) {
    const auto file = PlatformStandIns::gameServices().filePath();
    std::filesystem::create_directories(file.parent_path());
    const std::string damaged = "{\"scores\": {\"board\": \"lots\"";
    std::ofstream(file) << damaged;
    LogCapture logs;
    EXPECT_FALSE(PlatformStandIns::gameServices().bestScore("board"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
    const auto files = FilesIn(file.parent_path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].string().starts_with("services.json.damaged-")) << files[0];
    EXPECT_EQ(ReadBytes(file.parent_path() / files[0]), damaged);

    SignIn();
    Platform::gameServices().ReportScore(7, "board");
    runtime.Restart();
    EXPECT_EQ(PlatformStandIns::gameServices().bestScore("board"), 7);
}

}  // namespace
}  // namespace engine_test
