#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/PrefsAutosave.h"
#include "tests/engine/platform/PlatformFixture.h"
#include "tests/support/engine/DataDirFiles.h"

namespace engine_test {
namespace {

using engine::Platform;
using engine::Prefs;
namespace fs = std::filesystem;

class SaveFailedToastTest : public PlatformFixture {
protected:
    // Progress whose saves fail: its directory cannot be made, a file stands in the way.
    void BlockTheStore() {
        const fs::path blocked = runtime.prefsDir() / "blocked";
        WriteBytes(blocked, "a file where the directory should be");
        Prefs::Open(blocked);
    }
    void StepSeconds(double seconds) { runtime.StepSeconds(static_cast<float>(seconds)); }
};

// The player hears once in a run that progress cannot be saved, however often the saves fail after that.
TEST_F(SaveFailedToastTest, AFailedSaveIsToldToThePlayerOncePerRun) {
    BlockTheStore();
    Prefs::SetInt("points", 100);
    StepSeconds(engine::PrefsAutosave::kDelay + 0.1);
    EXPECT_EQ(PlatformStandIns::toastTexts(), std::vector<std::string>{Platform::kSaveFailedToast});

    Prefs::SetInt("points", 200);
    StepSeconds(2 * engine::PrefsAutosave::kRetryDelay);
    EXPECT_TRUE(PlatformStandIns::toastTexts().empty()) << "the first toast ran out and no second came";

    runtime.Restart();
    BlockTheStore();
    Prefs::SetInt("points", 300);
    StepSeconds(engine::PrefsAutosave::kDelay + 0.1);
    EXPECT_EQ(PlatformStandIns::toastTexts(), std::vector<std::string>{Platform::kSaveFailedToast}) << "a new run";
}

TEST_F(SaveFailedToastTest, SavesThatSucceedTellNothing) {
    Prefs::SetInt("points", 100);
    StepSeconds(1.0);
    EXPECT_TRUE(PlatformStandIns::toastTexts().empty());
}

}  // namespace
}  // namespace engine_test
