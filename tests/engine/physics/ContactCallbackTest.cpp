/*
 * Moves bodies into, through and out of triggers and onto solid ground, and compares the callbacks
 * that ContactLog records on both sides with the expected sequence. The fixture's helpers build a
 * trigger or a ball and hand back its log, through which a test also reaches the object and its
 * body. Events arise while steps run, so changes made between two steps show up in the next one.
 * Some tests remove objects during a callback or between steps, and from then on read the
 * surviving logs or Ref handles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/ContactLog.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The helpers return the log and not the object, as the log is what the tests read; the object is
// one call away through gameObject().
class ContactCallbackTest : public PhysicsFixture {
protected:
    // A static trigger cube of 2 m at the origin.
    ContactLog* MakeTrigger(const char* name = "Zone") {
        GameObject* zone = GameObject::Create(name);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return zone->AddComponent<ContactLog>();
    }
    // A sphere of 0.25 m radius with a rigid body.
    ContactLog* MakeBall(const char* name, const Vector3& at, bool kinematic) {
        GameObject* ball = GameObject::Create(name);
        ball->transform()->SetPosition(at);
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        // A kinematic ball stays where it is put, while a dynamic one falls and can be pushed.
        body->SetIsKinematic(kinematic);
        return ball->AddComponent<ContactLog>();
    }
    static engine::Rigidbody* BodyOf(ContactLog* log) { return log->GetComponent<engine::Rigidbody>(); }

    // The events without the stays, which repeat.
    static std::vector<std::string> Transitions(const ContactLog& log) {
        // Looks for "Stay" anywhere in the line, the object's name included, so an object with
        // that word in its name would lose its Enter and Exit here too.
        std::vector<std::string> out;
        for (const std::string& e : log.events)
            if (e.find("Stay") == std::string::npos) out.push_back(e);
        return out;
    }
};

// One way to bring a body along a path: move is called before every step with the position wanted
// next.
struct Mover {
    const char* name;
    bool kinematic;
    std::function<void(engine::Rigidbody&, const Vector3&)> move;
};

TEST_F(ContactCallbackTest, TriggerReportsEnterStayExitWhateverMovesTheBody) {
    const Mover movers[] = {
        {"MovePosition", true, [](engine::Rigidbody& b, const Vector3& p) { b.MovePosition(p); }},
        {"teleport", true, [](engine::Rigidbody& b, const Vector3& p) { b.transform()->SetPosition(p); }},
        {"dynamic", false,
         [](engine::Rigidbody& b, const Vector3& p) {
             b.SetUseGravity(false);
             // True for the first target alone, x = -5, since the next is -4.75. The body then
             // coasts; 12.5 m/s covers the same 0.25 m as the other movers in a step of 0.02 s.
             if (p.x < -4.9f) b.SetVelocity({12.5f, 0, 0});
         }},
    };
    for (const Mover& mover : movers) {
        SCOPED_TRACE(mover.name);
        Fresh();
        ContactLog* zone = MakeTrigger();
        ContactLog* ball = MakeBall("Ball", {-5, 0, 0}, mover.kinematic);
        int inside = 0;
        for (int i = 0; i <= 40; ++i) {
            mover.move(*BodyOf(ball), {-5.0f + 0.25f * static_cast<float>(i), 0, 0});
            Steps(1);
            // Counts steps with the ball's centre inside the cube. The ball of radius 0.25 already
            // touches it from 1.25 m out, so this is a low estimate of the steps in contact.
            if (std::abs(BodyOf(ball)->position().x) < 1.0f) ++inside;
        }
        EXPECT_EQ(Transitions(*zone), (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
        EXPECT_EQ(Transitions(*ball), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
        // Two steps of slack leave room for the Enter and Exit steps. A mover that hits its
        // targets exactly has its centre inside at -0.75 to 0.75, seven steps, so at least five
        // stays are wanted.
        EXPECT_GE(zone->Count("TriggerStay:Ball"), inside - 2);
        EXPECT_GT(zone->Count("TriggerStay:Ball"), 0);
    }
}

TEST_F(ContactCallbackTest, LeavingTheWorldFiresNoExit) {
    const std::pair<const char*, std::function<void(ContactLog*, ContactLog*)>> cases[] = {
        {"deactivate body", [](ContactLog*, ContactLog* ball) { ball->gameObject()->SetActive(false); }},
        {"destroy body", [](ContactLog*, ContactLog* ball) { engine::Object::Destroy(ball->gameObject()); }},
        {"destroy body now",
         [](ContactLog*, ContactLog* ball) { engine::Object::DestroyImmediate(ball->gameObject()); }},
        {"disable trigger",
         [](ContactLog* zone, ContactLog*) { zone->GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
        {"deactivate trigger", [](ContactLog* zone, ContactLog*) { zone->gameObject()->SetActive(false); }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        Fresh();
        ContactLog* zone = MakeTrigger();
        ContactLog* ball = MakeBall("Ball", {0, 0, 0}, true);
        Steps(3);
        // Without an Enter first, the missing Exit below would prove nothing.
        ASSERT_EQ(zone->Count("TriggerEnter:Ball"), 1);
        leave(zone, ball);
        Steps(5);
        // Reads the zone's log and not the ball's, because two of the cases destroy the ball
        // together with its log.
        EXPECT_EQ(zone->Count("TriggerExit:Ball"), 0);
    }
}

TEST_F(ContactCallbackTest, ReactivatedBodyEntersAgain) {
    ContactLog* zone = MakeTrigger();
    ContactLog* ball = MakeBall("Ball", {0, 0, 0}, true);
    Steps(3);
    ball->gameObject()->SetActive(false);
    Steps(3);
    ball->gameObject()->SetActive(true);
    Steps(3);
    // Also when it leaves and comes back between two steps.
    ball->gameObject()->SetActive(false);
    // No step sees the ball gone, yet the next one must report a new Enter: going inactive drops
    // the pair at once. That makes three Enters and no Exit.
    ball->gameObject()->SetActive(true);
    Steps(1);
    EXPECT_EQ(Transitions(*zone),
              (std::vector<std::string>{"TriggerEnter:Ball", "TriggerEnter:Ball", "TriggerEnter:Ball"}));
}

TEST_F(ContactCallbackTest, HandlerMayDestroyTheOtherObjectMidDispatch) {
    ContactLog* zone = MakeTrigger();
    ContactLog* first = MakeBall("First", {0, 0.5f, 0}, true);
    ContactLog* second = MakeBall("Second", {0, -0.5f, 0}, true);
    // The raw pointers dangle once the handler has run; a Ref turns false when its object is
    // destroyed and can still be tested.
    engine::Ref<ContactLog> firstRef(first), secondRef(second);
    int destroyed = 0;
    // Both balls overlap the zone from the start, so the first one is destroyed while the Enter
    // for the other may still be waiting.
    zone->onTriggerEnter = [&](engine::Collider& other) {
        engine::Object::DestroyImmediate(other.gameObject());
        ++destroyed;
    };
    Steps(3);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    std::vector<std::string> entered = Transitions(*zone);
    // Sorted because the order in which the two balls are reported is left open.
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string>{"TriggerEnter:First", "TriggerEnter:Second"}));
    EXPECT_EQ(zone->Count("TriggerStay:First") + zone->Count("TriggerStay:Second"), 0);
}

TEST_F(ContactCallbackTest, HandlerMayDestroyItsOwnObject) {
    ContactLog* zone = MakeTrigger();
    ContactLog* ball = MakeBall("Ball", {0, 0, 0}, true);
    engine::Ref<ContactLog> zoneRef(zone);
    zone->onTriggerEnter = [zone](engine::Collider&) { engine::Object::DestroyImmediate(zone->gameObject()); };
    Steps(3);
    EXPECT_FALSE(zoneRef);
    // The empty list also fixes an order: the zone's handler runs before the ball is told, and
    // destroying the zone drops the ball's own Enter.
    EXPECT_EQ(Transitions(*ball), std::vector<std::string>{});  // the pair went with the trigger
}

TEST_F(ContactCallbackTest, CollisionSequenceWithVelocityAndNormals) {
    ContactLog* ground = PhysicsScene::Ground({0, -0.5f, 0}, {10, 1, 10})->gameObject()->AddComponent<ContactLog>();
    ContactLog* ball = MakeBall("Ball", {0, 2, 0}, false);
    Seconds(2.0f);
    ASSERT_EQ(ball->Count("CollisionEnter:Ground"), 1);
    ASSERT_EQ(ground->Count("CollisionEnter:Ball"), 1);
    // The fall takes about 0.6 s of the two seconds, and the ball lies on the ground for the rest.
    EXPECT_GT(ball->Count("CollisionStay:Ground"), 50);

    // The first collision kept is the Enter, the one that carries the speed of impact. These
    // references point into the logs' vectors, which grow with further steps, so they are read
    // before the ball is moved again below.
    const engine::Collision& hitBall = ball->collisions.front();
    const engine::Collision& hitGround = ground->collisions.front();
    // Speed after a fall of 1.75 m, from y 2 down to the ball's radius of 0.25: about 5.86 m/s.
    const float impact = std::sqrt(2.0f * 9.81f * 1.75f);
    // Other minus this: the ground, at rest, moves up relative to the falling ball.
    EXPECT_NEAR(hitBall.relativeVelocity.y, impact, 0.1f * impact);
    EXPECT_NEAR(hitGround.relativeVelocity.y, -impact, 0.1f * impact);
    ASSERT_GT(hitBall.contactCount(), 0);
    EXPECT_GT(hitBall.GetContact(0).normal.y, 0.99f);     // toward the ball
    EXPECT_LT(hitGround.GetContact(0).normal.y, -0.99f);  // toward the ground
    EXPECT_EQ(hitBall.GetContact(0).thisCollider.get(), ball->GetComponent<engine::Collider>());
    EXPECT_EQ(hitBall.GetContact(0).otherCollider.get(), ground->GetComponent<engine::Collider>());
    EXPECT_NEAR(hitBall.GetContact(0).point.y, 0.0f, 0.05f);
    // The ground has no body, so this is empty and gameObject names the collider's own object.
    EXPECT_FALSE(hitBall.rigidbody);
    EXPECT_EQ(hitBall.gameObject.get(), ground->gameObject());
    EXPECT_EQ(hitGround.rigidbody.get(), BodyOf(ball));

    BodyOf(ball)->SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(ball->Count("CollisionExit:Ground"), 1);
    EXPECT_EQ(ground->Count("CollisionExit:Ball"), 1);
}

TEST_F(ContactCallbackTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    GameObject* root = GameObject::Create("Car");
    root->transform()->SetPosition({0, 3, 0});
    GameObject* part = GameObject::Create("Bumper");
    part->transform()->SetParent(root->transform(), false);
    part->transform()->SetLocalPosition({0, -1, 0});
    // This is the sole collider of the car, so whatever reaches the root's log comes through the
    // shared body. Its bottom lies 1.5 m below the root.
    part->AddComponent<engine::BoxCollider>();
    root->AddComponent<engine::Rigidbody>();
    ContactLog* onRoot = root->AddComponent<ContactLog>();
    ContactLog* onBumper = part->AddComponent<ContactLog>();
    PhysicsScene::Ground({0, -0.5f, 0}, {10, 1, 10});
    Seconds(2.0f);
    EXPECT_EQ(onRoot->Count("CollisionEnter:Ground"), 1);
    EXPECT_EQ(onBumper->Count("CollisionEnter:Ground"), 1);
    // The body rests on its child's box.
    EXPECT_NEAR(root->transform()->position().y, 1.5f, 0.02f);
}

TEST_F(ContactCallbackTest, TriggerOnAMovingBodyTravelsWithIt) {
    ContactLog* coin = MakeTrigger("Coin");
    GameObject* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition({-6, 0, 0});
    auto* body = truck->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    truck->AddComponent<engine::BoxCollider>();
    GameObject* collector = GameObject::Create("Collector");
    collector->transform()->SetParent(truck->transform(), false);
    collector->transform()->SetLocalPosition({0, 0, 0});
    auto* sensor = collector->AddComponent<engine::SphereCollider>();
    sensor->SetRadius(1.5f);
    sensor->SetIsTrigger(true);
    ContactLog* onTruck = truck->AddComponent<ContactLog>();
    body->SetVelocity({6, 0, 0});
    // Two seconds at 6 m/s take the truck from x -6 to 6. The sensor leaves the coin at 2.5, its
    // radius plus the coin's half width, so both Exits have time to arrive.
    Seconds(2.0f);
    EXPECT_EQ(sensor->attachedRigidbody(), body);
    // The truck's box and its sensor each meet the coin; both reach the truck's object.
    EXPECT_EQ(onTruck->Count("TriggerEnter:Coin"), 2);
    EXPECT_EQ(onTruck->Count("TriggerExit:Coin"), 2);
    // The coin may see the sensor under either name, so the sum is checked and not how it splits.
    EXPECT_EQ(coin->Count("TriggerEnter:Truck") + coin->Count("TriggerEnter:Collector"), 2);
    EXPECT_NEAR(body->velocity().x, 6.0f, 1e-4f);  // triggers do not push
}

TEST_F(ContactCallbackTest, StaticCollidersMeetNothing) {
    ContactLog* zone = MakeTrigger();
    // The block sits right inside the zone, but neither has a Rigidbody, and such a pair gives no
    // events.
    PhysicsScene::Ground({0, 0, 0}, {1, 1, 1});
    Steps(3);
    EXPECT_TRUE(zone->events.empty());
}

}  // namespace
}  // namespace engine_test
