/*
 * Checks that a named action is held for as long as at least one bound key or pressed source holds
 * it. Tests change keys, sources or bindings between frames and read Held after a step, because
 * the state settles once a frame, ahead of the Updates. On top of that settled state, an
 * ActionReader runs a callback in each frame until stopped, and an ActionWatch turns differences
 * between polls into press and release callbacks.
 */
#include "engine/input/InputActions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/ActionReader.h"
#include "engine/input/ActionWatch.h"
#include "engine/input/Input.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace engine_test {
namespace {

using engine::InputActions;
using engine::KeyCode;
using ::testing::ElementsAre;

constexpr const char* kGas = "Gas";
constexpr int kButton = 7;
constexpr int kOtherButton = 8;

class InputActionsTest : public HeadlessFixture {
protected:
    InputActionsTest() {
        runtime.RegisterScene("s", [] {});
        runtime.LoadScene("s");
        // A later Bind replaces this key list rather than adding to it, which the table test
        // relies on when it binds G alone.
        InputActions::Bind(kGas, {KeyCode::UpArrow, KeyCode::W});
    }
};

// Notes what it sees of the action in its Update, and presses the action there when told to.
class UpdateNote : public engine::Behaviour {
public:
    // Has to be set before the first step, since Update dereferences it without a check.
    std::vector<std::string>* notes = nullptr;
    bool pressInUpdate = false;

protected:
    void Update() override {
        // Noted before the press below, so the line shows the state this Update found and not the
        // result of its own press.
        notes->push_back(std::string("update ") + (InputActions::Held(kGas) ? "held" : "free"));
        if (pressInUpdate) InputActions::Press(kGas, kButton);
    }
};

TEST_F(InputActionsTest, ABoundKeyAndAPressedSourceHoldTheActionUntilTheLastLetsGo) {
    // Each row acts on the state the rows before it left, so rows can't be reordered or run alone.
    // act is a plain function pointer and accepts only lambdas without captures.
    struct Step {
        const char* what;
        void (*act)();
        bool held;
    };
    const Step steps[] = {
        {"nothing yet", [] {}, false},
        {"W", [] { engine::Input::SetKey(KeyCode::W, true); }, true},
        {"the button too", [] { InputActions::Press(kGas, kButton); }, true},
        {"W let go, the button still held", [] { engine::Input::SetKey(KeyCode::W, false); }, true},
        {"a second press of the same button", [] { InputActions::Press(kGas, kButton); }, true},
        {"the other key and another button",
         [] {
             engine::Input::SetKey(KeyCode::UpArrow, true);
             InputActions::Press(kGas, kOtherButton);
         },
         true},
        {"both buttons let go, the key held",
         [] {
             // kButton was pressed twice but is released once. Presses of one source are not
             // counted, or the action would stay held after the last key goes up two rows on.
             InputActions::Release(kGas, kButton);
             InputActions::Release(kGas, kOtherButton);
         },
         true},
        {"the last key let go", [] { engine::Input::SetKey(KeyCode::UpArrow, false); }, false},
        {"a release of what holds nothing", [] { InputActions::Release(kGas, kButton); }, false},
        {"W after a bind without it",
         [] {
             InputActions::Bind(kGas, {KeyCode::G});
             engine::Input::SetKey(KeyCode::W, true);
         },
         false},
        {"the new key", [] { engine::Input::SetKey(KeyCode::G, true); }, true},
        {"a reset of the input",
         [] {
             InputActions::Press(kGas, kButton);
             // W and G are down and kButton is pressed at this point; the reset has to clear the
             // keys and the sources for the action to read as free.
             engine::Input::ResetAll();
         },
         false},
    };
    for (const Step& step : steps) {
        step.act();
        runtime.Step();
        EXPECT_EQ(InputActions::Held(kGas), step.held) << step.what;
    }
}

TEST_F(InputActionsTest, TheStateSettlesOnceAFrameBeforeAnyUpdateSoEveryReaderOfAFrameSeesTheSame) {
    std::vector<std::string> notes;
    auto* early = engine::GameObject::Create("early")->AddComponent<UpdateNote>();
    early->notes = &notes;
    early->pressInUpdate = true;
    engine::ActionReader reader;
    // Started after the early object was made, yet its note comes first in each frame: the reader
    // runs ahead of the Updates whatever the order of creation.
    reader.Start([&notes] { notes.push_back(std::string("read ") + (InputActions::Held(kGas) ? "held" : "free")); });
    engine::GameObject::Create("late")->AddComponent<UpdateNote>()->notes = &notes;

    runtime.Step();
    // The press in the first Update waits for the next frame; the later Update of the same frame does not see it.
    EXPECT_THAT(notes, ElementsAre("read free", "update free", "update free"));
    notes.clear();
    runtime.Step();
    EXPECT_THAT(notes, ElementsAre("read held", "update held", "update held"));

    notes.clear();
    // Only the reader's line disappears; the action stays held because nothing has released
    // kButton.
    reader.Stop();
    runtime.Step();
    EXPECT_THAT(notes, ElementsAre("update held", "update held"));
}

TEST_F(InputActionsTest, AWatchHearsEachPressAndReleaseOnceAndOnItsReturnWhatChangedWhileItWasAway) {
    std::vector<std::string> heard;
    engine::ActionWatch watch(kGas);
    const auto poll = [&] {
        watch.Poll([&heard] { heard.emplace_back("pressed"); }, [&heard] { heard.emplace_back("released"); });
    };
    runtime.Press(KeyCode::W);
    runtime.Step();
    poll();
    // A second poll in the same frame, and one in a later frame with the key still down, add
    // nothing: only a change since the last poll is heard.
    poll();
    runtime.Step();
    poll();
    runtime.Release(KeyCode::W);
    runtime.Step();
    poll();
    EXPECT_THAT(heard, ElementsAre("pressed", "released"));

    // Away while W went down and up again: nothing to hear. Away while it went down: a press.
    heard.clear();
    runtime.Press(KeyCode::W);
    runtime.Step();
    runtime.Release(KeyCode::W);
    runtime.Step();
    poll();
    EXPECT_TRUE(heard.empty());
    runtime.Press(KeyCode::W);
    runtime.Step(3);
    poll();
    EXPECT_THAT(heard, ElementsAre("pressed"));
}

TEST_F(InputActionsTest, AnActionNothingBindsOrPressesReadsAsLetGoWithOneWarning) {
    runtime.Step();
    // Both reads concern the same unknown name and share a single warning.
    EXPECT_FALSE(InputActions::Held("Nitro"));
    EXPECT_FALSE(InputActions::Held("Nitro"));
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 1u);

    // A button's press makes it known: an action of the screen alone needs no key.
    InputActions::Press("Horn", kButton);
    // A press from code settles like any other, so Horn reads as held only after this step.
    runtime.Step();
    EXPECT_TRUE(InputActions::Held("Horn"));
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine_test
