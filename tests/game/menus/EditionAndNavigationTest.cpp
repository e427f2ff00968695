/*
 * Drives the menu components through small scenes registered under names the game uses, and checks
 * which edition holder stays in use, where keys and buttons lead, and which level gets activated.
 * Load stores a builder for a scene name and the registered callback runs it whenever that scene
 * loads, including when a component under test changes the scene itself. Several results live
 * outside the scene, in static instances, stored preferences, the time scale and the log, so they
 * carry over from one load to the next within a test. Tests therefore look scene components up
 * again after loading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menus/CoverSetting.h"
#include "game/menus/ExitDialog.h"
#include "game/menus/HomeKey.h"
#include "game/menus/LevelLoader.h"
#include "game/menus/SceneNavigation.h"
#include "game/persistence/VersionController.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::KeyCode;
using game::VersionController;
using Version = game::VersionController::VersionType;

class EditionAndNavigationTest : public engine_test::HeadlessFixture {
protected:
    EditionAndNavigationTest() {
        for (const char* name : {"Menu", "Garage", "SelectLevel", "GameScene", "MainMenu2", "Level9"})
            runtime.RegisterScene(name, [this, scene = std::string(name)] {
                // A scene reached by navigation may have no builder, as when the back key leads to
                // Garage, and then stays empty. Indexing without this check would insert an empty
                // function, and calling that throws.
                if (builders.count(scene)) builders[scene]();
            });
    }
    void Load(const std::string& scene, std::function<void()> builder = {}) {
        // Replaces the builder kept from an earlier load of the same scene. Builders that capture
        // a loop's case by reference rely on this, since the old one would refer to a case that is
        // gone.
        builders[scene] = std::move(builder);
        ASSERT_TRUE(runtime.LoadScene(scene));
        runtime.Step();
    }
    static VersionController* Holder(Version version, const char* name = "VersionController") {
        GameObject* object = GameObject::Create(name);
        auto* holder = object->AddComponent<VersionController>();
        // Assigned after AddComponent returns, so the holder can act on this version only at a
        // later point.
        holder->version = version;
        return holder;
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    std::map<std::string, std::function<void()>> builders;
};

TEST_F(EditionAndNavigationTest, ASecondHolderDestroysItselfAndTheFirstStaysInUse) {
    Load("Menu", [] { Holder(Version::Version_Coral, "First"); });
    VersionController* first = VersionController::instance.get();
    ASSERT_NE(first, nullptr);
    // The first holder was created in the previous scene, so finding it below also shows that it
    // outlives a scene change.
    Load("GameScene", [] { Holder(Version::Version_Dune, "Second"); });
    EXPECT_EQ(VersionController::instance.get(), first);
    EXPECT_TRUE(first->IsVersion(Version::Version_Coral));
    // The whole object has to go, not just its component.
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_NE(GameObject::Find("First"), nullptr);
}

TEST_F(EditionAndNavigationTest, TheJuniperEditionWritesItsHintAtEveryCreation) {
    const std::string hint = "当前版本： Version_Juniper ,请更改为1109/GameSence 场景";
    Load("Menu", [] { Holder(Version::Version_Juniper); });
    Load("GameScene", [] { Holder(Version::Version_Juniper); });
    int count = 0;
    for (const engine::LogEntry& entry : runtime.logs().entries()) count += entry.message == hint ? 1 : 0;
    // The second holder gives way to the first, yet its hint counts as well, so the hint doesn't
    // depend on becoming the holder in use. Whole messages are compared because the number of
    // lines matters here.
    EXPECT_EQ(count, 2);
}

TEST_F(EditionAndNavigationTest, ARunningCarOutsideTheListFallsBackToTheFirst) {
    Load("Menu", [] { Holder(Version::Version_Amber); });
    VersionController* holder = VersionController::instance.get();
    // With an empty list there is no first car to fall back to, so the result tests false and an
    // error is logged.
    EXPECT_FALSE(holder->RunningCar(0));
    EXPECT_TRUE(runtime.logs().Contains("no running cars", engine::LogLevel::Error));
    // The factories are empty because nothing is instantiated here; the paths alone tell the two
    // cars apart.
    holder->RunningCars = {engine::Template("a", std::make_shared<engine::Template::Factory>()),
                           engine::Template("b", std::make_shared<engine::Template::Factory>())};
    EXPECT_EQ(holder->RunningCar(1).path(), "b");
    // Valid indexes are 0 and 1, so both 7 and -1 end up at index 0, which is "a".
    EXPECT_EQ(holder->RunningCar(7).path(), "a");
    EXPECT_EQ(holder->RunningCar(-1).path(), "a");
    EXPECT_TRUE(runtime.logs().Contains("no running car 7", engine::LogLevel::Warning));
}

// The flags are tried in the order menu, level selection, garage. The first and third cases set
// the garage flag as well, to show that an earlier flag wins.
struct BackKeyCase {
    const char* name;
    bool isMenu, isLevelSelect, isGarage, withExit;
    const char* sceneAfter;
    bool exitShown;
};

TEST_F(EditionAndNavigationTest, TheBackKeyFollowsTheFirstFlagSet) {
    const BackKeyCase cases[] = {
        {"menu opens the exit dialog", true, false, true, true, "Level9", true},
        {"menu without a dialog does nothing", true, false, false, false, "Level9", false},
        {"level selection goes to the garage", false, true, true, true, "Garage", false},
        {"garage goes to the menu", false, false, true, true, "Menu", false},
        {"no flag does nothing", false, false, false, true, "Level9", false},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load("Level9", [&c] {
            auto* navigation = GameObject::Create("Navigation")->AddComponent<game::SceneNavigation>();
            navigation->isMenu = c.isMenu;
            navigation->isLevelSelect = c.isLevelSelect;
            navigation->isGarage = c.isGarage;
            if (c.withExit) {
                GameObject* dialog = GameObject::Create("Exit");
                dialog->AddComponent<game::ExitDialog>();
                // Starts hidden, so a dialog found active afterwards was opened by the key.
                dialog->SetActive(false);
                navigation->ExitObject = dialog;
            }
        });
        runtime.Tap(KeyCode::Escape);
        EXPECT_EQ(Active(), c.sceneAfter);
        // The navigation object belongs to Level9 and is gone once another scene is active, so the
        // dialog is checked only when the key left the scene unchanged.
        if (Active() == "Level9") {
            auto* navigation = GameObject::FindObjectOfType<game::SceneNavigation>();
            // Without a dialog the left side is already false, which matches the exitShown of that
            // case.
            EXPECT_EQ(navigation->ExitObject && navigation->ExitObject->activeSelf(), c.exitShown);
        }
    }
}

TEST_F(EditionAndNavigationTest, StartingAMenuSceneResetsTimeAndShowsItsMoneyButtons) {
    // A stopped clock, set before loading, has to be back at 1 once the menu has started.
    engine::Time::SetTimeScale(0.0f);
    Load("Menu", [] {
        auto* navigation = GameObject::Create("Navigation")->AddComponent<game::SceneNavigation>();
        navigation->isMenu = true;
        for (const char* name : {"Gift", "Plus", "Money"}) {
            GameObject* button = GameObject::Create(name);
            // Gift starts shown and the other two hidden, the reverse of what is expected below,
            // so all three checks prove a change.
            button->SetActive(std::string(name) == "Gift");
        }
        navigation->GiftBtn = GameObject::Find("Gift");
        // The argument true includes inactive objects, which is needed to reach Plus and Money
        // while they are hidden.
        auto hidden = GameObject::FindObjectsOfType<engine::Transform>(true);
        for (engine::Transform* each : hidden) {
            if (each->gameObject()->name == "Plus") navigation->PlusBtn = each->gameObject();
            if (each->gameObject()->name == "Money") navigation->ShowMoneyObj = each->gameObject();
        }
    });
    auto* navigation = GameObject::FindObjectOfType<game::SceneNavigation>();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(navigation->GiftBtn->activeSelf());
    EXPECT_TRUE(navigation->PlusBtn->activeSelf());
    EXPECT_TRUE(navigation->ShowMoneyObj->activeSelf());
    navigation->Play();
    // The active scene is read one step after Play has asked for the change.
    runtime.Step();
    EXPECT_EQ(Active(), "Garage");
}

TEST_F(EditionAndNavigationTest, TheExitDialogQuitsOrClosesItself) {
    Load("Menu", [] { GameObject::Create("Exit")->AddComponent<game::ExitDialog>(); });
    auto* dialog = GameObject::FindObjectOfType<game::ExitDialog>();
    // Cancel comes first because a quit request stays set once made. It deactivates the dialog
    // without destroying it, so the same pointer still serves for ExitGame.
    dialog->Cancel();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Application::quitRequested());
    dialog->ExitGame();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(EditionAndNavigationTest, TheCoverShowsTheEditionsTitleOrHidesIt) {
    for (const bool withTitle : {true, false}) {
        SCOPED_TRACE(withTitle);
        auto sprite = engine::Sprite::Create("Title", engine::Color::white, engine::SpriteShape::Rectangle);
        Load("Menu", [&] {
            VersionController* holder = Holder(Version::Version_Amber);
            // Left unset in the second pass, which is the case where the cover has to hide its
            // title object.
            if (withTitle) holder->TitleImage = sprite;
            GameObject* title = GameObject::Create("Title");
            auto* cover = GameObject::Create("Cover")->AddComponent<game::CoverSetting>();
            cover->Title = title->AddComponent<engine::Image>();
        });
        const auto* cover = GameObject::FindObjectOfType<game::CoverSetting>();
        EXPECT_EQ(cover->Title->gameObject()->activeSelf(), withTitle);
        if (withTitle) {
            EXPECT_EQ(cover->Title->sprite, sprite);
        }
        // An edition holder survives scene loads and a later one gives way to it. Without a
        // restart, the second pass would still see the first pass's holder and its title.
        runtime.Restart();
    }
}

struct LoaderCase {
    const char* scene;
    int storedId;
    int activated;  // -1: none
};

TEST_F(EditionAndNavigationTest, TheLevelLoaderActivatesTheStoredLevelOutsideMenusAndGarages) {
    // There are two levels, so 1 is used as stored, while 7 and -3 lie outside 0..1 and give level
    // 0. In MainMenu2 and Garage nothing is activated, although the stored 1 would be valid.
    const LoaderCase cases[] = {
        {"Level9", 1, 1}, {"Level9", 7, 0}, {"Level9", -3, 0}, {"MainMenu2", 1, -1}, {"Garage", 1, -1},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.storedId));
        // Stored before the scene loads, because the loader makes its choice while starting.
        engine::Prefs::SetInt("LevelID", c.storedId);
        Load(c.scene, [] {
            GameObject* holder = GameObject::Create("Levels");
            auto* loader = GameObject::Create("Loader")->AddComponent<game::LevelLoader>();
            for (int i = 0; i < 2; ++i) {
                std::string name = "L";  // appended: GCC 12 at -O3 misreads "L" + string as an overlapping copy
                name += std::to_string(i);
                GameObject* level = GameObject::Create(name);
                // Gives both levels a parent, so the check below can tell the activated one, which
                // is detached, from the one left in place.
                level->transform()->SetParent(holder->transform());
                level->SetActive(false);
                loader->Levels.emplace_back(level);
            }
        });
        const auto* loader = GameObject::FindObjectOfType<game::LevelLoader>();
        for (int i = 0; i < 2; ++i) {
            const GameObject* level = loader->Levels[static_cast<std::size_t>(i)].get();
            // With activated at -1 no index matches, so both levels must be inactive and still
            // have their parent.
            EXPECT_EQ(level->activeSelf(), i == c.activated) << i;
            EXPECT_EQ(level->transform()->parent() == nullptr, i == c.activated) << i;
        }
    }
    EXPECT_TRUE(runtime.logs().Contains("stored LevelID 7 names no level", engine::LogLevel::Warning));
}

TEST_F(EditionAndNavigationTest, ThePauseTrackerTogglesOnResumesAndSurvivesSceneLoads) {
    Load("Menu", [] { GameObject::Create("HomeKey")->AddComponent<game::HomeKey>(); });
    game::HomeKey* tracker = game::HomeKey::_instance.get();
    ASSERT_NE(tracker, nullptr);
    // The flag is static and could hold a value from earlier use, so the test sets its own
    // starting point.
    game::HomeKey::handAd = false;
    engine::Application::SendPause(true);
    engine::Application::SendPause(false);
    // One pause and resume flips homeAd to true, and the next pair flips it back to false.
    EXPECT_TRUE(tracker->homeAd);
    engine::Application::SendPause(true);
    engine::Application::SendPause(false);
    EXPECT_FALSE(tracker->homeAd);
    game::HomeKey::handAd = true;
    // With handAd set, the resume uses up that flag and leaves homeAd as it was. Without the flag,
    // homeAd would have become true here.
    engine::Application::SendPause(false);
    EXPECT_FALSE(game::HomeKey::handAd);
    EXPECT_FALSE(tracker->homeAd);
    Load("Garage", [] { GameObject::Create("HomeKey2")->AddComponent<game::HomeKey>(); });
    // The tracker from Menu is still the instance in Garage, and the newcomer's object is removed,
    // as with a second edition holder.
    EXPECT_EQ(game::HomeKey::_instance.get(), tracker);
    EXPECT_EQ(GameObject::Find("HomeKey2"), nullptr);
}

}  // namespace
}  // namespace game_test
