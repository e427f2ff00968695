#include <gtest/gtest.h>

#include <string>

#include "content/LoaderScene.h"
#include "content/tracks/TrackScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/shared/SceneNames.h"
#include "tests/e2e/LevelRunFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {
namespace {

constexpr const char* kPauseButton = "Canvas/Mobile_OSD/PauseButton";
constexpr const char* kRestartButton = "Canvas/PauseMenu/Box/RestartButton";

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

class PauseAndLeaveTest : public LevelRunFixture {
protected:
    static constexpr int kLevel = 0;

    PauseAndLeaveTest() { engine_test::PlatformStandIns::Install(runtime); }

    std::string Track() const { return game::scene_names::Track(Globals::selectedLevel); }
};

// Found by random play: P, then the HUD's pause button, then Restart released in the frame that Escape is
// pressed. The restart asked for the loader at full speed, the Escape paused again, and the loader's game-time
// wait never ended.
TEST_F(PauseAndLeaveTest, RestartReleasedWithEscapeFromAPausedRunStillReachesTheTrack) {
    ASSERT_TRUE(LoadLevel(kLevel));
    ASSERT_TRUE(runtime.StepUntil(Playing, 400));
    runtime.Tap(engine::KeyCode::P);
    ASSERT_TRUE(engine_test::ClickPath(kPauseButton, kFixedStep));
    EXPECT_TRUE(GameHandler::isPaused);

    const auto restart = engine_test::ScreenCenterOf(kRestartButton);
    ASSERT_TRUE(restart);
    engine::Input::SetMousePosition(*restart);
    engine::Input::SetMouseButton(0, true);
    runtime.Step();
    engine::Input::SetMouseButton(0, false);
    runtime.Press(engine::KeyCode::Escape);
    runtime.Step();
    runtime.Release(engine::KeyCode::Escape);
    EXPECT_EQ(ActiveScene(), game::scene_names::kLoader);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "Escape acted on a run that had asked to leave";

    ASSERT_TRUE(runtime.StepUntil([&] { return ActiveScene() == Track(); }, 60)) << "stuck in the loader";
    runtime.Step();
    EXPECT_FALSE(Playing()) << "a new run counts down first";
    EXPECT_TRUE(runtime.StepUntil(Playing, 400));
    EXPECT_FALSE(GameHandler::isPaused);
}

}  // namespace
}  // namespace game_test
