/*
 * Owns one engine Runtime at a time together with the preference directory and the list of setups
 * that outlive it. Construction and Restart both go through StartRuntime, which opens the
 * preferences, creates the Runtime and replays the setups in the order they were added.
 * StopRuntime undoes this in reverse, so the preferences stay open for as long as a Runtime
 * exists.
 */
#include "tests/support/engine/TestRuntime.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"

namespace engine_test {
namespace {

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trucks-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so pattern holds the real directory name
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        engine::Log::Error("TestRuntime: can't make a temporary directory");
        std::abort();
    }
    return pattern;
}

}  // namespace

TestRuntime::TestRuntime(std::filesystem::path prefsDir) : prefsDir_(std::move(prefsDir)) {
    if (prefsDir_.empty()) {
        prefsDir_ = MakeTempDir();
        ownsDir_ = true;
    }
    StartRuntime();
}

TestRuntime::~TestRuntime() {
    StopRuntime(false);
    std::error_code ignored;
    // Only a directory made here is deleted, and only after the preferences are closed. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    if (ownsDir_) std::filesystem::remove_all(prefsDir_, ignored);
}

void TestRuntime::StartRuntime() {
    engine::Prefs::Open(prefsDir_);
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = prefsDir_.string()});
    for (const auto& setup : setups_) setup();
}

void TestRuntime::StopRuntime(bool graceful) {
    if (!runtime_) return;
    if (graceful) engine::Application::Quit();
    runtime_.reset();
    engine::Prefs::Close();
}

// Runs the setup before storing it. A setup must not call AddSetup itself, because on a restart
// that would grow setups_ while StartRuntime loops over it.
void TestRuntime::AddSetup(std::function<void()> setup) {
    setup();
    setups_.push_back(std::move(setup));
}

void TestRuntime::RegisterScene(std::string name, std::function<void()> builder) {
    AddSetup([name = std::move(name), builder = std::move(builder)] { engine::SceneManager::Register(name, builder); });
}

bool TestRuntime::LoadScene(std::string_view name) { return runtime_->LoadSceneNow(name); }

void TestRuntime::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Frame(dt);
}

void TestRuntime::StepSeconds(float seconds) {
    // The small tolerance absorbs float error before rounding up: with dt = 0.02f, 0.5 seconds
    // divides to about 25.0000006, which would otherwise become 26 frames instead of 25.
    Step(static_cast<int>(std::ceil(static_cast<double>(seconds) / dt - 1e-6)));
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame and maxFrames = 0 still tests it once.
bool TestRuntime::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void TestRuntime::Restart(bool graceful) {
    StopRuntime(graceful);
    StartRuntime();
}

void TestRuntime::Seed(int seed) { engine::Random::InitState(seed); }

}  // namespace engine_test
