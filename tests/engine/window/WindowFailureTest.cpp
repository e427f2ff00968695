/*
 * Provokes failures at the window's edges, namely display, OpenGL version, screenshot file and
 * sound device, and checks how each is reported. Most cases are set up through environment
 * variables that SDL or Mesa read while starting, so a ScopedEnv has to exist before Run or Open
 * is called. Lost displays and old drivers must end Run with an error, whereas a lost sound device
 * costs only a warning.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/engine/window/WindowFixture.h"

namespace engine_test {
namespace {

using engine::LogLevel;
using engine::window::WindowApp;

// Sets an environment variable (or removes it, for null) for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer getenv returned. An
        // empty optional records that the variable was unset, so the destructor removes it instead
        // of setting it to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

using WindowFailureTest = WindowFixture;

TEST_F(WindowFailureTest, WithoutADisplayTheRunSaysSoInOneLineAndFails) {
    for (const char* display : {static_cast<const char*>(nullptr), ":4711"}) {
        const ScopedEnv noDisplay("DISPLAY", display);
        const ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
        // With Wayland and any preset video driver also out of the way, SDL has no other route to
        // a window than the DISPLAY under test.
        const ScopedEnv defaultDriver("SDL_VIDEODRIVER", nullptr);
        // Without this the second pass would also count the first pass's error and find two.
        runtime.logs().Clear();
        EXPECT_NE(engine::window::Run(runtime.runtime(), Options()), 0) << (display ? display : "unset");
        EXPECT_EQ(runtime.logs().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(runtime.logs().Contains("Cannot open the game window: no display", LogLevel::Error));
    }
}

TEST_F(WindowFailureTest, WithoutOpenGl33TheRunSaysSoInOneLineAndFails) {
    // Mesa then offers at most OpenGL 3.0.
    const ScopedEnv oldDriver("MESA_GL_VERSION_OVERRIDE", "3.0");
    runtime.logs().Clear();
    EXPECT_NE(engine::window::Run(runtime.runtime(), Options()), 0);
    EXPECT_EQ(runtime.logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(runtime.logs().Contains("OpenGL 3.3 is not available", LogLevel::Error));
}

TEST_F(WindowFailureTest, AScreenshotThatCannotBeWrittenFailsTheRunAndLeavesNoFile) {
    // The folder is never created, so opening a file in it for writing fails.
    const std::filesystem::path target = runtime.prefsDir() / "missing-folder" / "shot.png";
    engine::window::WindowOptions options = Options();
    options.screenshotPath = target.string();
    Open(options);
    EXPECT_EQ(Step(), WindowApp::Status::Failed);
    EXPECT_NE(app->failure().find("missing-folder"), std::string::npos) << app->failure();
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp"));
}

struct AudioCase {
    const char* driver;
    bool plays;
};

TEST_F(WindowFailureTest, SoundGoesToTheDeviceOrTheGameRunsSilentWithOneWarning) {
    // SDL's dummy driver opens without sound hardware, so the playing case also works on a machine
    // that has none.
    for (const AudioCase& c : {AudioCase{"dummy", true}, AudioCase{"no-such-driver", false}}) {
        const ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        runtime.logs().Clear();
        engine::window::WindowOptions options = Options();
        options.audio = true;
        Open(options);
        EXPECT_EQ(app->hasAudio(), c.plays) << c.driver;
        EXPECT_EQ(runtime.logs().Count(LogLevel::Warning), c.plays ? 0u : 1u) << c.driver;

        // A looping source keeps the device thread mixing while the main thread changes it.
        std::vector<float> tone(4800);
        // 24 samples low and 24 high make a period of 48, or 1000 a second at 48000 Hz. The 4800
        // samples hold 100 whole periods, so the loop joins without a break.
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 24) % 2 ? 0.2f : -0.2f;  // a 1 kHz square
        auto* source = engine::GameObject::Create("Tone")->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Create("tone", tone, 1, 48000));
        source->loop = true;
        source->Play();
        for (int frame = 0; frame < 20; ++frame) {
            source->SetVolume(frame % 2 ? 0.5f : 1.0f);
            EXPECT_EQ(Step(), WindowApp::Status::Running) << c.driver;
        }
        // Holds for both drivers: a looping source stays playing even when no device consumes it.
        EXPECT_TRUE(source->isPlaying()) << c.driver;
        // The app goes first, while the source still exists and the driver variable is still set;
        // then the object is removed so its tone does not carry over into the next pass.
        app.reset();
        engine::Object::DestroyImmediate(source->gameObject());
    }
}

}  // namespace
}  // namespace engine_test
