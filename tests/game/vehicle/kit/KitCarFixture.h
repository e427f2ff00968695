#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/kit/KitPaths.h"
#include "content/kit/KitSkidmarks.h"
#include "content/kit/KitTrucks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/vehicle/kit/CarControl.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PhysicsScene.h"

namespace game_test {

using engine::GameObject;
using engine::Vector3;

// A kit truck on flat ground: a long strip of triangles without a physic material, which the tyres take as
// plain asphalt (a ray against a box kilometres wide comes back a few millimetres off, enough to shake a car at
// speed). Each frame is one physics step of 0.02 s. Both grounds carry the scene's skid-mark object.
class KitCarFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kGroundWidth = 400.0f;
    static constexpr float kGroundLength = 8000.0f;
    // Where a straight run starts: kilometres of road ahead along +z.
    static constexpr float kStraightStart = -3800.0f;

    KitCarFixture() {
        runtime.dt = kStep;
        runtime.AddSetup([] { content::RegisterKitTrucks(); });
        runtime.RegisterScene("asphalt", [this] {
            constexpr int kCellsAcross = 4, kCellsAlong = 80;
            auto* ground = GameObject::Create("Asphalt")->AddComponent<engine::MeshCollider>();
            ground->SetSharedMesh(engine::MeshBuilder::Plane(kGroundWidth, kGroundLength, kCellsAcross, kCellsAlong));
            ground->SetSharedMaterial(groundMaterial);
            content::BuildSkidmarks();
        });
        // Flat terrain, 1 km square round the origin.
        runtime.RegisterScene("terrain", [this] {
            constexpr float kSide = 1000.0f, kHeight = 10.0f;
            engine_test::PhysicsScene::Terrain({-kSide / 2, -kHeight / 2, -kSide / 2}, {kSide, kHeight, kSide}, 65,
                                               [](float, float) { return 0.5f; });
            engine::GameObject::FindObjectOfType<engine::TerrainCollider>()->SetSharedMaterial(groundMaterial);
            content::BuildSkidmarks();
        });
    }

    // Loads the flat ground (unless a scene is already set up) and places truck `index` there.
    game::CarControl* Spawn(int index, const Vector3& position = Vector3::zero, float heading = 0.0f) {
        if (!sceneLoaded) runtime.LoadScene(groundScene);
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
            runtime.Step();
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

    // Throttle or brake towards `target` m/s forward, in drive. A partial throttle asks the motor for that share of
    // motorMax as a ground speed, so the throttle leads with target / motorMax.
    static void HoldSpeed(game::CarControl& car, float target) {
        constexpr float kGain = 2.0f;
        constexpr float kBrakeGain = 0.5f;
        const float error = target - ForwardSpeed(car);
        car.gearInput = 1;
        car.motorInput = engine::Mathf::Clamp((target + kGain * error) / car.motorMax, 0.0f, 1.0f);
        car.brakeInput = engine::Mathf::Clamp(-(error + 1.0f) * kBrakeGain, 0.0f, 1.0f);
    }

    // Steers round the circle of `radius` about `center` (clockwise seen from above, a right turn), by pure
    // pursuit of a point `lookAhead` metres ahead on the circle.
    static void FollowCircle(game::CarControl& car, const Vector3& center, float radius, float wheelBase) {
        constexpr float kLookAhead = 8.0f;
        const Vector3 p = car.transform()->position();
        const float angle = std::atan2(p.x - center.x, p.z - center.z);
        // Clockwise from above is a rising angle about y in this left-handed frame.
        const float ahead = angle + kLookAhead / radius;
        const Vector3 target{center.x + radius * std::sin(ahead), p.y, center.z + radius * std::cos(ahead)};
        const Vector3 to = car.transform()->InverseTransformPoint(target);
        const float alpha = std::atan2(to.x, to.z);
        const float curvature = 2.0f * std::sin(alpha) / kLookAhead;
        const float steer = std::atan(curvature * wheelBase) * engine::Mathf::Rad2Deg;
        car.steerInput = engine::Mathf::Clamp(steer / car.steerMax, -1.0f, 1.0f);
    }

    // The body's roll, degrees, positive leaning to the right.
    static float RollDegrees(const game::CarControl& car) {
        const Vector3 right = car.transform()->right();
        return std::asin(engine::Mathf::Clamp(-right.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    }

    bool sceneLoaded = false;
    // The scene Spawn loads, and the material its ground carries (none: plain asphalt, or terrain friction).
    std::string groundScene = "asphalt";
    std::shared_ptr<engine::PhysicMaterial> groundMaterial;
};

}  // namespace game_test
