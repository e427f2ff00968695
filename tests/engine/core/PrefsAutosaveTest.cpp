#include "engine/core/PrefsAutosave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "tests/support/engine/DataDirFiles.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::LogLevel;
using engine::Prefs;
using engine::PrefsAutosave;
namespace fs = std::filesystem;

constexpr const char* kKey = "progress";

// The game changes its progress between frames here; what matters is what reaches the disk, and when.
class PrefsAutosaveTest : public HeadlessFixture {
protected:
    fs::path File() const { return runtime.prefsDir() / Prefs::kFileName; }
    // The progress as a new process would read it now; nothing before the first write.
    std::optional<int> OnDisk() const {
        if (!fs::exists(File())) return std::nullopt;
        const std::string bytes = ReadBytes(File());
        const std::string key = std::string("\"") + kKey + "\": ";
        const auto at = bytes.find(key);
        if (at == std::string::npos) return std::nullopt;
        return std::stoi(bytes.substr(at + key.size()));
    }
    // Steps one frame and counts it as a write when the file's bytes changed.
    void Step() {
        const std::string before = fs::exists(File()) ? ReadBytes(File()) : "";
        runtime.Step();
        if ((fs::exists(File()) ? ReadBytes(File()) : "") != before) ++writes_;
    }
    int FramesIn(double seconds) const { return static_cast<int>(std::lround(seconds / runtime.dt)); }

    int writes_ = 0;
};

// A burst of changes, one a frame, goes to the disk as one write, after the frames of the burst and within a
// second of its first change; with nothing changed no frame writes again.
TEST_F(PrefsAutosaveTest, ABurstOfChangesReachesTheDiskInOneWriteWithinASecond) {
    const int burst = FramesIn(PrefsAutosave::kDelay) - 2;
    for (int i = 1; i <= burst; ++i) {
        Prefs::SetInt(kKey, i);
        Step();
    }
    EXPECT_EQ(writes_, 0) << "not a write per change";
    for (int i = burst; i < FramesIn(1.0); ++i) Step();
    EXPECT_EQ(OnDisk(), burst);
    EXPECT_EQ(writes_, 1);
    for (int i = 0; i < FramesIn(3.0); ++i) Step();
    EXPECT_EQ(writes_, 1) << "nothing changed, nothing written";
}

// Progress that changes in every frame reaches the disk at the latest a second after each change, in a few
// writes, never in one a frame.
TEST_F(PrefsAutosaveTest, ProgressThatChangesEveryFrameIsNeverMoreThanASecondBehind) {
    const int frames = FramesIn(4.0);
    const int second = FramesIn(1.0);
    for (int i = 1; i <= frames; ++i) {
        Prefs::SetInt(kKey, i);
        Step();
        if (i > second) {
            ASSERT_GE(OnDisk().value_or(0), i - second) << "frame " << i;
        }
    }
    EXPECT_GE(writes_, 4);
    EXPECT_LE(writes_, static_cast<int>(4.0 / PrefsAutosave::kDelay) + 1);
}

TEST_F(PrefsAutosaveTest, ASceneLoadWritesWhatIsPendingAtOnce) {
    runtime.RegisterScene("next", [] {});
    Prefs::SetInt(kKey, 1);
    ASSERT_TRUE(runtime.LoadScene("next"));
    EXPECT_EQ(OnDisk(), 1) << "a load outside a frame";

    Prefs::SetInt(kKey, 2);
    ASSERT_TRUE(runtime.runtime().LoadSceneAtFrameEnd("next"));
    Step();
    EXPECT_EQ(OnDisk(), 2) << "a load at the end of the frame of the change";
}

// A save that fails is tried again after a pause, not in every frame, and succeeds once the way is clear.
TEST_F(PrefsAutosaveTest, AFailedSaveIsTriedAgainAfterAPauseUntilItSucceeds) {
    const fs::path blocked = runtime.prefsDir() / "blocked";
    WriteBytes(blocked, "a file where the directory should be");
    Prefs::Open(blocked);
    Prefs::SetInt(kKey, 7);
    const auto failures = [&] { return runtime.logs().Count(LogLevel::Error); };
    const std::size_t before = failures();
    for (int i = 0; i < FramesIn(PrefsAutosave::kDelay + 0.1); ++i) Step();
    EXPECT_EQ(failures(), before + 1);
    for (int i = 0; i < FramesIn(PrefsAutosave::kRetryDelay - 0.2); ++i) Step();
    EXPECT_EQ(failures(), before + 1) << "no retry in every frame";
    fs::remove(blocked);
    for (int i = 0; i < FramesIn(0.5); ++i) Step();
    EXPECT_EQ(failures(), before + 1);
    EXPECT_TRUE(fs::exists(blocked / Prefs::kFileName));
    Prefs::Close();
    Prefs::Open(blocked);
    EXPECT_EQ(Prefs::GetInt(kKey), 7);
}

}  // namespace
}  // namespace engine_test
