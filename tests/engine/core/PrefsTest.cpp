#include "engine/core/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("trucks-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        Prefs::Open(dir_);
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir_);
    }
    // A restart: the next process reads only what reached the disk.
    void Restart() {
        Prefs::Close();
        Prefs::Open(dir_);
    }
    fs::path File() const { return dir_ / Prefs::kFileName; }

    fs::path dir_;
};

TEST_F(PrefsTest, TypedValuesSurviveARestart) {
    Prefs::SetInt("levels", 7);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetFloat("sensitivity", 0.1f);
    Prefs::SetFloat("tiny", -1.17549435e-38f);
    Prefs::SetFloat("whole", 3.0f);
    Prefs::SetString("name", "Gr\xC3\xBC\xC3\x9F \"quoted\"\n\\");
    Prefs::SetString("empty", "");
    ASSERT_TRUE(Prefs::Save());
    Restart();

    EXPECT_EQ(Prefs::GetInt("levels"), 7);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("sensitivity"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("tiny"), -1.17549435e-38f);
    EXPECT_EQ(Prefs::GetFloat("whole"), 3.0f);
    EXPECT_EQ(Prefs::GetString("name"), "Gr\xC3\xBC\xC3\x9F \"quoted\"\n\\");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
}

TEST_F(PrefsTest, NonFiniteFloatsSurviveARestart) {
    Prefs::SetFloat("nan", NAN);
    Prefs::SetFloat("inf", INFINITY);
    Prefs::SetFloat("-inf", -INFINITY);
    ASSERT_TRUE(Prefs::Save());
    Restart();

    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetFloat("inf"), INFINITY);
    EXPECT_EQ(Prefs::GetFloat("-inf"), -INFINITY);
}

TEST_F(PrefsTest, ValuesKeepTheirTypeAndAbsentKeysGiveTheDefault) {
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("string", "7");

    EXPECT_EQ(Prefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
    EXPECT_EQ(Prefs::GetInt("string", -1), -1);
    EXPECT_EQ(Prefs::GetInt("absent", 42), 42);
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_FALSE(Prefs::HasKey("absent"));

    Prefs::SetString("int", "now text");
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
}

TEST_F(PrefsTest, DeletionsSurviveARestart) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::Save();
    Prefs::DeleteKey("a");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, ChangesReachTheDiskOnlyOnSaveAndCloseAndOnlyWhenSomethingChanged) {
    Prefs::SetInt("points", 100);
    EXPECT_FALSE(fs::exists(File())) << "a set alone must not write";
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = ReadBytes(File());

    Prefs::SetInt("points", 200);
    EXPECT_EQ(ReadBytes(File()), saved);
    Prefs::Close();
    EXPECT_NE(ReadBytes(File()), saved) << "Close saves";

    Prefs::Open(dir_);
    EXPECT_EQ(Prefs::GetInt("points"), 200);
    fs::remove(File());
    Prefs::SetInt("points", 200);
    Prefs::DeleteKey("absent");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_FALSE(fs::exists(File())) << "nothing changed, so nothing is written";
    Prefs::SetInt("points", 201);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PrefsTest, OpeningAnotherDirectorySavesThePendingChangesFirst) {
    const fs::path other = dir_ / "other";
    Prefs::SetInt("points", 5);
    Prefs::Open(other);
    EXPECT_FALSE(Prefs::HasKey("points"));
    EXPECT_EQ(Prefs::Directory(), other);
    Prefs::Open(dir_);
    EXPECT_EQ(Prefs::GetInt("points"), 5);
}

TEST_F(PrefsTest, SaveCreatesTheDirectoryAndLeavesNoTemporaryFile) {
    const fs::path nested = dir_ / "a" / "b";
    Prefs::Open(nested);
    EXPECT_FALSE(fs::exists(nested)) << "opening alone creates nothing";
    Prefs::SetString("k", "v");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(FilesIn(nested), std::vector<fs::path>{Prefs::kFileName});
}

TEST_F(PrefsTest, AFailedSaveIsReportedAndKeepsTheChangesForTheNextSave) {
    const fs::path blocked = dir_ / "blocked";
    fs::create_directories(dir_);
    WriteBytes(blocked, "a file where the directory should be");
    Prefs::Open(blocked);
    Prefs::SetInt("points", 9);
    {
        LogCapture log;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    fs::remove(blocked);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(blocked);
    EXPECT_EQ(Prefs::GetInt("points"), 9);
}

TEST_F(PrefsTest, StringsThatAreNotUtf8DoNotBreakTheSave) {
    Prefs::SetString("bad", "a\xFF" "b");
    Prefs::SetInt("points", 3);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetString("bad"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Prefs::GetInt("points"), 3);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string cases[] = {
        "",
        "{\"int\": {\"points\": 5}",
        "[1, 2]",
        "{\"int\": {\"points\": \"5\"}}",
        "{\"int\": {\"points\": 1.5}}",
        "{\"int\": {\"points\": 99999999999}}",
        "{\"float\": {\"speed\": 1e300}}",
        "{\"float\": {\"speed\": \"fast\"}}",
        "{\"string\": {\"name\": 5}}",
        "{\"int\": {\"k\": 1}, \"string\": {\"k\": \"1\"}}",
        "{\"int\": 5}",
        "{\"colour\": {\"k\": 1}}",
        "{\"string\": {\"name\": \"\xFF\"}}",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        Prefs::Close();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        WriteBytes(File(), bytes);

        LogCapture log;
        Prefs::Open(dir_);
        EXPECT_TRUE(log.Contains("damaged", LogLevel::Warning));
        EXPECT_FALSE(Prefs::HasKey("points"));
        EXPECT_FALSE(fs::exists(File()));
        const auto files = FilesIn(dir_);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].string().rfind("prefs.json.damaged-", 0), 0u);
        EXPECT_EQ(ReadBytes(dir_ / files[0]), bytes);

        Prefs::SetInt("points", 1);
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(ReadBytes(dir_ / files[0]), bytes) << "the damaged file is kept";
    }
}

TEST_F(PrefsTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    fs::create_directories(dir_);
    for (const char* bytes : {"first", "second"}) {
        Prefs::Close();
        WriteBytes(File(), bytes);
        LogCapture log;
        Prefs::Open(dir_);
    }
    std::vector<std::string> contents;
    for (const auto& name : FilesIn(dir_)) contents.push_back(ReadBytes(dir_ / name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefsDirectoryTest, DefaultDirectoryFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> own, xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/trucks", "/xdg", "/data/trucks"},
        {std::nullopt, "/xdg", "/xdg/offroad-trucks"},
        {"", "/xdg", "/xdg/offroad-trucks"},
        {std::nullopt, "relative/xdg", "/home/player/.local/share/offroad-trucks"},
        {std::nullopt, std::nullopt, "/home/player/.local/share/offroad-trucks"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv own("TRUCKS_DATA_DIR", c.own);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Prefs::DefaultDirectory(), fs::path(c.expected));
    }
}

}  // namespace
}  // namespace engine
