/*
 * Holds keys down and checks that a KeyHold turns them into pointer Down and Up events for a
 * handler on the same object. The probe writes what it hears into events, so the order and number
 * of entries tell how often the object was pressed. No canvas or image is needed, as no screen
 * position is involved.
 */
#include "engine/ui/KeyHold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "tests/engine/ui/PointerProbe.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine_test {
namespace {

using engine::KeyCode;
using ::testing::ElementsAre;

class KeyHoldTest : public UiFixture {
protected:
    KeyHoldTest() {
        engine::GameObject* object = engine::GameObject::Create("Gas");
        probe = object->AddComponent<PointerProbe>();
        probe->events = &events;
        hold = object->AddComponent<engine::KeyHold>();
        hold->keys = {KeyCode::UpArrow, KeyCode::W};
        runtime.Step();
    }

    std::vector<std::string> events;
    PointerProbe* probe = nullptr;
    engine::KeyHold* hold = nullptr;
};

TEST_F(KeyHoldTest, EitherKeyHoldsTheButtonUntilTheLastIsLetGo) {
    runtime.Press(KeyCode::UpArrow);
    runtime.Step();
    // The object is already held, so a second key adds no Down; letting go of the first adds no Up
    // either.
    runtime.Press(KeyCode::W);
    runtime.Step();
    runtime.Release(KeyCode::UpArrow);
    runtime.Step();
    EXPECT_THAT(events, ElementsAre("Gas:Down"));
    EXPECT_TRUE(hold->held());
    EXPECT_EQ(probe->last.pointerId, engine::KeyHold::kKeyPointerId);
    runtime.Release(KeyCode::W);
    runtime.Step();
    EXPECT_THAT(events, ElementsAre("Gas:Down", "Gas:Up"));
    EXPECT_FALSE(hold->held());
}

TEST_F(KeyHoldTest, OtherKeysDoNothingAndAButtonShownAgainUnderAHeldKeyIsPressedAnew) {
    runtime.Press(KeyCode::Space);
    runtime.Step();
    EXPECT_TRUE(events.empty());
    runtime.Press(KeyCode::W);
    runtime.Step();
    // W stays down from here to the end. The probe hears no Up as its object is switched off, so
    // the list shows two Downs in a row.
    hold->gameObject()->SetActive(false);
    runtime.Step();
    hold->gameObject()->SetActive(true);
    runtime.Step();
    EXPECT_THAT(events, ElementsAre("Gas:Down", "Gas:Down"));
}

}  // namespace
}  // namespace engine_test
