/*
 * Spawns each kit truck template and checks that its parts are present and wired to the right
 * objects, then checks that an index outside the table builds nothing. The wiring is tested by
 * comparing the controller's references with the children found by path, so a reference to the
 * wrong corner fails as well as a missing one. The friction curves are compared last, because the
 * wheels share them only after the car has stepped.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/kit/KitPaths.h"
#include "content/kit/KitTruckTuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LensFlare.h"
#include "game/vehicle/kit/CarAntiRollBar.h"
#include "game/vehicle/kit/CarExternalInput.h"
#include "game/vehicle/kit/CarSettings.h"
#include "game/vehicle/kit/CarWheel.h"
#include "tests/game/vehicle/kit/KitCarFixture.h"

namespace game_test {
namespace {

namespace paths = content::kit_paths;

using KitTruckTemplateTest = KitCarFixture;

TEST_F(KitTruckTemplateTest, EveryTruckCarriesItsControllerAidsBarsLoadBedAndOneSharedPairOfCurves) {
    int sixWheelers = 0;
    for (int i = 0; i < paths::kTruckCount; ++i) {
        SCOPED_TRACE(paths::Truck(i));
        // Trucks spawned earlier in the loop are still standing, so each gets its own place 20 m
        // further along x.
        game::CarControl* car = Spawn(i, {static_cast<float>(i) * 20.0f, 0, 0});
        ASSERT_NE(car, nullptr);
        GameObject& root = *car->gameObject();
        EXPECT_EQ(root.tag, "Player");
        EXPECT_NE(root.GetComponent<game::CarSettings>(), nullptr);
        auto* external = root.GetComponent<game::CarExternalInput>();
        ASSERT_NE(external, nullptr);
        EXPECT_FALSE(external->enabled());

        const char* corners[] = {paths::kWheelFL, paths::kWheelFR, paths::kWheelRL, paths::kWheelRR};
        game::CarWheel* wheels[] = {car->WheelFL.get(), car->WheelFR.get(), car->WheelRL.get(), car->WheelRR.get()};
        for (int w = 0; w < 4; ++w) {
            ASSERT_NE(wheels[w], nullptr);
            EXPECT_EQ(wheels[w]->transform(), root.transform()->Find(corners[w]));
            EXPECT_NE(wheels[w]->GetComponent<engine::WheelCollider>(), nullptr);
        }
        ASSERT_TRUE(car->AntiRollFront && car->AntiRollRear);
        // One end of each bar is compared, the left one in front and the right one at the rear.
        EXPECT_EQ(car->AntiRollFront->WheelL.get(), car->WheelFL->GetComponent<engine::WheelCollider>());
        EXPECT_EQ(car->AntiRollRear->WheelR.get(), car->WheelRR->GetComponent<engine::WheelCollider>());
        EXPECT_EQ(car->CenterOfMass.get(), root.transform()->Find(paths::kCenterOfMass));
        EXPECT_TRUE(car->LightBL && car->LightBR);
        EXPECT_FALSE(car->LightBL->enabled());

        engine::Transform* trigger = root.transform()->Find(paths::kCargoTrigger);
        ASSERT_NE(trigger, nullptr);
        ASSERT_NE(trigger->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(trigger->gameObject()->GetComponent<engine::BoxCollider>()->isTrigger());

        const bool six = content::kKitTruckTunings[static_cast<std::size_t>(i)].middleWheels;
        sixWheelers += six;
        for (const char* middle : {paths::kWheelML, paths::kWheelMR}) {
            engine::Transform* t = root.transform()->Find(middle);
            // This works both ways: a truck tuned with middle wheels must have both children, and
            // any other truck must have neither.
            ASSERT_EQ(t != nullptr, six) << middle;
            if (t) {
                EXPECT_NE(t->gameObject()->GetComponent<game::CarWheel>(), nullptr);
            }
        }

        // One pair of curve records, shared by reference with every wheel once the car has stepped.
        ASSERT_TRUE(car->ForwardWheelFriction && car->SidewaysWheelFriction);
        runtime.Step(2);
        for (auto* wheel : root.GetComponentsInChildren<game::CarWheel>()) {
            EXPECT_EQ(wheel->ForwardWheelFriction, car->ForwardWheelFriction);
            EXPECT_EQ(wheel->SidewaysWheelFriction, car->SidewaysWheelFriction);
        }
    }
    // If no tuning had middle wheels, the loop would only ever check that they are absent, so at
    // least one six-wheeler is required.
    EXPECT_GE(sixWheelers, 1);
}

TEST_F(KitTruckTemplateTest, AnUnknownIndexBuildsNothing) {
    // The valid range is 0 to kTruckCount - 1, and these are the nearest values on either side of
    // it.
    EXPECT_EQ(content::BuildKitTruck(-1), nullptr);
    EXPECT_EQ(content::BuildKitTruck(paths::kTruckCount), nullptr);
}

}  // namespace
}  // namespace game_test
