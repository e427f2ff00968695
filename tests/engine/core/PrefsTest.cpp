/*
 * Checks the process-wide Prefs store against real files: a test changes values in memory, lets
 * Save, Close or Open carry them to disk, and then looks at a reopened store or at the raw bytes.
 * The fixture opens the store on a directory named after the process and the test, and closes it
 * before that directory is deleted. Scoped helpers set up the surroundings of a save, such as a
 * read-only directory, a held lock, competing processes or changed environment variables, and undo
 * this when they go out of scope. Their scopes therefore decide which store calls meet the
 * obstacle and which run after it.
 */
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <optional>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SaveFailures.h"
#include "tests/support/engine/DataDirFiles.h"

namespace engine_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
namespace fs = std::filesystem;

// Makes a directory refuse new names: write permission off, and for root (whom permissions do not stop) the
// immutable attribute, where the file system has it.
class ScopedReadOnlyDirectory {
public:
    // The refusal may not take effect for root, so a test has to ask held() before it relies on
    // it.
    explicit ScopedReadOnlyDirectory(const fs::path& dir) : dir_(dir) {
        if (::geteuid() != 0) {
            fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
            held_ = true;
            return;
        }
        // The attribute is read and changed through this descriptor, so it stays open until the
        // destructor has taken the attribute away again.
        fd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
        // The bit is added to the flags just read, so the directory's other attributes stay as
        // they are. If either ioctl fails, held_ stays false.
        flags |= FS_IMMUTABLE_FL;
        held_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // This has to run before the directory is cleared, because a directory that refuses changes
    // also refuses the removal of its entries.
    ~ScopedReadOnlyDirectory() {
        if (::geteuid() != 0) {
            fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
        } else if (fd_ >= 0) {
            int flags = 0;
            // The flags are read afresh and only the one bit is cleared, and only if the
            // constructor managed to set it.
            if (held_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
            }
            ::close(fd_);
        }
    }
    bool held() const { return held_; }

private:
    fs::path dir_;
    int fd_ = -1;
    bool held_ = false;
};

// The advisory lock another game would hold on the directory while it saves.
class DirectoryLockHolder {
public:
    // flock ties the lock to this one opening of the directory. A lock asked for through another
    // opening conflicts with it even inside the same process, so a test can play the other game
    // without a fork.
    explicit DirectoryLockHolder(const fs::path& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~DirectoryLockHolder() { Release(); }
    void Release() {
        // No other descriptor shares this opening, so closing it drops the lock. The -1 makes a
        // second call do nothing, which the destructor needs after an explicit Release.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Another game process that saves its own counter (and some bulk) over and over until killed.
class SavingProcess {
public:
    SavingProcess(fs::path dir, std::string key) : dir_(std::move(dir)), key_(std::move(key)) { Start(); }
    ~SavingProcess() { Stop(); }
    void Restart() {
        Stop();
        Start();
    }
    // SIGKILL gives the child no chance to finish or clean up a save. Waiting for it afterwards
    // reaps it and makes sure that it writes nothing more once Stop returns.
    void Stop() {
        // The guard matters beyond a repeated Stop: kill with pid -1 would signal every process
        // this one may signal, and with 0 its whole process group.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    // The parent returns with the child's pid. The child never leaves the loop below, so it runs
    // no further test code and no destructors, and ends only by being killed.
    void Start() {
        pid_ = ::fork();
        if (pid_ != 0) return;
        Prefs::Open(dir_);
        // The counter starts at 1 again after each Restart, so a key's value on disk may go down;
        // a check can rely on its being there and positive, not on its growth.
        for (int i = 1;; ++i) {
            Prefs::SetInt(key_, i);
            // The length runs from 1 to 4095, falls to 0 at i = 4096 and climbs again, so
            // successive saves differ in size.
            Prefs::SetString(key_ + "-bulk", std::string(static_cast<std::size_t>(i % 4096), 'x'));
            Prefs::Save();
        }
    }

    fs::path dir_;
    std::string key_;
    pid_t pid_ = -1;
};

// Each test starts with the store open on a directory that does not exist yet; it appears with the
// first save or when the test creates it.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run side by side apart. What an earlier
        // process of the same id may have left is removed before the store opens.
        dir_ = fs::temp_directory_path() / ("trucks-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        Prefs::Open(dir_);
    }
    void TearDown() override {
        // Close saves pending changes and would create the directory anew, so it has to come
        // before the removal.
        Prefs::Close();
        fs::remove_all(dir_);
    }
    // A restart: the next process reads only what reached the disk.
    void Restart() {
        // Close writes pending changes itself, so a test that calls Restart without Save still
        // finds them afterwards.
        Prefs::Close();
        Prefs::Open(dir_);
    }
    fs::path File() const { return dir_ / Prefs::kFileName; }
    // The directory emptied but for a store file of `bytes`, which is not read yet.
    void OnlyAFileOf(const std::string& bytes) {
        // Closing first sends pending changes of an earlier case into the directory that is about
        // to go, not over the file planted below.
        Prefs::Close();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        WriteBytes(File(), bytes);
    }

    fs::path dir_;
};

// The floats are compared exactly, so their text in the file must carry enough digits to give back
// the same value. INT_MIN and INT_MAX are the ends of the range, and the smallest normal float
// checks the exponent.
TEST_F(PrefsTest, TypedValuesSurviveARestart) {
    Prefs::SetInt("levels", 7);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetFloat("sensitivity", 0.1f);
    Prefs::SetFloat("tiny", -1.17549435e-38f);
    Prefs::SetFloat("whole", 3.0f);
    // UTF-8 letters, quotes, a line break and a backslash: the last three cannot stand unescaped
    // in a JSON string.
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
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
}

// JSON has no number for NaN or the infinities, so these need a form of their own in the file. NaN
// is unequal even to itself, hence isnan below.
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

    // Getters do not convert: the int 5 read as a float gives the default -1, and the string "7"
    // read as an int does too.
    EXPECT_EQ(Prefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
    EXPECT_EQ(Prefs::GetInt("string", -1), -1);
    EXPECT_EQ(Prefs::GetInt("absent", 42), 42);
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_FALSE(Prefs::HasKey("absent"));

    // A key holds one value of one type, so setting a string replaces the int and does not stand
    // beside it.
    Prefs::SetString("int", "now text");
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
}

TEST_F(PrefsTest, DeletionsSurviveARestart) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::Save();
    // No Save follows; the Close inside Restart has to write the deletion, as it does for
    // DeleteAll below.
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
    // With the file gone, any write shows as a new file. Setting 200 over 200 and deleting an
    // absent key do not count as changes, so Save succeeds without writing; 201 then does write.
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
    // The store moves to the new directory only after writing the 5 to the old one, and shows none
    // of the old entries there.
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
    // Comparing the whole listing catches a leftover file of any name.
    EXPECT_EQ(FilesIn(nested), std::vector<fs::path>{Prefs::kFileName});
}

TEST_F(PrefsTest, AFailedSaveIsReportedAndKeepsTheChangesForTheNextSave) {
    const fs::path blocked = dir_ / "blocked";
    fs::create_directories(dir_);
    // A regular file at this path makes it impossible to create the directory, for root as well,
    // which permissions would not achieve.
    WriteBytes(blocked, "a file where the directory should be");
    Prefs::Open(blocked);
    Prefs::SetInt("points", 9);
    {
        LogCapture log;
        EXPECT_FALSE(Prefs::Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    fs::remove(blocked);
    // Nothing is set between the two saves, so this one has something to write only because the
    // failed one left the change pending.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(blocked);
    EXPECT_EQ(Prefs::GetInt("points"), 9);
}

TEST_F(PrefsTest, StringsThatAreNotUtf8DoNotBreakTheSave) {
    // The byte FF never occurs in UTF-8. The literal is split because the hex escape would
    // otherwise take the b as another digit.
    Prefs::SetString("bad",
                     "a\xFF"
                     "b");
    Prefs::SetInt("points", 3);
    ASSERT_TRUE(Prefs::Save());
    Restart();
    // The invalid byte comes back as U+FFFD, which is EF BF BD in UTF-8; its neighbours stay as
    // they were.
    EXPECT_EQ(Prefs::GetString("bad"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Prefs::GetInt("points"), 3);
}

TEST_F(PrefsTest, AFileThatDoesNotReadAtAllIsMovedAsideAndTheStoreStartsEmpty) {
    // These are an empty file, an object cut off before its last brace, two valid JSON texts that
    // are not objects, and a string with an invalid byte. The cut-off one contains a readable
    // points entry, which is given up with the rest.
    const std::string cases[] = {
        "", "{\"int\": {\"points\": 5}", "[1, 2]", "5", "{\"string\": {\"name\": \"\xFF\"}}",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        OnlyAFileOf(bytes);

        LogCapture log;
        Prefs::Open(dir_);
        EXPECT_TRUE(log.Contains("damaged", LogLevel::Warning));
        EXPECT_FALSE(Prefs::HasKey("points"));
        EXPECT_FALSE(fs::exists(File()));
        const auto files = FilesIn(dir_);
        ASSERT_EQ(files.size(), 1u);
        // Only the start of the name is compared, since the part after the dash is not fixed. The
        // bytes must be those planted, so the file is kept unaltered.
        EXPECT_EQ(files[0].string().rfind("prefs.json.damaged-", 0), 0u);
        EXPECT_EQ(ReadBytes(dir_ / files[0]), bytes);

        Prefs::SetInt("points", 1);
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(ReadBytes(dir_ / files[0]), bytes) << "the damaged file is kept";
    }
}

// One bad entry costs that entry only: the rest of the progress reads, and the file as it was is kept aside.
TEST_F(PrefsTest, AnEntryThatDoesNotReadIsDroppedAloneAndTheFileKeptAsItWas) {
    struct Case {
        const char* bytes;
        const char* named;  // how the log names what was dropped
        // False for the key that stands under two types: one of its two entries is dropped and the
        // other stays, so the key still exists.
        bool badKeyGone;
    };
    // The bad entries are a wrong type, a fraction for an int, 99999999999 beyond the int maximum
    // 2147483647, 1e300 beyond the float maximum of about 3.4e38, a key used twice, a section that
    // is no object and a section of unknown name. The coins entry must survive each of them.
    const Case cases[] = {
        {R"({"int": {"coins": 250, "speed": "5"}, "string": {"name": "Ann"}})", "\"speed\"", true},
        {R"({"int": {"coins": 250, "speed": 1.5}})", "\"speed\"", true},
        {R"({"int": {"coins": 250, "speed": 99999999999}})", "\"speed\"", true},
        {R"({"int": {"coins": 250}, "float": {"speed": 1e300}})", "\"speed\"", true},
        {R"({"int": {"coins": 250}, "float": {"speed": "fast"}})", "\"speed\"", true},
        {R"({"int": {"coins": 250}, "string": {"speed": 5}})", "\"speed\"", true},
        {R"({"int": {"coins": 250, "speed": 1}, "string": {"speed": "1"}})", "\"speed\"", false},
        {R"({"int": {"coins": 250}, "float": 5})", "\"float\"", true},
        {R"({"int": {"coins": 250}, "colour": {"speed": 1}})", "\"speed\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        OnlyAFileOf(c.bytes);

        LogCapture log;
        Prefs::Open(dir_);
        EXPECT_EQ(Prefs::GetInt("coins"), 250);
        EXPECT_EQ(Prefs::HasKey("speed"), !c.badKeyGone);
        EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "one line for the dropped entry, one for the copy";
        EXPECT_TRUE(log.Contains(c.named, LogLevel::Warning));
        const auto files = FilesIn(dir_);
        ASSERT_EQ(files.size(), 2u);
        // The checks by index count on prefs.json being listed before the longer name that begins
        // with it.
        EXPECT_EQ(files[0], Prefs::kFileName);
        EXPECT_EQ(files[1].string().rfind("prefs.json.damaged-", 0), 0u);
        EXPECT_EQ(ReadBytes(dir_ / files[1]), c.bytes);

        // The test has set nothing, yet after this save and a restart the count of warnings is
        // still two: the file no longer holds the bad entry, and the kept copy is not touched.
        ASSERT_TRUE(Prefs::Save()) << "the file is written again without what was dropped";
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 250);
        EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "the rewritten file reads in full";
        EXPECT_EQ(ReadBytes(dir_ / files[1]), c.bytes);
    }
}

TEST_F(PrefsTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    fs::create_directories(dir_);
    // Each round closes the store so that Open reads the newly planted file. On the second round
    // the first file already lies aside, and the two must not share a name.
    for (const char* bytes : {"first", "second"}) {
        Prefs::Close();
        WriteBytes(File(), bytes);
        LogCapture log;
        Prefs::Open(dir_);
    }
    std::vector<std::string> contents;
    for (const auto& name : FilesIn(dir_)) contents.push_back(ReadBytes(dir_ / name));
    // The order of the names need not be the order in which the files were damaged, so only the
    // contents are compared, sorted.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// A save cut short by a file-size limit, as by a full disk, fails cleanly and the old file stays as it was.
TEST_F(PrefsTest, ASaveThatFailsHalfWayLeavesTheOldFileAsItWas) {
    Prefs::SetInt("coins", 250);
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = ReadBytes(File());
    Prefs::SetString("note", std::string(64 * 1024, 'x'));
    {
        LogCapture log;
        // The note alone is 65536 bytes, so the write passes the limit of 4096 after it has begun.
        // The limit ends with this scope, and the save further down can succeed with nothing set
        // again.
        ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    EXPECT_EQ(ReadBytes(File()), saved);
    EXPECT_EQ(FilesIn(dir_), std::vector<fs::path>{Prefs::kFileName}) << "no temporary file left";
    ASSERT_TRUE(Prefs::Save()) << "the change waited for the next save";
    Restart();
    EXPECT_EQ(Prefs::GetString("note").size(), 64u * 1024u);
}

// Where the damaged file cannot be kept aside, nothing is ever saved over it.
TEST_F(PrefsTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    // One file is unreadable as a whole, the other only in one entry; saving over either would
    // lose bytes that exist nowhere else.
    const char* cases[] = {"{not json", R"({"int": {"coins": 250, "speed": "5"}})"};
    for (const char* bytes : cases) {
        SCOPED_TRACE(bytes);
        OnlyAFileOf(bytes);
        LogCapture log;
        {
            // The directory refuses changes only while Open runs. By the time of the Save below it
            // is writable again, so that Save fails because the store remembers what happened in
            // Open, not because of the permissions.
            ScopedReadOnlyDirectory readOnly(dir_);
            if (!readOnly.held()) GTEST_SKIP() << "this file system cannot make a directory read-only for root";
            Prefs::Open(dir_);
        }
        EXPECT_TRUE(log.Contains("could not be", LogLevel::Error));
        Prefs::SetInt("coins", 1);
        EXPECT_FALSE(Prefs::Save());
        // Close saves as well, so the bytes are compared only after it.
        Prefs::Close();
        EXPECT_EQ(ReadBytes(File()), bytes);
        EXPECT_EQ(FilesIn(dir_), std::vector<fs::path>{Prefs::kFileName});
    }
}

// The temporary file is a new one of a fresh name for each save, so nothing planted in the directory is
// written through or stands in the way, and what a killed save left is cleared.
TEST_F(PrefsTest, SavesWriteOnlyFilesOfTheirOwn) {
    fs::create_directories(dir_);
    // This lies beside the test directory and not in it, so TearDown does not remove it and the
    // test does so itself.
    const fs::path outside = dir_.string() + "-outside";
    WriteBytes(outside, "not the game's");
    // The planted names share the prefix .prefs.json. with the leftover of a killed save. The
    // listing below shows the difference: the plain file is cleared, while the link and the
    // directory stay.
    fs::create_symlink(outside, dir_ / ".prefs.json.tmp");
    fs::create_directory(dir_ / ".prefs.json.tmq");
    WriteBytes(dir_ / ".prefs.json.Ab3dE9", "half a save");
    for (int i = 0; i < 3; ++i) {
        Prefs::SetInt("coins", i);
        ASSERT_TRUE(Prefs::Save());
    }
    EXPECT_EQ(ReadBytes(outside), "not the game's");
    fs::remove(outside);
    EXPECT_EQ(FilesIn(dir_), (std::vector<fs::path>{".prefs.json.tmp", ".prefs.json.tmq", Prefs::kFileName}));
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

// What stands at the store's own name is never written through: a link's target keeps its bytes, a link to
// nothing makes no file outside, and a directory is moved aside; the store then saves a file of its own.
TEST_F(PrefsTest, NothingPlantedAtTheFileNameIsWrittenThrough) {
    const fs::path outside = dir_.string() + "-outside";
    for (const PlantedCase& c : kPlantedCases) {
        SCOPED_TRACE(c.name);
        Prefs::Close();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Plant(c.what, File(), outside);
        LogCapture log;
        Prefs::Open(dir_);
        Prefs::SetInt("coins", 250);
        ASSERT_TRUE(Prefs::Save());
        // symlink_status does not follow links, so a link that leads to a regular file would not
        // pass here: the saved file has to have replaced it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
        if (c.what == Planted::Link) {
            EXPECT_EQ(ReadBytes(outside), "not the game's");
        }
        if (c.what == Planted::DanglingLink) {
            EXPECT_FALSE(fs::exists(outside));
        }
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 250);
    }
    fs::remove(outside);
}

// A disk that is full: the save fails and says so, the file keeps what the last save wrote, and the change
// waits for the next save, which succeeds once there is room again.
TEST_F(PrefsTest, AFullDiskFailsTheSaveAndKeepsTheLastSavedFile) {
    // The store is closed while the directory underneath changes, and opened again once the small
    // disk is in place.
    Prefs::Close();
    ScopedSmallDisk disk(dir_, 64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a small disk";
    Prefs::Open(dir_);
    Prefs::SetInt("coins", 250);
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = ReadBytes(File());
    disk.Fill();
    // A note of 16 KiB has no room on the filled disk but fits the 64 KiB one once it is emptied,
    // so the same pending change can fail first and succeed later.
    Prefs::SetString("note", std::string(16 * 1024, 'x'));
    {
        LogCapture log;
        // The count belongs to the whole process, so only its growth from here says anything.
        const int failures = engine::SaveFailures::count();
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(log.Contains("No space left", LogLevel::Error));
        EXPECT_EQ(engine::SaveFailures::count(), failures + 1) << "counted for the toast and the exit status";
    }
    EXPECT_EQ(ReadBytes(File()), saved);
    EXPECT_EQ(FilesIn(dir_), (std::vector<fs::path>{"filler", Prefs::kFileName}));
    disk.Empty();
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(dir_);
    EXPECT_EQ(Prefs::GetString("note").size(), 16u * 1024u);
    // The disk goes out of scope at the end of this body, before TearDown, so the store has to be
    // closed while its directory is still there.
    Prefs::Close();
}

// Another process's save in between: its entries stay, this process's changes go over them.
TEST_F(PrefsTest, ASaveKeepsWhatAnotherProcessSavedMeanwhile) {
    Prefs::SetInt("coins", 100);
    Prefs::SetInt("stars", 1);
    ASSERT_TRUE(Prefs::Save());
    // Written behind the open store's back: the store last saw stars at 1 and knows nothing of
    // trucks or theirs.
    WriteBytes(File(), R"({"int": {"coins": 100, "stars": 3, "trucks": 2}, "string": {"theirs": "kept"}})");

    Prefs::SetInt("coins", 150);
    Prefs::SetString("mine", "added");
    // The merge applies what this process changed, not its whole view. So the deletion removes
    // stars although the file now says 3, coins becomes 150, and trucks and theirs stay.
    Prefs::DeleteKey("stars");
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("trucks"), 2) << "the merged file is what the store holds now";
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 150);
    EXPECT_EQ(Prefs::GetString("mine"), "added");
    EXPECT_EQ(Prefs::GetInt("trucks"), 2);
    EXPECT_EQ(Prefs::GetString("theirs"), "kept");
    EXPECT_FALSE(Prefs::HasKey("stars"));
}

TEST_F(PrefsTest, ADamagedFileFoundWhenSavingIsMovedAsideAndThisGamesViewSaved) {
    Prefs::SetInt("coins", 100);
    ASSERT_TRUE(Prefs::Save());
    // There is nothing here to merge with, so the save must write the store's whole view: coins,
    // which was saved before and is no longer pending, as well as the new stars.
    WriteBytes(File(), "{broken");
    Prefs::SetInt("stars", 2);
    LogCapture log;
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Warning));
    const auto files = FilesIn(dir_);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(ReadBytes(dir_ / files[1]), "{broken");
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(Prefs::GetInt("stars"), 2);
}

TEST_F(PrefsTest, ASaveWaitsForAnotherProcessesLockOrGivesUpCleanly) {
    Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string saved = ReadBytes(File());
    {
        DirectoryLockHolder other(dir_);
        Prefs::SetInt("coins", 2);
        LogCapture log;
        // The wait for the lock has an end: the call returns false where it could otherwise hang,
        // and coins = 2 stays pending for the save below.
        EXPECT_FALSE(Prefs::Save()) << "a lock held on and on";
        EXPECT_TRUE(log.Contains("locked", LogLevel::Error));
        EXPECT_EQ(ReadBytes(File()), saved);

        // The lock goes about 100 ms later, while the save is waiting, so the save's patience has
        // to be longer than that.
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            other.Release();
        });
        EXPECT_TRUE(Prefs::Save()) << "a lock released soon: the save waits for it";
        // The thread uses other by reference, so it must end before other goes out of scope.
        release.join();
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

// Two games on one data directory, killed at random moments while they save over and over: the file always
// reads in full, and a game's progress once on disk is never lost by the other's saves.
TEST_F(PrefsTest, TwoProcessesKilledWhileSavingNeverLeaveABrokenFile) {
    constexpr int kKills = 60;
    constexpr auto kSettle = std::chrono::seconds(30);
    fs::create_directories(dir_);
    // The fixed seed repeats the same pauses of 0 to 15 ms on each run; where a kill lands within
    // a save still varies with scheduling.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(0, 15);
    SavingProcess first(dir_, "first"), second(dir_, "second");
    // The quotes are part of the search, so "first" does not match the key "first-bulk".
    const auto holds = [](const std::string& bytes, const std::string& key) {
        return bytes.find('"' + key + '"') != std::string::npos;
    };
    bool firstOnDisk = false, secondOnDisk = false;
    for (int kill = 0; kill < kKills; ++kill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        (kill % 2 == 0 ? first : second).Restart();
        // No save has landed yet, so there is nothing to check.
        if (!fs::exists(File())) continue;
        const std::string bytes = ReadBytes(File());
        SCOPED_TRACE(kill);
        // Whole as a save writes it: from its opening brace to the closing one and the final line break.
        ASSERT_TRUE(bytes.starts_with("{") && bytes.ends_with("}\n")) << bytes.size() << " bytes";
        // The flags turn true once a key has been seen, and from then on its absence fails the
        // test. Checking before assigning keeps them from falling back to false.
        ASSERT_TRUE(!firstOnDisk || holds(bytes, "first"));
        ASSERT_TRUE(!secondOnDisk || holds(bytes, "second"));
        firstOnDisk = holds(bytes, "first");
        secondOnDisk = holds(bytes, "second");
    }
    // Under load a game may have been killed before any save of its own landed: give both time to save once.
    const auto deadline = std::chrono::steady_clock::now() + kSettle;
    while (!(fs::exists(File()) && holds(ReadBytes(File()), "first") && holds(ReadBytes(File()), "second")) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Both writers must be gone before the store reads the file, so that the values and the count
    // of warnings come from a file at rest.
    first.Stop();
    second.Stop();
    LogCapture log;
    // This process has changed nothing, so Close writes nothing and Open reads what the two
    // children left.
    Restart();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_GT(Prefs::GetInt("first"), 0);
    EXPECT_GT(Prefs::GetInt("second"), 0);
}

// Sets an environment variable for one scope, or removes it when the value is nullopt, and then
// puts back the former state, including that of not being set.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied because the pointer from getenv may no longer be valid once the
        // variable is changed.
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
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(PrefsTest, ADirectoryThatIsAFileOrLiesBelowOneIsNamedAsUnusable) {
    fs::create_directories(dir_ / "sub");
    WriteBytes(dir_ / "file", "x");
    struct Case {
        fs::path dir;
        std::optional<std::string> problem;
    };
    // A directory that does not exist yet is no problem, since saving creates it. For file/a/b the
    // message names file, the ancestor that really exists and blocks the way, and not file/a.
    const Case cases[] = {
        {dir_, std::nullopt},
        {dir_ / "sub", std::nullopt},
        {dir_ / "new" / "deeper", std::nullopt},
        {dir_ / "file", "'" + (dir_ / "file").string() + "' is not a directory"},
        {dir_ / "file" / "below", "'" + (dir_ / "file" / "below").string() + "' lies below '" +
                                      (dir_ / "file").string() + "', which is not a directory"},
        {dir_ / "file" / "a" / "b", "'" + (dir_ / "file" / "a" / "b").string() + "' lies below '" +
                                        (dir_ / "file").string() + "', which is not a directory"},
        {"relative-that-does-not-exist", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Prefs::DirectoryProblem(c.dir), c.problem) << c.dir;
}

TEST(PrefsDirectoryTest, DefaultDirectoryFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> own, xdg;
        std::string expected;
    };
    // The first variable is taken as it stands and wins. Empty counts as unset, and a relative XDG
    // path is passed over in favour of the one under HOME.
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
}  // namespace engine_test
