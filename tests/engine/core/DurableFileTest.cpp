#include "engine/core/DurableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/engine/DataDirFiles.h"

namespace engine_test {
namespace {

using engine::DurableFile;
namespace fs = std::filesystem;

constexpr const char* kName = "file.txt";

class DurableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("trucks-durable-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        fs::remove(Outside());
    }
    fs::path File() const { return dir_ / kName; }
    fs::path Outside() const { return dir_.string() + "-outside"; }
    bool Write(const std::string& text) {
        error_.clear();
        return DurableFile::Write(dir_, kName, text, error_);
    }

    fs::path dir_;
    std::string error_;
};

// A link at the name is replaced, never followed: its target keeps what it held, and a link to nothing makes no
// file outside. A directory there is someone else's: the write fails and leaves it.
TEST_F(DurableFileTest, NothingPlantedAtTheNameIsWrittenThrough) {
    for (const PlantedCase& c : kPlantedCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(File());
        Plant(c.what, File(), Outside());
        const bool written = Write("new");
        if (c.what == Planted::Directory) {
            EXPECT_FALSE(written);
            EXPECT_NE(error_.find(File().string()), std::string::npos) << error_;
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(File())));
        } else {
            ASSERT_TRUE(written) << error_;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
            EXPECT_EQ(ReadBytes(File()), "new");
        }
        if (c.what == Planted::Link) {
            EXPECT_EQ(ReadBytes(Outside()), "not the game's");
        }
        if (c.what == Planted::DanglingLink) {
            EXPECT_FALSE(fs::exists(Outside()));
        }
        EXPECT_EQ(FilesIn(dir_), std::vector<fs::path>{kName}) << "no temporary file left";
    }
}

// The temporary file is created afresh: what stands at the names a write could use is never written through,
// and what a killed write left is cleared.
TEST_F(DurableFileTest, NothingPlantedAtATemporaryNameIsWrittenThrough) {
    Plant(Planted::Link, dir_ / ".file.txt.tmp", Outside());
    Plant(Planted::Directory, dir_ / ".file.txt.tmq", Outside());
    Plant(Planted::DanglingLink, dir_ / "file.txt.tmp", dir_.string() + "-nowhere");
    WriteBytes(dir_ / ".file.txt.Ab3dE9", "half a write");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Write("take " + std::to_string(i))) << error_;
    EXPECT_EQ(ReadBytes(File()), "take 2");
    EXPECT_EQ(ReadBytes(Outside()), "not the game's");
    EXPECT_FALSE(fs::exists(dir_.string() + "-nowhere"));
    EXPECT_EQ(FilesIn(dir_), (std::vector<fs::path>{".file.txt.tmp", ".file.txt.tmq", kName, "file.txt.tmp"}));
}

// A disk that fills up during the write: the write fails, and the file keeps its last complete contents.
TEST_F(DurableFileTest, AFullDiskFailsTheWriteAndLeavesTheLastCompleteFile) {
    ScopedSmallDisk disk(dir_, 64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a small disk";
    const std::string complete(6000, 'a');
    ASSERT_TRUE(Write(complete)) << error_;
    disk.Fill();
    EXPECT_FALSE(Write(std::string(32 * 1024, 'b')));
    EXPECT_NE(error_.find("No space left"), std::string::npos) << error_;
    EXPECT_EQ(ReadBytes(File()), complete);
    EXPECT_EQ(FilesIn(dir_), (std::vector<fs::path>{kName, "filler"})) << "no temporary file left";
    disk.Empty();
    EXPECT_TRUE(Write("room again")) << error_;
    EXPECT_EQ(ReadBytes(File()), "room again");
}

// A damaged file kept aside never replaces one kept before it.
TEST_F(DurableFileTest, FilesKeptAsideNeverReplaceEachOther) {
    std::string error;
    for (const char* bytes : {"first", "second", "third"}) {
        WriteBytes(File(), bytes);
        ASSERT_TRUE(DurableFile::MoveAside(File(), error)) << error;
    }
    ASSERT_TRUE(DurableFile::KeepCopy(File(), "fourth", error)) << error;
    std::vector<std::string> kept;
    for (const auto& name : FilesIn(dir_)) {
        EXPECT_TRUE(name.string().starts_with("file.txt.damaged-")) << name;
        kept.push_back(ReadBytes(dir_ / name));
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "fourth", "second", "third"}));
}

}  // namespace
}  // namespace engine_test
