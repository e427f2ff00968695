/*
 * Tests the message pop-up and the panel mask in a headless engine, with small scenes built in
 * code. The pop-up fixture registers a button template and two scenes, loads the first one and
 * steps a frame; its tests then work on the instance that PopUp::Inst() gives. NewCoice turns a
 * list of pButt into button copies, and the tests move engine time forward to see the fade reach
 * its end. The mask test shares no state with these and builds a scene of its own.
 */
#include "game/menus/ui/PopUp.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ui/PanelMask.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/UiPointer.h"

namespace game_test {
namespace {

using game::PanelMask;
using game::pButt;
using game::PopUp;

constexpr const char* kButtonTemplate = "tests/popup/button";
// Must be longer than a whole fade, because the tests compare alpha with exactly 0 or 1 after
// stepping this long.
constexpr float kFadeSeconds = 1.5f;

// Serves both the buttons placed in the scene and the registered template, so a copy has the same
// parts as its etalon. The label starts as "OK", which lets a test see that a copy without a
// caption of its own keeps the template's text.
engine::GameObject* MakeButton(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200.0f, 60.0f});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    engine::GameObject* label = engine::GameObject::Create("Text");
    label->AddComponent<engine::RectTransform>()->SetParent(rect, false);
    label->AddComponent<engine::Text>()->text = "OK";
    return object;
}

// A pop-up canvas with two avatars and the four button templates side by side.
void BuildPopUp() {
    // The object names form the path "PopUpCanvas/Box/Close" that the close test clicks, so
    // renaming one breaks that test.
    engine::GameObject* canvas = engine::GameObject::Create("PopUpCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    box->AddComponent<engine::CanvasGroup>();
    auto* popup = box->AddComponent<PopUp>();
    popup->cGroup = box->GetComponent<engine::CanvasGroup>();
    // The order here sets the index that NewCoice takes: 1 picks Avatar1.
    for (const char* name : {"Avatar0", "Avatar1"}) {
        engine::GameObject* avatar = engine::GameObject::Create(name);
        avatar->AddComponent<engine::RectTransform>()->SetParent(box->transform(), false);
        popup->avatars.emplace_back(avatar->AddComponent<engine::Image>());
    }
    engine::GameObject* message = engine::GameObject::Create("Message");
    message->AddComponent<engine::RectTransform>()->SetParent(box->transform(), false);
    popup->messageText = message->AddComponent<engine::Text>();
    engine::Ref<engine::Button>* etalons[] = {&popup->yesButtonEtalon, &popup->noButtonEtalon, &popup->okButtonEtalon,
                                              &popup->defaultButtonEtalon};
    // The etalons land at x = -450, -150, 150 and 450. Each place is different, so a copy's
    // position tells which etalon it was made from.
    float x = -450.0f;
    for (engine::Ref<engine::Button>* etalon : etalons) {
        engine::GameObject* button = MakeButton("Etalon");
        button->transform()->SetParent(box->transform(), false);
        static_cast<engine::RectTransform*>(button->transform())->SetAnchoredPosition({x, -100.0f});
        x += 300.0f;
        *etalon = button->GetComponent<engine::Button>();
        // Load needs the template registered under this path already, so the fixture hands over
        // its registrations before it loads the scene.
        popup->etalonTemplates.push_back({*etalon, engine::Resources::Load(kButtonTemplate)});
    }
    engine::GameObject* close = MakeButton("Close");
    close->transform()->SetParent(box->transform(), false);
    // Sits at y = 200, clear of the etalon row at y = -100, so a click on it cannot land on one of
    // those buttons.
    static_cast<engine::RectTransform*>(close->transform())->SetAnchoredPosition({0.0f, 200.0f});
    popup->closeButton = close->GetComponent<engine::Button>();
}

class PopUpTest : public engine_test::HeadlessFixture {
protected:
    PopUpTest() {
        runtime.AddSetup([] {
            engine::Resources::Register(kButtonTemplate, [] { return MakeButton("Choice"); });
            engine::SceneManager::Register("popup", BuildPopUp);
            engine::SceneManager::Register("next", [] { engine::GameObject::Create("Road"); });
        });
        // EXPECT is used because gtest's ASSERT macros return from the function and do not compile
        // in a constructor.
        EXPECT_TRUE(runtime.LoadScene("popup"));
        runtime.Step();
        popup = PopUp::Inst();
    }

    // Skips references whose button has been destroyed, so the count covers live copies only. The
    // raw pointers hold until the next message replaces the buttons.
    std::vector<engine::Button*> Copies() const {
        std::vector<engine::Button*> copies;
        for (const engine::Ref<engine::Button>& button : popup->allButtons)
            if (button) copies.push_back(button.get());
        return copies;
    }

    PopUp* popup = nullptr;
};

TEST_F(PopUpTest, AMessageShowsItsButtonsAndOneAvatarAndFadesIn) {
    ASSERT_NE(popup, nullptr);
    // Before the first message the pop-up is fully transparent and its etalons are switched off;
    // only the copies are meant to be seen.
    EXPECT_EQ(popup->cGroup->alpha, 0.0f);
    EXPECT_FALSE(popup->yesButtonEtalon->gameObject()->activeSelf());
    int yes = 0;
    popup->NewCoice("Buy the truck?", 1,
                    {pButt(
                         PopUp::YES(), [&] { ++yes; }, "Buy"),
                     pButt(PopUp::NO(), [] {})});
    // Copies come in the order of the pButt list. The first has the caption "Buy", the second
    // gives none and shows the template's "OK".
    const std::vector<engine::Button*> copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->GetComponentInChildren<engine::Text>()->text, "Buy");
    EXPECT_EQ(copies[1]->GetComponentInChildren<engine::Text>()->text, "OK");
    EXPECT_EQ(copies[0]->transform()->parent(), popup->transform());
    EXPECT_EQ(copies[0]->transform()->localPosition(), popup->yesButtonEtalon->transform()->localPosition());
    EXPECT_EQ(popup->messageText->text, "Buy the truck?");
    EXPECT_FALSE(popup->avatars[0]->gameObject()->activeSelf());
    EXPECT_TRUE(popup->avatars[1]->gameObject()->activeSelf());
    // Input is accepted at once, while the fade-in is still to run.
    EXPECT_TRUE(popup->cGroup->interactable);
    runtime.StepSeconds(kFadeSeconds);
    EXPECT_EQ(popup->cGroup->alpha, 1.0f);

    // A choice runs its action and blocks further input in the same call; the fade-out follows
    // over the next frames.
    copies[0]->onClick.Invoke();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(popup->cGroup->interactable);
    runtime.StepSeconds(kFadeSeconds);
    EXPECT_EQ(popup->cGroup->alpha, 0.0f);
}

TEST_F(PopUpTest, ANewMessageReplacesTheButtonsOfTheLastOne) {
    popup->NewCoice("First", 0, {pButt(PopUp::YES()), pButt(PopUp::NO())});
    // Held as a Ref, not a raw pointer, so that it turns false once the button is destroyed.
    const engine::Ref<engine::Button> first = Copies()[0];
    // Index 5 is past the two avatars, which hides both instead of failing. A pButt without
    // arguments takes the place of the ok etalon, x = 150.
    popup->NewCoice("Second", 5, {pButt()});
    runtime.Step();
    EXPECT_FALSE(first);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0]->transform()->localPosition(), popup->okButtonEtalon->transform()->localPosition());
    EXPECT_FALSE(popup->avatars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->avatars[1]->gameObject()->activeSelf());
}

TEST_F(PopUpTest, OnePopUpSurvivesSceneLoadsAndASecondOneGoes) {
    const engine::Ref<PopUp> first = popup;
    // Loading the same scene again builds a second pop-up. The earlier instance has to stay the
    // one behind Inst(), and the newcomer has to be gone after one frame.
    ASSERT_TRUE(runtime.LoadScene("popup"));
    runtime.Step();
    EXPECT_TRUE(first);
    EXPECT_EQ(PopUp::Inst(), first.get());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<PopUp>().size(), 1u);
    // This scene has no pop-up of its own, so the first can only be alive by having outlived the
    // load.
    ASSERT_TRUE(runtime.LoadScene("next"));
    runtime.Step();
    EXPECT_TRUE(first);
}

TEST_F(PopUpTest, TheCloseButtonFadesThePopUpOut) {
    popup->Open();
    runtime.StepSeconds(kFadeSeconds);
    ASSERT_TRUE(engine_test::ClickPath("PopUpCanvas/Box/Close"));
    runtime.StepSeconds(kFadeSeconds);
    EXPECT_EQ(popup->cGroup->alpha, 0.0f);
    EXPECT_FALSE(popup->cGroup->blocksRaycasts);
}

class PanelMaskTest : public engine_test::HeadlessFixture {};

TEST_F(PanelMaskTest, TheMaskShowsWhileAnyServiceDialogIsUp) {
    PanelMask* mask = nullptr;
    // The builder writes to a local of this test through a reference, so the scene may be loaded
    // only while the test runs.
    engine::SceneManager::Register("mask", [&] {
        mask = engine::GameObject::Create("PanelMask")->AddComponent<PanelMask>();
        mask->popad = engine::GameObject::Create("PopAd");
        mask->moreGame = engine::GameObject::Create("MoreGames");
        mask->quitGame = engine::GameObject::Create("Quit");
        mask->mask = engine::GameObject::Create("Mask");
    });
    ASSERT_TRUE(runtime.LoadScene("mask"));
    const engine::Ref<engine::GameObject> dialogs[] = {mask->popad, mask->moreGame, mask->quitGame};
    // The dialogs are switched off before the first step, so the mask has to start out hidden.
    for (const auto& dialog : dialogs) dialog->SetActive(false);
    runtime.Step();
    EXPECT_FALSE(mask->mask->activeSelf());
    for (const auto& dialog : dialogs) {
        dialog->SetActive(true);
        runtime.Step();
        EXPECT_TRUE(mask->mask->activeSelf()) << dialog->name;
        dialog->SetActive(false);
        runtime.Step();
        EXPECT_FALSE(mask->mask->activeSelf()) << dialog->name;
    }
    // A destroyed dialog counts as closed: the next frame has to cope with the dead reference and
    // leave the mask hidden.
    engine::Object::DestroyImmediate(mask->quitGame.get());
    runtime.Step();
    EXPECT_FALSE(mask->mask->activeSelf());
}

}  // namespace
}  // namespace game_test
