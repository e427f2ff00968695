/*
 * Checks the switch between a vehicle's cabin view and its outside view. The fixture hangs two
 * models and two cameras under one vehicle and hands them to the control; SetViewPoint then turns
 * one pair on, the other off, and records the choice in IsFirstPerson. The tests read the active
 * flags straight after the call, without stepping a frame in between.
 */
#include "game/cameras/ViewSwitchingControl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using game::ViewSwitchingControl;

class ViewSwitchingControlTest : public engine_test::HeadlessFixture {
protected:
    ViewSwitchingControlTest() {
        runtime.RegisterScene("GameScene", [] {});
        runtime.LoadScene("GameScene");
        GameObject* vehicle = GameObject::Create("Vehicle");
        views = vehicle->AddComponent<ViewSwitchingControl>();
        for (auto* part : {&inner, &outer, &innerCamera, &outerCamera}) {
            *part = GameObject::Create("Piece");
            (*part)->transform()->SetParent(vehicle->transform(), false);
        }
        views->VehicleInnerObj = inner;
        views->VehicleOuterObj = outer;
        views->InnerCamera = innerCamera;
        views->OuterCamera = outerCamera;
    }

    // Reads all four objects, so it can't be used once one of them has been destroyed.
    void ExpectShown(bool cabin) const {
        EXPECT_EQ(inner->activeSelf(), cabin);
        EXPECT_EQ(innerCamera->activeSelf(), cabin);
        EXPECT_EQ(outer->activeSelf(), !cabin);
        EXPECT_EQ(outerCamera->activeSelf(), !cabin);
        EXPECT_EQ(views->IsFirstPerson, cabin);
    }

    ViewSwitchingControl* views = nullptr;
    GameObject *inner = nullptr, *outer = nullptr, *innerCamera = nullptr, *outerCamera = nullptr;
};

TEST_F(ViewSwitchingControlTest, EachViewShowsItsModelAndCameraAndHidesTheOthers) {
    // Setting the field alone switches nothing; the objects change only through SetViewPoint.
    views->IsFirstPerson = true;
    runtime.Step();
    EXPECT_TRUE(outer->activeSelf());  // nothing changes before the first call

    // Each view is also asked for twice in a row: a repeated call must leave the same state and
    // not toggle it.
    for (bool cabin : {true, true, false, false, true}) {
        views->SetViewPoint(cabin);
        ExpectShown(cabin);
    }
    views->SetViewPoint(!views->IsFirstPerson);  // the HUD's camera button
    ExpectShown(false);
}

TEST_F(ViewSwitchingControlTest, MissingObjectsAreSkipped) {
    // Two ways for an object to be missing: destroyed while the control still refers to it, and a
    // reference that is empty. The remaining object of each pair must still switch, and nothing
    // may be logged as an error.
    engine::Object::DestroyImmediate(innerCamera);
    views->VehicleOuterObj.Reset();
    views->SetViewPoint(true);
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_FALSE(outerCamera->activeSelf());
    EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game_test
