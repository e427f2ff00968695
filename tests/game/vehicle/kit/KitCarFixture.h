#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/kit/KitPaths.h"
#include "content/kit/KitTrucks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PhysicsScene.h"

namespace kit_test {

using engine::GameObject;
using engine::Vector3;

// A kit truck on flat ground: a box without a physic material, which the tyres take as plain asphalt. Each
// frame is one physics step of 0.02 s.
class KitCarFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kGroundSide = 4000.0f;

    KitCarFixture() {
        game.dt = kStep;
        game.AddSetup([] { content::RegisterKitTrucks(); });
        game.RegisterScene("asphalt", [] {
            engine_test::PhysicsScene::Ground({0, -0.5f, 0}, {kGroundSide, 1.0f, kGroundSide});
        });
    }

    // Loads the flat ground (unless a scene is already set up) and places truck `index` there.
    game::CarControl* Spawn(int index, const Vector3& position = Vector3::zero, float heading = 0.0f) {
        if (!sceneLoaded) game.LoadScene("asphalt");
        sceneLoaded = true;
        GameObject* truck = engine::Object::Instantiate(engine::Resources::Load(content::kit_paths::Truck(index)),
                                                        position, engine::Quaternion::Euler(0, heading, 0));
        return truck ? truck->GetComponent<game::CarControl>() : nullptr;
    }

    static engine::Rigidbody& Body(const game::CarControl& car) { return *car.GetComponent<engine::Rigidbody>(); }
    static float ForwardSpeed(const game::CarControl& car) {
        return Vector3::Dot(Body(car).velocity(), car.transform()->forward());
    }
    static float Speed(const game::CarControl& car) { return Body(car).velocity().magnitude(); }

    // Steps one frame at a time, calling `drive` before each, until `done` holds or `seconds` ran out; the time
    // it took, or a negative value when it never held.
    float DriveUntil(const std::function<void()>& drive, const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            if (done()) return static_cast<float>(i) * kStep;
            drive();
            game.Step();
        }
        return done() ? seconds : -1.0f;
    }

    // Full throttle straight ahead in drive.
    static void FullThrottle(game::CarControl& car) {
        car.gearInput = 1;
        car.motorInput = 1.0f;
        car.brakeInput = 0.0f;
        car.steerInput = 0.0f;
    }

    bool sceneLoaded = false;
};

}  // namespace kit_test
