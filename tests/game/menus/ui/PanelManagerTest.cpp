/*
 * Drives the panel manager by the back key and by direct calls, then compares its stack of panels,
 * the panels open and whether the settings were stored. The longer scenarios are tables of Step
 * entries, which Run carries out one by one on a freshly loaded scene; the other tests cover ads,
 * animation, events, lookup and missing panels. The stack and the open panels are checked
 * separately because they can differ: the main menu is open without being on the stack, and a
 * covered panel stays on the stack while closed.
 */
#include "game/menus/ui/PanelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "tests/game/menus/ui/PanelStackFixture.h"

namespace game_test {
namespace {

using game::PanelManager;
using game::PopupAdManager;
using game::UiPanel;
using Names = std::vector<std::string>;

// Run maps each of these to one key press or manager call. OpenForced passes the additive flag for
// a panel whose own layout lacks it, and OpenClosingOld also names a panel to close.
enum class Act { Back, Open, OpenForced, OpenClosingOld, Close };

// One action and the state expected once it has settled. The field order matters, as the tables
// fill it by position; oldPanel is read for OpenClosingOld only.
struct Step {
    Act act;
    std::string panel;
    Names stack;
    Names open;
    bool settingsStored = false;
    std::string oldPanel = {};
};

struct Sequence {
    const char* what;
    std::vector<Step> steps;
};

class PanelManagerTest : public PanelStackFixture {
protected:
    // Longer than the 0.2 s clips of the fixture, so opening and closing animations are over
    // before the state is checked.
    static constexpr float kSettle = 0.5f;

    void Run(const Step& step) {
        switch (step.act) {
            case Act::Back: runtime.Tap(engine::KeyCode::Escape); break;
            case Act::Open: manager->JustOpenPanel(Panel(step.panel)); break;
            case Act::OpenForced: manager->OpenPanel(Panel(step.panel), true, false, nullptr); break;
            case Act::OpenClosingOld: manager->OpenPanel(Panel(step.panel), false, true, Panel(step.oldPanel)); break;
            case Act::Close: manager->ClosePanel(Panel(step.panel)); break;
        }
        runtime.StepSeconds(kSettle);
    }
};

TEST_F(PanelManagerTest, BackKeyAndButtonSequencesKeepTheStack) {
    // In these tables the settings are expected to be stored when the back key takes a panel off
    // the stack, not when it opens the exit panel or when a panel is opened or closed by a call.
    const Sequence sequences[] = {
        {"the back key with nothing open asks to quit, and again goes back to the main menu",
         {{Act::Back, "", {"ExitPanel"}, {"ExitPanel"}},
          {Act::Back, "", {}, {"MainMenu"}, true},
          {Act::Back, "", {"ExitPanel"}, {"ExitPanel"}}}},
        {"a non-additive panel closes the others; back walks down the stack",
         {{Act::Open, "Garage", {"Garage"}, {"Garage"}},
          {Act::Open, "Levels", {"Garage", "Levels"}, {"Levels"}},
          {Act::Back, "", {"Garage"}, {"Garage"}, true},
          {Act::Back, "", {}, {"MainMenu"}, true}}},
        {"an additive panel leaves the others open; the panel below it is still open when back reopens it, and "
         "the next panel is pushed all the same",
         {{Act::Open, "Garage", {"Garage"}, {"Garage"}},
          {Act::Open, "Overlay", {"Garage", "Overlay"}, {"Garage", "Overlay"}},
          {Act::Back, "", {"Garage"}, {"Garage"}, true},
          {Act::Open, "Levels", {"Garage", "Levels"}, {"Levels"}},
          {Act::Back, "", {"Garage"}, {"Garage"}, true}}},
        {"forcing a panel additive keeps the one below open",
         {{Act::Open, "Garage", {"Garage"}, {"Garage"}},
          {Act::OpenForced, "Levels", {"Garage", "Levels"}, {"Garage", "Levels"}},
          {Act::Open, "Shade", {"Garage", "Levels", "Shade"}, {"Shade"}}}},
        {"opening an open panel changes nothing",
         {{Act::Open, "Garage", {"Garage"}, {"Garage"}}, {Act::Open, "Garage", {"Garage"}, {"Garage"}}}},
        {"closing an old panel first pops the stack's top even when it is another panel",
         {{Act::Open, "Garage", {"Garage"}, {"Garage"}},
          {Act::Open, "Overlay", {"Garage", "Overlay"}, {"Garage", "Overlay"}},
          {Act::OpenClosingOld, "Levels", {"Garage", "Levels"}, {"Levels", "Overlay"}, false, "Garage"}}},
        {"a panel that closes the others on opening reopens exactly those on closing, pushing them again",
         {{Act::Open, "Garage", {"Garage"}, {"Garage"}},
          {Act::Open, "Overlay", {"Garage", "Overlay"}, {"Garage", "Overlay"}},
          {Act::Open, "Shade", {"Garage", "Overlay", "Shade"}, {"Shade"}},
          {Act::Close, "Shade", {"Garage", "Overlay", "Shade", "Garage"}, {"Garage", "Overlay"}}}},
        {"a hide-on-close panel goes back to the main menu like any other",
         {{Act::Open, "Faded", {"Faded"}, {"Faded"}}, {Act::Back, "", {}, {"MainMenu"}, true}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        // A new scene for each sequence keeps stack and open panels from leaking into the next
        // one.
        Load(MenuPanels());
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i);
            const Step& step = sequence.steps[i];
            // A new mark before each step ties a stored value to that step; a value stored earlier
            // no longer matches.
            const float marked = MarkSettings();
            Run(step);
            EXPECT_EQ(StackNames(), step.stack);
            EXPECT_EQ(OpenNames(), step.open);
            EXPECT_EQ(SettingsStored(marked), step.settingsStored);
        }
    }
}

// The fixture sets the counter to 0 beforehand. The first press opens the exit panel and raises it
// to 1; the second closes that panel and must not ask again.
TEST_F(PanelManagerTest, TheBackKeyAsksForOnePopupAdBeforeTheExitPanel) {
    Load(MenuPanels());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_EQ(PopupAdManager::adCounter, 1);
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_EQ(PopupAdManager::adCounter, 1);
}

TEST_F(PanelManagerTest, ADisabledManagerLeavesTheBackKeyAlone) {
    Load(MenuPanels());
    manager->SetEnabled(false);
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(manager->panelStack.empty());
    EXPECT_EQ(OpenNames(), Names{"MainMenu"});
    // Disabling the manager stops its handling of the key, not the method behind it: a direct call
    // still opens the exit panel.
    manager->ExitOrCloseLastOpenedPanel();
    EXPECT_EQ(StackNames(), Names{"ExitPanel"});
}

TEST_F(PanelManagerTest, AClosingPanelStaysActiveUntilItsAnimationEnds) {
    Load(MenuPanels());
    UiPanel* garage = Panel("Garage");
    manager->JustOpenPanel(garage);
    // Two clip lengths, 0.4 s, let the opening animation finish, so the animation seen below is
    // the closing one.
    runtime.StepSeconds(kClipSeconds * 2.0f);
    manager->ExitOrCloseLastOpenedPanel();
    // After a single frame the panel already counts as closed, while its object has to stay active
    // for the clip to be seen.
    runtime.Step();
    EXPECT_FALSE(garage->isOpen());
    EXPECT_TRUE(garage->gameObject()->activeSelf());
    EXPECT_TRUE(garage->isAnyAnimatorPlaying());
    runtime.StepSeconds(kClipSeconds * 2.0f);
    EXPECT_FALSE(garage->gameObject()->activeSelf());
}

// Such a panel keeps its object active after closing, so the canvas group must both make it
// invisible and stop it from taking input.
TEST_F(PanelManagerTest, AHideOnClosePanelOnlyTurnsTransparent) {
    Load(MenuPanels());
    UiPanel* faded = Panel("Faded");
    manager->JustOpenPanel(faded);
    runtime.StepSeconds(kSettle);
    manager->ExitOrCloseLastOpenedPanel();
    runtime.StepSeconds(kSettle);
    EXPECT_FALSE(faded->isOpen());
    EXPECT_TRUE(faded->gameObject()->activeSelf());
    EXPECT_EQ(faded->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(faded->canvasGroup->interactable);
    EXPECT_FALSE(faded->canvasGroup->blocksRaycasts);
}

TEST_F(PanelManagerTest, OpenAndCloseEventsCarryThePanel) {
    Load(MenuPanels());
    UiPanel* garage = Panel("Garage");
    std::vector<std::string> events;
    garage->OnOpenEvent.AddListener([&](UiPanel* panel) { events.push_back("open " + panel->name()); });
    garage->OnCloseEvent.AddListener([&](UiPanel* panel) { events.push_back("close " + panel->name()); });
    manager->JustOpenPanel(garage);
    // Levels is not additive, so opening it closes Garage, which is where the close event comes
    // from. No frame runs before the check, so both events have to be raised within the calls.
    manager->JustOpenPanel(Panel("Levels"));
    EXPECT_EQ(events, (Names{"open Garage", "close Garage"}));
}

// The back action must cope with panels that cannot be found or are gone.
TEST_F(PanelManagerTest, MissingPanelsAreSkippedAndTheStackKeepsWorking) {
    // Neither ExitPanel nor MainMenu exists here, the two panels the back action looks up by name.
    std::vector<PanelLayout> layouts = {{"Garage"}, {"Levels"}};
    Load(layouts);
    // Drops the messages from loading, so the check below sees those of the key press alone.
    runtime.logs().Clear();
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(runtime.logs().Contains("No panel found by name : ExitPanel", engine::LogLevel::Info));
    EXPECT_TRUE(manager->panelStack.empty());

    manager->JustOpenPanel(Panel("Garage"));
    manager->JustOpenPanel(Panel("Levels"));
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_EQ(StackNames(), Names{"Garage"});
    // Garage is the last entry: it is popped although the main menu to return to cannot be found.
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(runtime.logs().Contains("No panel found by name : MainMenu", engine::LogLevel::Info));
    EXPECT_TRUE(manager->panelStack.empty());
    manager->JustOpenPanel(Panel("Levels"));
    EXPECT_EQ(StackNames(), Names{"Levels"});

    // Levels is destroyed while still on the stack, and the back key has to remove the dead entry.
    engine::Object::DestroyImmediate(Panel("Levels")->gameObject());
    runtime.Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(manager->panelStack.empty());
    manager->JustOpenPanel(nullptr);
    // The cast picks the UiPanel overload, as ClosePanel also accepts a transform.
    manager->ClosePanel(static_cast<UiPanel*>(nullptr));
    manager->OpenPanelFromComponent(nullptr, false);
    manager->JustOpenPanel(Panel("Garage"));
    EXPECT_EQ(StackNames(), Names{"Garage"});
}

TEST_F(PanelManagerTest, GetByNameAndComponentPathsFindPanelsByTheirObject) {
    Load(MenuPanels());
    EXPECT_EQ(manager->GetByName("Levels"), Panel("Levels"));
    // Names are matched with their case.
    EXPECT_EQ(manager->GetByName("levels"), nullptr);

    engine::GameObject* plain = engine::GameObject::Create("Plain");
    runtime.logs().Clear();
    manager->ClosePanel(plain->transform());
    manager->OpenPanelFromComponent(plain->transform(), false);
    // One message for each of the two calls on an object without a panel.
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Info), 2u);
    EXPECT_TRUE(runtime.logs().Contains("No UiPanel attached", engine::LogLevel::Info));

    manager->OpenPanelFromComponent(Panel("Garage")->transform(), false);
    EXPECT_EQ(StackNames(), Names{"Garage"});
    EXPECT_TRUE(Panel("Garage")->isOpen());
}

TEST_F(PanelManagerTest, FindAllPanelsDropsLaterPanelsOfTheSameName) {
    Load(MenuPanels());
    engine::GameObject* twin = engine::GameObject::Create("Garage");
    // The twin stands outside the manager's object, so Panel("Garage") still gives the first one.
    // Before the search the list holds 7 + 1 = 8 panels, and afterwards 7 with the first Garage
    // kept.
    twin->AddComponent<UiPanel>()->openOnAwake = true;
    ASSERT_EQ(manager->panels.size(), MenuPanels().size() + 1);
    manager->FindAllPanels();
    EXPECT_EQ(manager->panels.size(), MenuPanels().size());
    EXPECT_EQ(manager->GetByName("Garage"), Panel("Garage"));
}

TEST_F(PanelManagerTest, InstLogsAnErrorWhenTheSceneHasNoManager) {
    // Load cannot be used here, since it builds a manager and asserts that it is found.
    engine::SceneManager::Register("empty", [] { engine::GameObject::Create("Nothing"); });
    ASSERT_TRUE(runtime.LoadScene("empty"));
    runtime.logs().Clear();
    EXPECT_EQ(PanelManager::Inst(), nullptr);
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace game_test
