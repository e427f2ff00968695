#include <gtest/gtest.h>

#include <string>

#include "content/kit/KitPaths.h"
#include "content/kit/KitSkidmarks.h"
#include "content/kit/KitTrucks.h"
#include "content/trucks/TemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarDamage.h"
#include "game/vehicle/kit/Skidmarks.h"
#include "tests/e2e/window/KitShotsFixture.h"

// Not a test of its own: with TRUCKS_KIT_SHOTS naming a folder, renders a kit truck dented by a wall it was
// driven into at 15 m/s, with the skid marks of its braking behind it, as kit-damage.png (scripts/screenshots
// runs it). The drive is headless with scripted input; a window opens for the picture only.

namespace game_test {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kTruck = 4;
constexpr float kWallZ = 0.0f;

class KitDamageScreenshotTest : public KitShotsFixture {
protected:
    void SetUp() override {
        KitShotsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        runtime.AddSetup([] { content::RegisterKitTrucks(); });
        runtime.RegisterScene("yard", [] { BuildYard(); });
        ASSERT_TRUE(runtime.LoadScene("yard"));
    }

    // A grey yard with a concrete wall across it, the skid-mark object, a sun and a camera.
    static void BuildYard() {
        using content::template_builders::AddMesh;
        using content::template_builders::MakeMaterial;
        GameObject* ground = GameObject::Create("Yard");
        auto plane = engine::MeshBuilder::Plane(120, 240, 12, 24);
        ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(plane);
        AddMesh(*ground, plane, {MakeMaterial("Yard asphalt", {0.55f, 0.56f, 0.58f})});
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({0, 1.5f, kWallZ});
        wall->AddComponent<engine::BoxCollider>()->SetSize({12, 3, 1});
        AddMesh(*wall, engine::MeshBuilder::Box({12, 3, 1}), {MakeMaterial("Wall concrete", {0.72f, 0.7f, 0.66f})});
        content::BuildSkidmarks();
        engine::RenderSettings::Current().ambientLight = {0.5f, 0.5f, 0.55f, 1.0f};
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
        auto* light = sun->AddComponent<engine::Light>();
        light->type = engine::LightType::Directional;
        GameObject* eye = GameObject::Create("Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>()->fieldOfView = 45.0f;
    }

    static float Forward(const game::CarControl& car) {
        return Vector3::Dot(car.GetComponent<engine::Rigidbody>()->velocity(), car.transform()->forward());
    }

    // Throttle towards `target` m/s (backwards when negative), or brake hard with the wheel turned when braking.
    void Drive(game::CarControl& car, float target, float steer, bool brake, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            const float sign = target < 0.0f ? -1.0f : 1.0f;
            car.gearInput = target < 0.0f ? -1 : 1;
            car.steerInput = steer;
            const float gap = (target - Forward(car)) * sign;
            car.motorInput = brake ? 0.0f : engine::Mathf::Clamp(gap * 0.5f + 0.3f, 0.0f, 1.0f);
            car.brakeInput = brake ? 1.0f : 0.0f;
            car.handbrakeInput = brake ? 1.0f : 0.0f;
            runtime.Step();
        }
    }
};

TEST_F(KitDamageScreenshotTest, ADentedTruckWithSkidMarks) {
    GameObject* truck = engine::Object::Instantiate(engine::Resources::Load(content::kit_paths::Truck(kTruck)),
                                                    Vector3{0, 0, -90}, engine::Quaternion::identity);
    auto* car = truck->GetComponent<game::CarControl>();
    // At the wall at 15 m/s; then backing off fast and a hard stop turning a little, which leaves the marks.
    while (truck->transform()->position().z < kWallZ - 5.0f) Drive(*car, 15.5f, 0.0f, false, kStep);
    const float impactSpeed = Forward(*car);
    Drive(*car, 15.5f, 0.0f, false, 1.0f);
    Drive(*car, -9.0f, 0.0f, false, 3.0f);
    Drive(*car, 0.0f, 0.3f, true, 2.5f);
    EXPECT_GT(impactSpeed, 14.0f);
    EXPECT_GT(GameObject::FindObjectOfType<game::Skidmarks>()->numMarks, 10);

    // The dented front seen from between the truck and the wall, its marks under and beyond it.
    const Vector3 at = truck->transform()->position();
    engine::Transform* eye = GameObject::Find("Camera")->transform();
    eye->SetPosition(at + Vector3{4.5f, 3.0f, 6.5f});
    eye->LookAt(at + Vector3{0, 0.4f, -2.0f});
    runtime.Step();
    Shoot("kit-damage");
}

}  // namespace
}  // namespace game_test
