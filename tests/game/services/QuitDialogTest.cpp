/*
 * Runs the quit dialog through the back key and its own buttons, in a menu scene that also holds
 * the TovraSdk and RateMoreGame objects. Escape or ShowUI opens the dialog, and No or UnShowUI
 * closes it. Rate and More show their effect in the platform's list of opened urls, Yes in the
 * application's quit request. A second, empty fixture covers a scene that has no dialog holder.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/QuitGameNormalObject.h"
#include "content/TovraSdkObject.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/services/QuitGameNormal.h"
#include "game/services/RateMoreGame.h"
#include "game/services/TovraSdk.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {
namespace {

using game::QuitGameNormal;
using game::RateMoreGame;
using game::TovraSdk;

// Full path from the root object. The tests append "/Box/" and a button's name to click it, so
// renaming an object on the way breaks the clicks.
constexpr const char* kDialog = "QuitGameNormal/QuitCanvas/QuitDialog";

class QuitDialogTest : public engine_test::HeadlessFixture {
protected:
    QuitDialogTest() {
        engine::Platform::Install(runtime.runtime());
        content::RegisterMoreGamesTemplate();
        engine::SceneManager::Register("menu", [] {
            content::CreateTovraSdkObject();
            content::CreateQuitGameNormalObject();
            engine::GameObject::Create("RateMoreGame")->AddComponent<RateMoreGame>();
        });
        runtime.LoadScene("menu");
        // One frame passes before the instance is fetched. The pointer kept here is the first
        // holder, against which the later tests compare.
        runtime.Step();
        quit = QuitGameNormal::Instance();
    }

    bool DialogShown() const { return quit->quitgameObj->activeSelf(); }

    QuitGameNormal* quit = nullptr;
};

// Escape opens but does not toggle: a second press leaves the dialog up, and it takes UnShowUI to
// close it.
TEST_F(QuitDialogTest, TheBackKeyShowsTheDialogEveryTime) {
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(DialogShown());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(DialogShown());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(DialogShown());

    quit->UnShowUI();
    EXPECT_FALSE(DialogShown());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(DialogShown());
}

// The first holder outlives the scene change, and loading the menu again builds another one beside
// it. The newcomer removes itself, so the stored pointer stays valid and its dialog still answers
// Escape.
TEST_F(QuitDialogTest, ASecondHolderDestroysItselfAndTheFirstDialogIsShown) {
    runtime.LoadScene("menu");
    runtime.Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<QuitGameNormal>().size(), 1u);
    EXPECT_EQ(QuitGameNormal::Instance(), quit);
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(DialogShown());
}

TEST_F(QuitDialogTest, TheDialogsButtonsDoWhatTheySay) {
    quit->ShowUI();
    runtime.Step();
    ASSERT_TRUE(engine_test::ClickPath(std::string(kDialog) + "/Box/Rate"));
    ASSERT_TRUE(engine_test::ClickPath(std::string(kDialog) + "/Box/More"));
    // Opened urls are kept in click order, which makes entry 0 the Rate page and entry 1 the
    // developer page.
    const auto& urls = engine::Platform::Current().openedUrls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "https://play.google.com/store/apps/details?id=com.offroad.trucks");
    EXPECT_EQ(urls[1], TovraSdk::DeveloperPageUrl(TovraSdk::Instance()->dev_name));

    ASSERT_TRUE(engine_test::ClickPath(std::string(kDialog) + "/Box/No"));
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(engine::Application::quitRequested());

    // No has closed the dialog, so it must be shown again before Yes can be clicked. The quit
    // request is checked in between, because only Yes may set it.
    quit->ShowUI();
    runtime.Step();
    ASSERT_TRUE(engine_test::ClickPath(std::string(kDialog) + "/Box/Yes"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

// Adds no setup, since the test must build a scene without the holder that QuitDialogTest always
// creates.
class NoQuitDialogTest : public engine_test::HeadlessFixture {};

TEST_F(NoQuitDialogTest, WithoutAHolderTheBackKeyShowsNothing) {
    engine::Platform::Install(runtime.runtime());
    content::RegisterMoreGamesTemplate();
    engine::SceneManager::Register("bare", [] {
        content::CreateTovraSdkObject();
        engine::GameObject::Create("RateMoreGame")->AddComponent<RateMoreGame>();
    });
    runtime.LoadScene("bare");
    runtime.Step();
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_EQ(QuitGameNormal::Instance(), nullptr);
    // RateMoreGame is present while Instance() is null, so this also proves that the key press
    // logs no error when there is no dialog to show.
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game_test
