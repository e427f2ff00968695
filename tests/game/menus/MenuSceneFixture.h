/*
 * Gives menu tests a loaded menu scene and the means to operate and inspect it. The constructor
 * resets static game state and registers the scenes; LoadMenu then loads "boot" and the menu in
 * turn and fills the three pointers that tests work with. Click and Back go through input dispatch
 * and run the engine for kSettle, so a check that follows sees settled panels. The static queries
 * look objects up by path at each call and answer false, null or a marker text if there is none.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/AudioManagerObject.h"
#include "content/CrossPromotion.h"
#include "content/TovraSdkObject.h"
#include "content/menu/MenuPaths.h"
#include "content/menu/MenuScene.h"
#include "content/trucks/TruckTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/GarageManager.h"
#include "game/menus/LevelManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/audio/AudioManager.h"
#include "game/menus/ui/PanelManager.h"
#include "game/menus/ui/UiPanel.h"
#include "game/persistence/Globals.h"
#include "game/services/AdOrganizer.h"
#include "game/services/PopupAdManager.h"
#include "game/services/VideoTimer.h"
#include "game/shared/SceneNames.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {

using game::AdOrganizer;
using game::GarageManager;
using game::Globals;
using game::MenuManager;
using game::PanelManager;
using game::PopupAdManager;
using game::UiPanel;
using game::VideoTimer;
namespace scene_names = game::scene_names;
namespace paths = content::menu_paths;

// The "menu" scene as the content builds it, on a headless engine with the service stand-ins. Globals start
// as after a fresh start-up (truck 0 owned, level 0 open) unless a test sets them before LoadMenu.
class MenuSceneFixture : public engine_test::HeadlessFixture {
protected:
    // Long enough for any panel animation to end.
    static constexpr float kSettle = 0.5f;

    // The reset comes first, so nothing left by an earlier test reaches the setup or the scenes.
    MenuSceneFixture() {
        ResetProcessState();
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] {
            content::RegisterTrucks();
            content::RegisterMenu();
            // Holds a single plain object, so a test that presses play comes to rest in this scene
            // instead of going on to a track.
            engine::SceneManager::Register("loader", [] { engine::GameObject::Create("Loader"); });
            content::RegisterMoreGamesTemplate();
            // Creates the audio, SDK and video timer objects that the menu expects to find, which
            // is why LoadMenu loads this scene first.
            engine::SceneManager::Register("boot", [] {
                content::CreateAudioManagerObject();
                content::CreateTovraSdkObject();
                engine::GameObject::Create("VideoTimer")->AddComponent<VideoTimer>();
            });
        });
        // Must follow the reset of Globals, which would otherwise undo it.
        Globals::availableCars[0] = true;
    }
    // Resets once more, so that tests with other fixtures in the same process do not inherit this
    // one's state.
    ~MenuSceneFixture() override { ResetProcessState(); }

    // These are statics that outlive both the runtime and the test. No time left and canShowVideo
    // true mean that a video may be watched at once. A new static that the menu changes belongs
    // here too.
    static void ResetProcessState() {
        Globals::Reset();
        VideoTimer::timeLeft = 0;
        VideoTimer::canShowVideo = true;
        AdOrganizer::canShowAds = true;
        PopupAdManager::adCounter = 0;
        PopupAdManager::nextAdType = 0;
    }

    // State the menu reads while loading must be set before this call. It may be called again
    // within a test: the pointers are then looked up anew, and copies taken earlier must not be
    // used. A failed load leaves only this function, with the pointers as they were.
    void LoadMenu() {
        ASSERT_TRUE(runtime.LoadScene("boot"));
        // Gives the start-up objects a frame before the menu replaces their scene.
        runtime.Step();
        ASSERT_TRUE(runtime.LoadScene(scene_names::kMenu));
        runtime.StepSeconds(kSettle);
        menu = engine::GameObject::Find(scene_names::kCanvas)->GetComponent<MenuManager>();
        panels = menu->panelManager.get();
        garage = engine::GameObject::FindObjectOfType<GarageManager>();
    }

    // Clicks the widget through the pointer dispatch and lets the panels settle.
    void Click(const std::string& path) {
        // A missed click is recorded with its path but does not stop the test.
        EXPECT_TRUE(engine_test::ClickPath(path)) << path;
        runtime.StepSeconds(kSettle);
    }
    void Back() {
        runtime.Tap(engine::KeyCode::Escape);
        runtime.StepSeconds(kSettle);
    }

    static UiPanel* PanelAt(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<UiPanel>() : nullptr;
    }
    // False for a closed panel, for an object without a UiPanel and for an unknown path alike. A
    // test that expects false is clearer if it has seen the panel open first.
    static bool IsOpen(const std::string& path) {
        const UiPanel* panel = PanelAt(path);
        return panel && panel->isOpen();
    }
    static bool Shown(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing text apart from one that is present but empty.
        return text ? text->text : "<none>";
    }
    // Null if the path is unknown or the object has no such component, so a caller that
    // dereferences the result relies on the path being right.
    template <class T>
    static T* At(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // A level tile's or truck card's toggle is on and its highlight is drawn.
    static bool Highlighted(const std::string& path) {
        const auto* toggle = At<engine::Toggle>(path);
        return toggle && toggle->isOn() && toggle->graphic && toggle->graphic->tintAlpha() > 0.0f;
    }
    static bool Clickable(const std::string& path) {
        const auto* button = At<engine::Button>(path);
        return button && button->IsInteractable();
    }

    void OpenGarage() { Click(paths::kPlay); }
    // Goes by way of the garage, since its Next button is what leads to the levels.
    void OpenLevelSelection() {
        OpenGarage();
        Click(paths::kGarageNext);
    }

    // Not owned: the scene owns these objects. They are null until LoadMenu has run and end with
    // the scene it loaded.
    MenuManager* menu = nullptr;
    PanelManager* panels = nullptr;
    GarageManager* garage = nullptr;
};

}  // namespace game_test
