/*
 * Runs the built game as a child process through the shell and judges it by its exit status, its
 * output and its log. Each test gets its own directory: SetUp makes it, Run points the game's data
 * directory into it and catches both output streams there, and TearDown deletes it. The output
 * files are overwritten by the next Run, whereas the data directory stays, which lets one test
 * start the game twice over the same log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The game program itself, where only the whole program shows the behaviour: what reaches the terminal, the log
// file in the data directory, and the exit status of a click on no widget.

namespace game_test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that can't be opened reads as empty, just like one with nothing in it.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Counts newline characters, so a last line without one is left out: 'a\nb' gives 1.
int LineCount(const std::string& text) {
    int lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines;
}

class GameProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep runs side by side apart; anything left under the same name
        // is removed first.
        dir_ = fs::temp_directory_path() / ("trucks-program-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The game with `args` and the test's data directory, without a display.
    Outcome Run(const Args& args) {
        std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(TRUCKS_GAME) + " --data-dir " + Quoted(data().string());
        for (const std::string& arg : args) command += " " + Quoted(arg);
        command += " >" + Quoted((dir_ / "out").string()) + " 2>" + Quoted((dir_ / "err").string());
        const int raw = std::system(command.c_str());
        Outcome outcome;
        // The exit code must be unpacked from the wait status that system() returns; -1 marks a
        // shell that did not exit normally.
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = Read(dir_ / "out");
        outcome.err = Read(dir_ / "err");
        return outcome;
    }
    fs::path data() const { return dir_ / "data"; }
    fs::path log() const { return data() / "trucks.log"; }

    fs::path dir_;
};

TEST_F(GameProgramTest, ATrackFillsTheLogFileWhileTheTerminalShowsOnlyWarningsAndErrors) {
    // A link planted at the log's name is replaced, not written through.
    const fs::path outside = dir_ / "outside.txt";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the game starts.
    std::ofstream(outside) << "kept";
    fs::create_symlink(outside, log());

    const Outcome quiet = Run({"--headless", "--seconds", "4", "--scene", "track1"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
    EXPECT_EQ(Read(outside), "kept");
    // symlink_status looks at the link itself; plain status would follow it and find a regular
    // file even if the link were still there.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(log())));
    const std::string first = Read(log());
    EXPECT_NE(first.find("[info] Loaded scene 'track1'"), std::string::npos);
    EXPECT_NE(first.find("[info] this.guiTime ====="), std::string::npos);
    EXPECT_NE(first.find("[info] startTime ====="), std::string::npos);

    // The next start replaces the file; --verbose shows every line in the terminal too.
    const Outcome verbose = Run({"--headless", "--seconds", "1", "--verbose"});
    EXPECT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("[info] Loaded scene 'startup'"), std::string::npos) << verbose.err;
    const std::string second = Read(log());
    EXPECT_EQ(second.find("track1"), std::string::npos);
    EXPECT_NE(second.find("[info] Loaded scene 'startup'"), std::string::npos);
}

TEST_F(GameProgramTest, AnOptionTheGameCantUseEndsItWithOneLineAndStatusTwo) {
    struct Case {
        const char* name;
        Args args;
        std::string says;
    };
    // The last two rows leave out --headless, yet expect the refusal and nothing about the missing
    // display.
    const std::vector<Case> cases = {
        {"a click on no widget, once its turn has come and gone",
         {"--headless", "--seconds", "15", "--click", "Canvas/Nowhere"},
         "[error] No widget at 'Canvas/Nowhere' to click"},
        {"a click on no widget when the run ends",
         {"--headless", "--seconds", "2", "--click", "Canvas/Nowhere"},
         "[error] No widget at 'Canvas/Nowhere' to click"},
        {"an endless screenshot wait", {"--after", "1e30"}, "trucks: --after takes at most"},
        {"a scene of the other front-end", {"--scene", "GameScene"}, "trucks: --scene 'GameScene' is not a scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err.find(c.says), 0u) << outcome.err;
        EXPECT_EQ(LineCount(outcome.err), 1) << outcome.err;
    }
}

}  // namespace
}  // namespace game_test
