/*
 * Checks what wears down or ends a truck run: a roll onto the side, impacts with the ground and
 * cargo leaving the load bed. Start loads the scene, taps through to the run and caches the car
 * with its CrashDetector. Most tests then call the collision and trigger callbacks directly, so
 * the result does not depend on real physics contacts, and read the outcome from the HUD and the
 * hit points. Hit points exist twice: static in SaveController for the detector, and as HP in
 * CarCollider for trigger entries.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/CarCollider.h"
#include "game/level/CargoLostDetector.h"
#include "game/level/CrashDetector.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/game/FrontBSceneFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class CrashAndCargoTest : public FrontBSceneFixture {
protected:
    // The cached pointers belong to the loaded scene, so a test that starts again after a restart
    // has to come through here to refresh them. The ASSERT macros need a function returning void,
    // and on failure they leave this helper, not the test that called it.
    void Start(bool freeMode, int level = 0) {
        LoadGameScene(freeMode, level, 0);
        ASSERT_TRUE(TapToStart());
        car = Car();
        ASSERT_NE(car, nullptr);
        detector = car->GetComponent<game::CrashDetector>();
    }
    // A contact with the level's ground at the given body velocity.
    void HitTerrain(const Vector3& velocity) {
        // The detector takes the impact speed from the body, not from the contact, so the velocity
        // has to be set before the callback.
        car->GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
        engine::Collision contact;
        contact.gameObject = GameObject::Find("Terrain");
        detector->OnCollisionEnter(contact);
    }
    // A collider tagged `tag` standing in for what touched the vehicle.
    engine::Collider* Tagged(const char* tag) {
        GameObject* object = GameObject::Create(tag);
        object->tag = tag;
        return object->AddComponent<engine::BoxCollider>();
    }

    GameObject* car = nullptr;
    game::CrashDetector* detector = nullptr;
};

TEST_F(CrashAndCargoTest, LyingOnItsSideFailsTheRunButUpsideDownDoesNot) {
    // The failing angles form two bands: one begins between 75 and 76 and ends before 180, the
    // other begins above 240 and ends before 285. A truck on its roof, at 200 for example, lies
    // between them and does not fail.
    const std::pair<float, bool> rolls[] = {{0.0f, false},  {75.0f, false},  {76.0f, true},   {90.0f, true},
                                            {179.0f, true}, {180.0f, false}, {200.0f, false}, {240.0f, false},
                                            {250.0f, true}, {284.0f, true},  {285.0f, false}, {350.0f, false}};
    for (const auto& [z, fails] : rolls) EXPECT_EQ(game::CrashDetector::IsRolledOver(z), fails) << z;
    Start(false);
    runtime.Step(5);
    EXPECT_FALSE(Hud()->isShowCrash);
    // Rolled through the rigidbody, then given two frames for the detector to pick up the angle.
    // The tolerance of 2 degrees leaves room for physics acting meanwhile.
    car->GetComponent<engine::Rigidbody>()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    runtime.Step(2);
    EXPECT_NEAR(detector->rotation, 90.0f, 2.0f);
    EXPECT_TRUE(Hud()->isShowCrash);
    EXPECT_TRUE(GameObject::Find(content::frontb_paths::kCrashScreen)->activeSelf());
}

TEST_F(CrashAndCargoTest, FreeModeTerrainImpactsCostHitPointsBySpeed) {
    // Speed along the ground decides and vertical speed is ignored: {0.5, -5, 0.5} is about 0.71
    // horizontally and costs nothing, while 0.81 costs 10 and 1.9 costs 20. The lower limit is
    // strict, since exactly 0.8 is free.
    const std::pair<Vector3, int> impacts[] = {
        {{2.0f, 0.0f, 0.0f}, 20},  {{0.0f, -9.0f, -1.9f}, 20}, {{1.0f, 0.0f, 0.0f}, 10},
        {{0.0f, 0.0f, 0.81f}, 10}, {{0.5f, -5.0f, 0.5f}, 0},   {{0.8f, 0.0f, 0.0f}, 0},
    };
    for (const auto& [velocity, damage] : impacts) EXPECT_EQ(game::CrashDetector::DamageFor(velocity), damage);
    Start(true);
    ASSERT_EQ(SaveController::car_hp, 100);
    HitTerrain({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(SaveController::car_hp, 90);
    EXPECT_FLOAT_EQ(Hud()->hp->value(), 0.9f);
    HitTerrain({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(SaveController::car_hp, 90);
    SaveController::car_hp = 100;
    // Five hits of 20 use up the 100 points. The flag is checked before each hit, so the crash
    // screen may come with the fifth and no earlier.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Hud()->isShowCrash) << i;
        HitTerrain({2.0f, 0.0f, 0.0f});
    }
    EXPECT_EQ(SaveController::car_hp, 0);
    EXPECT_FLOAT_EQ(Hud()->hp->value(), 0.0f);
    EXPECT_TRUE(Hud()->isShowCrash);
    // One more hit at zero must leave zero, not -20.
    HitTerrain({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(SaveController::car_hp, 0);
}

TEST_F(CrashAndCargoTest, LevelModeImpactsCostNothingButStillClearTheLift) {
    Start(false);
    runtime.StepSeconds(2.0f);
    SaveController::car_hp = 100;
    // About 7.1 along the ground, far more than the 2 that costs 20 points in free mode, so the
    // unchanged value is due to the mode.
    HitTerrain({5.0f, 0.0f, 5.0f});
    EXPECT_EQ(SaveController::car_hp, 100);
    Hud()->ResetTruck();
    ASSERT_TRUE(HUDController::IsReseting);
    // Ground contact is what ends the lift, and it does so although the same contact does no
    // damage in this mode.
    HitTerrain({5.0f, 0.0f, 5.0f});
    EXPECT_FALSE(HUDController::IsReseting);
    EXPECT_FALSE(Hud()->isShowCrash);
}

TEST_F(CrashAndCargoTest, FastTerrainTriggerEntriesWearTheVehicleDownInFreeMode) {
    Start(true);
    auto* hits = car->GetComponent<game::CarCollider>();
    engine::Collider* terrain = Tagged("Terrain");
    // An entry at 4 is harmless and one at 6 counts, so the limit lies between them.
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, 4.0f});
    hits->OnTriggerEnter(*terrain);
    EXPECT_FLOAT_EQ(hits->HP, 100.0f);
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, 6.0f});
    // Fast enough, but without the terrain tag, so it must cost nothing.
    hits->OnTriggerEnter(*Tagged("Untagged"));
    EXPECT_FLOAT_EQ(hits->HP, 100.0f);
    // Each fast entry takes 5: nineteen leave 100 - 95 = 5, and the twentieth reaches 0 and brings
    // up the crash screen.
    for (int i = 0; i < 19; ++i) hits->OnTriggerEnter(*terrain);
    EXPECT_FLOAT_EQ(hits->HP, 5.0f);
    EXPECT_FALSE(Hud()->isShowCrash);
    hits->OnTriggerEnter(*terrain);
    EXPECT_FLOAT_EQ(hits->HP, 0.0f);
    EXPECT_TRUE(Hud()->isShowCrash);
}

TEST_F(CrashAndCargoTest, CargoLeavingTheLoadBedFailsTheRunInEitherMode) {
    for (const bool freeMode : {false, true}) {
        SCOPED_TRACE(freeMode);
        Start(freeMode, 1);
        auto* bed = GameObject::FindWithTag("PlayerBox")->GetComponent<game::CargoLostDetector>();
        // Something other than cargo leaves first, to show that the tag decides and not the exit
        // itself.
        bed->OnTriggerExit(*Tagged("Untagged"));
        EXPECT_FALSE(Hud()->isShowCrash);
        bed->OnTriggerExit(*Tagged("cargo"));
        EXPECT_TRUE(Hud()->isShowCrash);
        EXPECT_FALSE(Hud()->level_finished);
        // The bed stops being a trigger, so later pieces stay where they fall.
        EXPECT_FALSE(GameObject::FindWithTag("PlayerBox")->GetComponent<engine::BoxCollider>()->isTrigger());
        runtime.Restart();
    }
}

// The result screen shows once: the truck still on its side in later frames, or cargo falling out after the run
// ended, asks for it again and repeats nothing: no second interstitial, no second call for its buttons.
TEST_F(CrashAndCargoTest, AResultScreenAskedForAgainRepeatsNothing) {
    struct Case {
        const char* name;
        bool finished;
        const char* buttons;
    };
    const Case cases[] = {
        {"the fail screen", false, content::frontb_paths::kCrashButtons},
        {"the finished screen", true, content::frontb_paths::kFinishedButtons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(false, 1);
        if (c.finished) {
            Hud()->LevelFinished();
        } else {
            Hud()->ShowCrashScreen();
        }
        // Longer than the delay before the result buttons appear, so the first showing is complete
        // when the counts below are taken.
        runtime.StepSeconds(1.5f);
        GameObject* buttons = GameObject::Find(c.buttons);
        ASSERT_NE(buttons, nullptr);
        ASSERT_TRUE(buttons->activeSelf());
        const int shown = engine_test::PlatformStandIns::adNetwork().shownCount();
        const int loads = engine_test::PlatformStandIns::adNetwork().loadRequests();
        // Hidden by hand as a probe: showing the screen again would turn the buttons back on.
        buttons->SetActive(false);

        // Three more requests for the screen follow: the roll, the lost cargo and a direct call.
        car->GetComponent<engine::Rigidbody>()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
        auto* bed = GameObject::FindWithTag("PlayerBox")->GetComponent<game::CargoLostDetector>();
        bed->OnTriggerExit(*Tagged("cargo"));
        Hud()->ShowCrashScreen();
        runtime.StepSeconds(2.0f);
        EXPECT_EQ(engine_test::PlatformStandIns::adNetwork().shownCount(), shown);
        EXPECT_EQ(engine_test::PlatformStandIns::adNetwork().loadRequests(), loads);
        EXPECT_FALSE(buttons->activeSelf());
        // The first outcome stands. After a finish, the later failures neither clear
        // level_finished nor open the crash screen.
        EXPECT_EQ(Hud()->level_finished, c.finished);
        EXPECT_EQ(Hud()->CrashScreen->activeSelf(), !c.finished);
        runtime.Restart();
    }
}

}  // namespace
}  // namespace game_test
