/*
 * Drives each kit truck up the first level's road and checks that it covers ground, stays upright
 * and ends in gear D. Loading the scene builds the terrain and fills the ground member, so the
 * load has to come before the start height is worked out. The test parameter picks both the truck
 * and, through its remainder by 3, the path its throttle takes, so a given truck is driven by one
 * source and not by all three.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/KitPaths.h"
#include "content/kit/KitTrucks.h"
#include "content/levels/LevelTable.h"
#include "content/tracks/TrackGround.h"
#include "engine/assets/TerrainData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/VarnMobileController.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Every kit truck on the first track's terrain, at its first level's start, driven up the road by one of
// the input sources: the on-screen buttons' W key, the touch controller's gas button or the keyboard axes.
class KitTrackDriveTest : public engine_test::HeadlessFixture, public ::testing::WithParamInterface<int> {
protected:
    KitTrackDriveTest() {
        runtime.AddSetup([] { content::RegisterKitTrucks(); });
        runtime.RegisterScene("track", [this] {
            ground = content::BuildTrackGround(level().trackNo);
            GameObject* terrain = GameObject::Create("Terrain");
            terrain->tag = "Terrain";
            terrain->AddComponent<engine::TerrainCollider>()->SetTerrainData(ground);
        });
    }

    static const content::LevelDefinition& level() { return content::Levels().front(); }

    std::shared_ptr<engine::TerrainData> ground;
};

TEST_P(KitTrackDriveTest, TheTruckDrivesUpTheRoadThroughItsInputSource) {
    const int index = GetParam();
    enum Source { kButtons, kTouch, kKeyboard };
    // Index 0 gives the buttons, 1 touch, 2 the keyboard and 3 the buttons again, in the order of
    // the enum.
    const Source source = static_cast<Source>(index % 3);
    runtime.LoadScene("track");
    const content::LevelDefinition& l = level();
    // The level's start is a point on the ground plane, so its y becomes the world z. The truck
    // starts 0.3 above the terrain and drops onto its wheels.
    const Vector3 start{l.start.x, content::GroundHeight(*ground, l.start.x, l.start.y) + 0.3f, l.start.y};
    GameObject* truck = engine::Object::Instantiate(engine::Resources::Load(content::kit_paths::Truck(index)), start,
                                                    engine::Quaternion::Euler(0, l.heading, 0));
    auto* car = truck->GetComponent<game::CarControl>();
    ASSERT_NE(car, nullptr);
    switch (source) {
        case kButtons: truck->GetComponent<game::CarSettings>()->externalInput = true; break;
        case kTouch: {
            auto* touch = GameObject::Create("VarnMobileController")->AddComponent<game::VarnMobileController>();
            touch->car_control = car;
            runtime.Step();
            touch->GasPressed();
            break;
        }
        case kKeyboard: car->readUserInput = true; break;
    }
    runtime.StepSeconds(1.0f);
    // Touch needs no line here: its gas button went down before the settling second and is still
    // held.
    if (source == kButtons) runtime.Press(engine::KeyCode::W);
    if (source == kKeyboard) runtime.HoldAxis("Vertical", 1.0f);
    runtime.StepSeconds(6.0f);

    const Vector3 heading = engine::Quaternion::Euler(0, l.heading, 0) * Vector3::forward;
    // Only travel along the starting heading counts: sideways drift adds nothing and rolling
    // backwards makes it negative.
    const float along = Vector3::Dot(truck->transform()->position() - start, heading);
    EXPECT_GT(along, 25.0f);
    EXPECT_GT(Vector3::Dot(truck->transform()->up(), Vector3::up), 0.9f);
    EXPECT_EQ(car->getGear(), "D");
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, KitTrackDriveTest, ::testing::Range(0, content::kit_paths::kTruckCount));

}  // namespace
}  // namespace game_test
