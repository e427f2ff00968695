/*
 * Pushes SDL events into a real window and checks what the engine makes of them: keys, pointer,
 * touches, button clicks, screen size, quitting and the overlay pages. An event waits in SDL's
 * queue until the next Step, which turns it into Input state and UI callbacks, so each push is
 * followed by a frame before anything is checked. The overlay tests also put a counting listener
 * on the scene's button to catch input that leaks through to the game.
 */
#include <fstream>
#include <sstream>

#include "engine/backend/sdl_gl/OverlayRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AdScreen.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/window/WindowFixture.h"

namespace engine_test {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::window::WindowApp;

class WindowInputTest : public WindowFixture {
protected:
    // The base class loads the scene first, because the window is opened on that runtime. The one
    // frame lets the window and the UI layout settle before a test asks for positions.
    void SetUp() override {
        WindowFixture::SetUp();
        Open();
        Step();
    }

    // Looks the button up on each call, so the rectangle follows the current layout, also after a
    // resize. The scene must be loaded and hold the button, as neither the lookup nor the cast is
    // checked.
    static engine::Rect ButtonRect() {
        const auto* button = engine::GameObject::Find(WindowScene::kButton);
        return dynamic_cast<engine::RectTransform*>(button->transform())->screenRect();
    }
};

struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

TEST_F(WindowInputTest, KeysReachTheEngineAndDriveItsAxes) {
    for (const KeyCase& c :
         {KeyCase{SDLK_ESCAPE, KeyCode::Escape}, KeyCase{SDLK_LEFT, KeyCode::LeftArrow},
          KeyCase{SDLK_SPACE, KeyCode::Space}, KeyCase{SDLK_w, KeyCode::W}, KeyCase{SDLK_3, KeyCode::Alpha3},
          KeyCase{SDLK_F5, KeyCode::F5}, KeyCase{SDLK_KP_7, KeyCode::Keypad7}}) {
        PushKey(c.sdl, true);
        Step();
        EXPECT_TRUE(Input::GetKey(c.key)) << SDL_GetKeyName(c.sdl);
        PushKey(c.sdl, false);
        // Releasing the key in a frame of its own checks the way back and leaves nothing held for
        // the next key or for the axis checks below.
        Step();
        EXPECT_FALSE(Input::GetKey(c.key)) << SDL_GetKeyName(c.sdl);
    }
    PushKey(SDLK_RIGHT, true);
    Step(3);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    PushKey(SDLK_RIGHT, false);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(WindowInputTest, TheMouseIsThePointerAndOneTouchWithYCountedUp) {
    const Vector2 point(100.0f, 200.0f);
    // The fixture turns y into window coordinates by subtracting it from the height. Reading 200
    // back therefore shows that the app turns it round again.
    PushMouseMove(point);
    Step();
    EXPECT_FLOAT_EQ(Input::mousePosition().x, point.x);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, point.y);
    // Moving without a button held is hovering, not a touch.
    EXPECT_EQ(Input::touchCount(), 0);

    PushMouseButton(point, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, point);

    // The move from x 100 to 130 at the same height must come out as a delta of (30, 0).
    PushMouseMove({130.0f, 200.0f});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.0f, 0.0f));

    PushMouseButton({130.0f, 200.0f}, false);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // Ended is reported for a single frame, and the touch is gone in the next.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputTest, AClickOnTheButtonRunsItsListenerOnce) {
    auto* button = engine::GameObject::Find(WindowScene::kButton)->GetComponent<engine::Button>();
    int clicks = 0;
    // The listener keeps a reference to the local count, so clicks may reach it only while the
    // test body runs.
    button->onClick.AddListener([&clicks] { ++clicks; });
    Click(ButtonRect().center());
    // One more frame than the click needs, so a late or repeated call would show in the count.
    Step();
    EXPECT_EQ(clicks, 1);

    // The point is 40 pixels left of the button's edge at the same height, so only x decides the
    // miss.
    Click({ButtonRect().x - 40.0f, ButtonRect().center().y});
    EXPECT_EQ(clicks, 1) << "a click beside the button reached it";
}

TEST_F(WindowInputTest, ResizingTheWindowResizesTheScreenAndRescalesTheCanvas) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 360);
    // The window system may apply the new size some frames later. The loop waits for it, but for
    // 60 frames at most, so a resize that never comes fails the checks below instead of hanging.
    for (int frame = 0; frame < 60 && engine::Screen::width() != 640; ++frame) Step();
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 360);
    const auto* canvas = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
    // 640 is half of 1280, so the scale is 0.5 and a button 220 units wide takes 110 pixels.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(ButtonRect().width, 110.0f);

    // Pointer coordinates follow the new height.
    PushMouseMove({10.0f, 300.0f});
    Step();
    // At height 360 the event carries window y 60. Converting with the old height of 720 would
    // give 660.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 300.0f);
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsAndSavesThePreferences) {
    engine::Prefs::SetInt("closed-by-window", 7);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(Step(), WindowApp::Status::Finished);
    EXPECT_TRUE(engine::Application::quitRequested());
    // Reads the file and not Prefs, because the value in memory would be there even if nothing had
    // been saved.
    std::ifstream file(runtime.prefsDir() / engine::Prefs::kFileName);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("closed-by-window"), std::string::npos) << text.str();
}

// How long an ad runs, how it is closed and the result its callback should get.
struct AdCase {
    const char* name;
    engine::AdKind kind;
    float secondsBeforeClosing;
    bool closeWithBack;
    engine::ShowResult reported;
};

TEST_F(WindowInputTest, TheAdPlaceholderCoversTheGameUntilClosedAndReportsHowItEnded) {
    // An interstitial counts as finished however early it is closed. A video closed too early
    // reports Skipped, although Open was given Finished as the result.
    const AdCase cases[] = {
        {"interstitial closed at once", engine::AdKind::Interstitial, 0.0f, false, engine::ShowResult::Finished},
        {"rewarded video cut short", engine::AdKind::RewardedVideo, 1.0f, false, engine::ShowResult::Skipped},
        {"rewarded video watched", engine::AdKind::RewardedVideo, 5.5f, false, engine::ShowResult::Finished},
        {"video left by the back key", engine::AdKind::Video, 0.5f, true, engine::ShowResult::Skipped},
    };
    auto* button = engine::GameObject::Find(WindowScene::kButton)->GetComponent<engine::Button>();
    int gameClicks = 0;
    button->onClick.AddListener([&gameClicks] { ++gameClicks; });
    const auto w = static_cast<float>(app->width()), h = static_cast<float>(app->height());
    for (const AdCase& c : cases) {
        // The callback writes into this iteration's variable, so the ad has to be over before the
        // loop goes on.
        std::optional<engine::ShowResult> result;
        ASSERT_TRUE(engine::Platform::adScreen().Open(c.kind, "unit", engine::ShowResult::Finished,
                                                      [&result](engine::ShowResult r) { result = r; }))
            << c.name;
        // The cast cuts off fractions, so the extra frame makes up for a quotient just under a
        // whole number. It also gives the zero-second case one frame with the ad up.
        Step(static_cast<int>(c.secondsBeforeClosing / kDt) + 1);
        // The click lands on the game's own button, so it tests two things: the ad stays open, and
        // the game hears nothing.
        Click(ButtonRect().center());
        EXPECT_TRUE(engine::Platform::adScreen().showing()) << c.name << ": a click beside the close button closed it";
        if (c.closeWithBack) {
            PushKey(SDLK_ESCAPE, true);
            Step();
            // The release is only queued here; the frames below deliver it. Without it Escape
            // would stay down into the next case.
            PushKey(SDLK_ESCAPE, false);
        } else {
            Click(engine::window::OverlayRenderer::CloseButton(w, h).center());
        }
        Step(2);
        EXPECT_FALSE(engine::Platform::adScreen().showing()) << c.name;
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(*result, c.reported) << c.name;
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << c.name << ": the back key reached the game";
    }
    // The count runs over all cases, including the clicks that closed the ads.
    EXPECT_EQ(gameClicks, 0) << "the game got clicks through the ad";
}

// The game services' leaderboard and achievements stay over the game until a tap anywhere or the back key closes
// them; neither reaches the game.
TEST_F(WindowInputTest, TheServicesPageCoversTheGameUntilATapOrTheBackKey) {
    auto* button = engine::GameObject::Find(WindowScene::kButton)->GetComponent<engine::Button>();
    int gameClicks = 0;
    button->onClick.AddListener([&gameClicks] { ++gameClicks; });
    // False closes the page with a tap, true with the back key.
    for (const bool back : {false, true}) {
        engine::Platform::servicesScreen().Open("Leaderboard", {"board:  Player  300"});
        // Ten frames without input show that the page has no timer of its own.
        Step(10);
        EXPECT_TRUE(engine::Platform::servicesScreen().showing()) << back << ": it closed by itself";
        if (back) {
            PushKey(SDLK_ESCAPE, true);
            Step();
            PushKey(SDLK_ESCAPE, false);
        } else {
            // The tap goes where the game's button lies, so a leak would be counted.
            Click(ButtonRect().center());
        }
        Step(2);
        EXPECT_FALSE(engine::Platform::servicesScreen().showing()) << back;
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "the back key reached the game";
    }
    EXPECT_EQ(gameClicks, 0) << "the game got the tap that closed the page";
}

}  // namespace
}  // namespace engine_test
