/*
 * Builds a settled pile of bodies around one carrier and checks which of them CarriedLoad counts
 * and where Follow puts them once the carrier has moved. The fixture makes the scene anew for each
 * test. A load is gathered when CarriedLoad is constructed, so the test of Follow builds it first,
 * moves the carrier next and calls Follow last.
 */
#include "engine/physics/CarriedLoad.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace engine_test {
namespace {

using engine::CarriedLoad;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

// A flat 4 × 1 × 6 m carrier on a box that it stands on, with a crate on its deck, a crate on that crate, a crate
// held up by nothing inside the carrier's trigger (a load bed's volume), and a crate leaning on its side.
class CarriedLoadTest : public PhysicsFixture {
protected:
    // The touching faces matter here: the base ends at y 0.5, where the carrier starts, and the
    // crate leaning at x 2.3 with half width 0.3 meets the carrier's side at x 2.0. The trigger
    // spans y 1.5 to 3.5 in the world. The crate inside it is made after the half second of
    // settling and without gravity, so it still floats there when a test begins.
    void SetUp() override {
        PhysicsScene::Ground({0, -0.5f, 0}, {40, 1, 40});
        base = PhysicsScene::Box({0, 0.25f, 0}, {3, 0.5f, 3}, 500);
        carrier = PhysicsScene::Box({0, 1, 0}, {4, 1, 6}, 2000);
        engine::GameObject* volume = engine::GameObject::Create("Volume");
        volume->transform()->SetParent(carrier->transform(), false);
        volume->transform()->SetLocalPosition({0, 1.5f, -2});
        auto* trigger = volume->AddComponent<engine::BoxCollider>();
        trigger->SetSize({4, 2, 2});
        trigger->SetIsTrigger(true);
        onDeck = PhysicsScene::Box({1, 1.75f, 1}, {0.5f, 0.5f, 0.5f}, 20);
        stacked = PhysicsScene::Box({1, 2.25f, 1}, {0.4f, 0.4f, 0.4f}, 10);
        beside = PhysicsScene::Box({2.3f, 1, 0}, {0.6f, 2, 0.6f}, 20);
        Seconds(0.5f);
        inVolume = PhysicsScene::Box({-1, 2.5f, -2}, {0.4f, 0.4f, 0.4f}, 10);
        inVolume->SetUseGravity(false);
        Steps(1);
    }

    // Coordinates in the carrier's own frame stay equal through any move or turn that the piece
    // shares with it.
    static Vector3 OnCarrier(const Rigidbody& carrier, const Rigidbody& piece) {
        return carrier.transform()->InverseTransformPoint(piece.position());
    }

    Rigidbody* base = nullptr;
    Rigidbody* carrier = nullptr;
    Rigidbody* onDeck = nullptr;
    Rigidbody* stacked = nullptr;
    Rigidbody* inVolume = nullptr;
    Rigidbody* beside = nullptr;
};

TEST_F(CarriedLoadTest, TheLoadIsWhatRestsOnTheCarrierOrLiesInItsTriggers) {
    // The three are the crate on the deck, the one stacked on it and the one floating in the
    // trigger.
    EXPECT_EQ(CarriedLoad(carrier).count(), 3);
    EXPECT_EQ(CarriedLoad(nullptr).count(), 0);
    EXPECT_EQ(CarriedLoad(beside).count(), 0);
    EXPECT_EQ(CarriedLoad(onDeck).count(), 1) << "the crate stacked on it";
}

TEST_F(CarriedLoadTest, FollowPutsTheLoadBackInItsPlaceMovingAsTheCarrierDoes) {
    const Vector3 deck = OnCarrier(*carrier, *onDeck);
    const Vector3 stack = OnCarrier(*carrier, *stacked);
    const Vector3 volume = OnCarrier(*carrier, *inVolume);
    const Vector3 leaning = beside->position();
    const Vector3 under = base->position();
    const CarriedLoad load(carrier);
    carrier->transform()->SetPositionAndRotation(carrier->position() + Vector3{0, 2, 0}, Quaternion::Euler(0, 30, 0));
    carrier->SetVelocity({1, 0, 0});
    carrier->SetAngularVelocity({0, 0.2f, 0});
    load.Follow();
    EXPECT_LT((OnCarrier(*carrier, *onDeck) - deck).magnitude(), 1e-4f);
    EXPECT_LT((OnCarrier(*carrier, *stacked) - stack).magnitude(), 1e-4f);
    EXPECT_LT((OnCarrier(*carrier, *inVolume) - volume).magnitude(), 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(onDeck->rotation(), carrier->rotation()), 0.0f, 0.5f);
    // The spin counts too: about 1.4 m from the axis, 0.2 rad/s adds some 0.28 m/s, far beyond the
    // tolerance, so copying the carrier's velocity alone would fail.
    EXPECT_LT((onDeck->velocity() - carrier->GetPointVelocity(onDeck->position())).magnitude(), 0.05f);
    EXPECT_LT((beside->position() - leaning).magnitude(), 1e-4f) << "leaning on its side is not carried";
    EXPECT_LT((base->position() - under).magnitude(), 1e-4f) << "what the carrier stands on stays";
}

}  // namespace
}  // namespace engine_test
