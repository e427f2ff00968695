/*
 * Checks how the kit body on front-end B's car reacts to contacts: ending the run, playing the
 * crash sound and collecting impacts for its visuals. Start loads the scene and caches the car
 * with its CarVisuals and CarSound, and Touch builds a contact that the tests pass straight to
 * OnCollisionEnter. Sounds are verified by counting the one-shot children the car has gained, so
 * the order of contacts and frames matters to the counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/CrashDetector.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/CarVisuals.h"
#include "game/vehicle/kit/Skidmarks.h"
#include "tests/support/game/FrontBSceneFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::CarSound;
using game::CarVisuals;

// Front-end B's vehicle with its kit body in "GameScene", with the real HUD.
class FrontBCarBodyTest : public FrontBSceneFixture {
protected:
    void Start(bool freeMode) {
        LoadGameScene(freeMode, 0, 0);
        ASSERT_TRUE(TapToStart());
        car = Car();
        ASSERT_NE(car, nullptr);
        visuals = car->GetComponent<CarVisuals>();
        sound = car->GetComponent<CarSound>();
        ASSERT_NE(visuals, nullptr);
        ASSERT_NE(sound, nullptr);
    }

    // The one-shots playing the car's crash sound.
    std::vector<engine::AudioSource*> CrashSounds() const {
        std::vector<engine::AudioSource*> out;
        // One-shots are looked for among the car's direct children. Name and clip must both match,
        // and the source is tested for null before its clip is read. The clip to compare comes
        // from `sound`, so this is for use only while that component exists.
        for (int i = 0; i < car->transform()->childCount(); ++i) {
            GameObject* child = car->transform()->GetChild(i)->gameObject();
            auto* source = child->GetComponent<engine::AudioSource>();
            if (child->name == CarSound::kOneShotName && source && source->clip() == sound->CrashSound)
                out.push_back(source);
        }
        return out;
    }

    // A first contact with an object tagged `tag`.
    engine::Collision Touch(const char* tag) {
        // The tag doubles as the object's name. The list of contact points stays empty; a test
        // that needs one adds it.
        GameObject* object = GameObject::Create(tag);
        object->tag = tag;
        engine::Collision collision;
        collision.gameObject = object;
        collision.collider = object->AddComponent<engine::BoxCollider>();
        return collision;
    }

    GameObject* car = nullptr;
    CarVisuals* visuals = nullptr;
    CarSound* sound = nullptr;
};

TEST_F(FrontBCarBodyTest, TheFirstRigidObjectCollisionEndsTheRunWithTheCrashSoundOnce) {
    Start(false);
    ASSERT_NE(engine::GameObject::FindObjectOfType<game::Skidmarks>(), nullptr) << "the scene's skid marks";
    // An untagged object comes first: the same callback must neither end the run nor make a sound,
    // so the tag decides.
    visuals->OnCollisionEnter(Touch("Untagged"));
    EXPECT_FALSE(Hud()->isShowCrash);
    EXPECT_TRUE(CrashSounds().empty());

    visuals->OnCollisionEnter(Touch(CarVisuals::kRigidObjectTag));
    EXPECT_TRUE(visuals->IsCollisionRigidObj);
    EXPECT_TRUE(Hud()->isShowCrash);
    ASSERT_EQ(CrashSounds().size(), 1u);
    // The sound is placed at the camera although its source is a child of the car.
    EXPECT_EQ(CrashSounds()[0]->transform()->position(), engine::Camera::main()->transform()->position());
    EXPECT_FLOAT_EQ(CrashSounds()[0]->volume(), 1.0f);

    // No frame runs between the two contacts, so the first one-shot is still there and another
    // would raise the count to 2.
    visuals->OnCollisionEnter(Touch(CarVisuals::kRigidObjectTag));
    EXPECT_EQ(CrashSounds().size(), 1u) << "only the first";
}

TEST_F(FrontBCarBodyTest, TheCrashDetectorPlaysTheCrashSoundThroughTheCarsSound) {
    Start(true);
    auto* detector = car->GetComponent<game::CrashDetector>();
    // No frame runs after this, so the body keeps its speed of 2 and each of the four contacts
    // costs 20: from 100 to 80 here, then from 80 to 20 in the loop below.
    car->GetComponent<engine::Rigidbody>()->SetVelocity({2.0f, 0.0f, 0.0f});
    engine::Collision terrain;
    terrain.gameObject = GameObject::Find("Terrain");
    detector->OnCollisionEnter(terrain);
    EXPECT_EQ(SaveController::car_hp, 80);
    EXPECT_EQ(CrashSounds().size(), 1u);

    // A vehicle without CarSound still loses its hit points, with one warning however often it is hit.
    engine::Object::DestroyImmediate(sound);
    // Emptied so that the count covers just the contacts made without the sound component.
    runtime.logs().Clear();
    for (int i = 0; i < 3; ++i) detector->OnCollisionEnter(terrain);
    EXPECT_EQ(SaveController::car_hp, 20);
    std::size_t warnings = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching entries. Three contacts
    // must still give 1.
    for (const auto& entry : runtime.logs().entries())
        warnings += entry.message.find("no CarSound") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(FrontBCarBodyTest, TheChangeCarStatePausesTheVisualsAndKeepsGatheringContacts) {
    Start(false);
    runtime.Step(10);
    SaveController::change_car_state = SaveController::CHANGE_CAR;
    const engine::Quaternion wheel = visuals->MeshFL->localRotation();
    // A marker value. The visuals rewrite this pivot in a normal frame, as the end of the test
    // shows, so it stays put only while they are paused.
    visuals->PivotFL->SetLocalPosition({5, 5, 5});
    engine::Collision hit = Touch("Untagged");
    engine::ContactPoint contact;
    contact.point = car->transform()->position();
    contact.normal = Vector3::up;
    contact.thisCollider = car->transform()->Find("Chassis")->gameObject()->GetComponent<engine::BoxCollider>();
    hit.contacts.push_back(contact);
    // With a contact point on the chassis and a relative speed of 6, the visuals have an impact to
    // hold back.
    hit.relativeVelocity = {0, 0, -6};
    visuals->OnCollisionEnter(hit);
    car->GetComponent<engine::Rigidbody>()->SetAngularVelocity({0, 0, 0});
    // The car is given a speed of 3, so that a wheel rotation left unchanged points to the pause
    // and not to a standstill.
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 3});
    for (int i = 0; i < 10; ++i) {
        runtime.Step();
        EXPECT_EQ(visuals->localImpactVelocity, Vector3::zero);
    }
    EXPECT_EQ(visuals->MeshFL->localRotation(), wheel);
    EXPECT_EQ(visuals->PivotFL->localPosition(), Vector3(5, 5, 5));
    // The contact was counted during the pause although nothing was published: the collision
    // callback goes on gathering while the work done per frame is held.
    EXPECT_EQ(visuals->m_sumImpactCount, 1);

    SaveController::change_car_state = SaveController::NORMAL_STATE;
    // A single normal frame is enough to publish the stored impact and to overwrite the marker.
    runtime.Step();
    EXPECT_NE(visuals->localImpactVelocity, Vector3::zero) << "published once the state ends";
    EXPECT_NE(visuals->PivotFL->localPosition(), Vector3(5, 5, 5));
}

}  // namespace
}  // namespace game_test
