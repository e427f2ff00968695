/*
 * Opens real log files in a folder of its own for each test and reads them back once they are
 * closed. While the object returned by LogFile::Open lives, lines sent to Log also land in its
 * file; destroying it ends that, so the tests keep it in an inner block and read afterwards. A
 * failed Open returns null and puts the reason in its error argument.
 */
#include "engine/core/LogFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"

// The run's log file: every level in it, made fresh whatever was planted at its name, cut at its cap; and the
// terminal's own lowest level.

namespace engine_test {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogFile;
using engine::LogLevel;

constexpr const char* kName = "game.log";

// Reads the bytes unchanged, without newline translation. A missing file gives an empty string,
// the same as an empty one.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests that run at the same time out of each other's
        // folder; a leftover under the same name is cleared first.
        dir_ = fs::temp_directory_path() / ("trucks-logfile-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The terminal level is shared by the whole process, so it is put back for the tests that
        // follow.
        Log::SetTerminalLevel(LogLevel::Info);
        fs::remove_all(dir_);
    }
    // Only the file itself is left in the folder, no temporary name beside it.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(LogFileTest, HoldsEveryLevelAndReplacesTheLastRunsFileOrALinkWithoutFollowingIt) {
    struct Case {
        const char* name;
        // Puts something at the log's path before it is opened; target is the file a planted link
        // points to.
        std::function<void(const fs::path& at, const fs::path& target)> plant;
    };
    const std::vector<Case> cases = {
        {"nothing there", [](const fs::path&, const fs::path&) {}},
        {"the last run's file", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "old run\n"; }},
        {"a link to a file elsewhere",
         [](const fs::path& at, const fs::path& target) {
             std::ofstream(target) << "theirs";
             fs::create_symlink(target, at);
         }},
        {"a dangling link", [](const fs::path& at, const fs::path& target) { fs::create_symlink(target, at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path logs = dir_ / "data";
        const fs::path target = dir_ / "target.txt";
        fs::create_directories(logs);
        c.plant(logs / kName, target);
        // Taken before Open, since two cases start without a target and must end without one.
        const bool targetExisted = fs::exists(target);
        {
            std::string error;
            const auto file = LogFile::Open(logs, kName, error);
            ASSERT_NE(file, nullptr) << error;
            Log::Info("an info");
            Log::Warning("a warning");
            Log::Error("an error");
        }
        Log::Info("after the file closed");
        // Asks about the path itself and not what it leads to, so a link left in place would fail
        // here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(logs / kName)));
        EXPECT_EQ(Read(logs / kName), "[info] an info\n[warning] a warning\n[error] an error\n");
        EXPECT_EQ(fs::exists(target), targetExisted) << "nothing made at the link's target";
        if (targetExisted) {
            EXPECT_EQ(Read(target), "theirs");
        }
        // Each case needs an empty start. Removing the folder deletes a link but not what it
        // points to, hence the separate removal of the target.
        fs::remove_all(logs);
        fs::remove(target);
    }
}

TEST_F(LogFileTest, ADirectoryAtItsNameIsNoLogAndLeavesNothingBehind) {
    // The folder has contents, so the test also shows that a failed Open does not delete what
    // stood there.
    fs::create_directories(dir_ / kName / "inside");
    std::string error;
    EXPECT_EQ(LogFile::Open(dir_, kName, error), nullptr);
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(Names(), std::vector<std::string>{kName});
    EXPECT_TRUE(fs::is_directory(dir_ / kName / "inside"));
}

TEST_F(LogFileTest, PastItsCapKeepsOnlyWarningsAndErrorsForAWhileAndNotesEachCut) {
    constexpr std::size_t kCap = 400;
    std::string error;
    {
        // The folder "made" does not exist yet, so Open has to create it.
        const auto file = LogFile::Open(dir_ / "made", kName, error, kCap);
        ASSERT_NE(file, nullptr) << error;
        for (int i = 0; i < 40; ++i) Log::Info("line " + std::to_string(i));
        Log::Error("what went wrong");
        Log::Info("line after the cut");
        // At 20 bytes each, these use up the reserve that is kept for warnings and errors, so the
        // last one is dropped.
        for (int i = 0; i < 10; ++i) Log::Warning("warning " + std::to_string(i));
    }
    const std::string text = Read(dir_ / "made" / kName);
    const std::string infoCut = "[warning] The log reached its cap of 400 bytes; only warnings and errors follow\n";
    const std::string end = "[warning] The log reached its cap of 400 bytes and its reserve; nothing more follows\n";
    EXPECT_EQ(text.find("[info] line 0\n"), 0u);
    const std::size_t cut = text.find(infoCut);
    ASSERT_NE(cut, std::string::npos) << text;
    // The note may begin no later than the cap, and no info line may come after it, even though
    // one was logged later.
    EXPECT_LE(cut, kCap);
    EXPECT_EQ(text.find("[info]", cut), std::string::npos) << text;
    EXPECT_NE(text.find("[error] what went wrong\n", cut), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] warning 0\n", cut), std::string::npos) << text;
    EXPECT_EQ(text.find("warning 9"), std::string::npos) << text;
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    // The two notes do not count against the limits; everything else has to fit into the cap plus
    // the reserve, which is the cap divided by kReserveShare.
    EXPECT_LE(text.size() - infoCut.size() - end.size(), kCap + kCap / LogFile::kReserveShare);
}

TEST_F(LogFileTest, TheTerminalShowsLinesFromItsLowestLevelUp) {
    // The level set is itself still shown; only lines below it are dropped.
    Log::SetTerminalLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    Log::Info("quiet");
    Log::Warning("loud");
    Log::Error("louder");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] loud\n[error] louder\n");
    Log::SetTerminalLevel(LogLevel::Info);
    ::testing::internal::CaptureStderr();
    Log::Info("heard");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] heard\n");
}

}  // namespace
}  // namespace engine_test
