#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"

namespace engine_test {

// A headless engine for tests: its own preference directory, scene builders that survive restarts, fixed-dt
// stepping, input injection and a log capture.
class TestRuntime {
public:
    static constexpr float kDefaultDt = 1.0f / 60.0f;

    // An empty directory makes a temporary one, removed again at the end.
    explicit TestRuntime(std::filesystem::path prefsDir = {});
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    const std::filesystem::path& prefsDir() const { return prefsDir_; }
    engine::LogCapture& logs() { return logs_; }

    // Runs on every new Runtime (now and after each restart), e.g. content registration.
    void AddSetup(std::function<void()> setup);
    // Registered now and again after each restart.
    void RegisterScene(std::string name, std::function<void()> builder);
    // Loads at once, outside a frame; false for an unknown scene.
    bool LoadScene(std::string_view name);

    float dt = kDefaultDt;
    void Step(int frames = 1);
    // Frames of `dt` covering `seconds` (rounded up).
    void StepSeconds(float seconds);
    // Steps until the predicate holds or `maxFrames` ran; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000);

    // Input injection: defined apart (TestRuntimeInput.cpp), for the tests that link engine/input.
    void Press(engine::KeyCode key);
    void Release(engine::KeyCode key);
    // Press for one frame, then release and step one more.
    void Tap(engine::KeyCode key);
    void HoldAxis(std::string_view name, float value);
    void ReleaseAxis(std::string_view name);

    // Quits gracefully (OnApplicationQuit, preferences saved) unless told otherwise, destroys the Runtime and
    // starts a new one over the same preference directory.
    void Restart(bool graceful = true);
    void Seed(int seed);

private:
    void StartRuntime();
    void StopRuntime(bool graceful);

    engine::LogCapture logs_;
    std::filesystem::path prefsDir_;
    bool ownsDir_ = false;
    std::vector<std::function<void()>> setups_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace engine_test
