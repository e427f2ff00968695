/*
 * Assembles the showcase's 3D scene in code and hands back raw pointers to the parts its canvas
 * works with. The room and the trucks come first, then a target above the platform that the main
 * and touch cameras share, and last the switch, which needs the other cameras to exist. Each truck
 * sits under a holder with a CustomizableCar, and ConnectPaint records there which renderers and
 * material slots carry the paint, glass and rims. The main camera is left active, while the touch
 * and free cameras start inactive.
 */
#include "content/showcase/ShowroomStage.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/showcase/ShowcasePaths.h"
#include "content/trucks/DisplayModel.h"
#include "content/trucks/TruckTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/cameras/CameraController.h"
#include "game/cameras/CameraSwitch.h"
#include "game/cameras/FreeflightCamera.h"
#include "game/cameras/OffroadCameraController.h"
#include "game/menus/demo/CustomizableCar.h"
#include "game/shared/SceneNames.h"

namespace content {
namespace {

namespace paths = showcase_paths;
using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr int kCarCount = 5;
constexpr float kPlatformRadius = 3.6f;
constexpr float kPlatformHeight = 0.2f;
// The point the cameras look at: over the platform's centre and 0.7 above its top, which is at
// 0.2.
constexpr Vector3 kTarget{0.0f, 0.9f, 0.0f};
// Degrees a frame about the vertical: a slow turn at 60 frames a second.
constexpr Vector3 kSpin{0.0f, 0.3f, 0.0f};
constexpr Color kBackground{0.10f, 0.11f, 0.13f, 1.0f};
constexpr float kFieldOfView = 50.0f;
// The names of the truck materials that the swatches recolour start with these.
constexpr std::string_view kPaintMaterial = "Truck body paint";
constexpr std::string_view kGlassMaterial = "Truck glass";
constexpr std::string_view kRimMaterial = "Truck rim";
constexpr std::string_view kWheelSuffix = " Wheel";

// The position is in the parent's space, so it is set after the parent.
GameObject* Child(GameObject& parent, const std::string& name, const Vector3& position) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent.transform(), false);
    child->transform()->SetLocalPosition(position);
    return child;
}

// Each call makes a material of its own, so changing the colour of one solid leaves the others
// alone.
void Solid(GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, const Color& color,
           const Vector3& position) {
    GameObject* object = Child(parent, name, position);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<engine::Material>("Showroom " + name);
    material->SetColor(color);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

void BuildRoom(GameObject& showroom) {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.skybox.reset();
    settings.ambientLight = {0.42f, 0.42f, 0.45f, 1.0f};
    settings.fog = false;
    Solid(showroom, "Floor", engine::MeshBuilder::Plane(300.0f, 300.0f, 10, 10), {0.24f, 0.25f, 0.27f, 1.0f},
          Vector3::zero);
    // Raised by half its height, 0.1, so that a cylinder centred on its origin stands on the floor
    // with its top at 0.2, the height at which BuildCars puts the trucks.
    Solid(showroom, "Platform", engine::MeshBuilder::Cylinder(kPlatformRadius, kPlatformHeight, 48),
          {0.55f, 0.57f, 0.60f, 1.0f}, {0.0f, kPlatformHeight * 0.5f, 0.0f});
    GameObject* sun = Child(showroom, "Directional Light", Vector3::zero);
    sun->transform()->SetLocalEulerAngles({45.0f, 30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.05f;
    light->color = {1.0f, 0.97f, 0.92f, 1.0f};
}

// The slot of the renderer's first material whose name starts with `prefix`, or -1.
int MaterialSlot(const engine::Renderer& renderer, std::string_view prefix) {
    const auto& materials = renderer.sharedMaterials();
    // Empty slots are passed over but still counted, so the result is the true slot number in the
    // renderer.
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i] && materials[i]->name.starts_with(prefix)) return static_cast<int>(i);
    return -1;
}

// Paint and glass are two materials on the one "Body" renderer, so that renderer goes into both
// lists and only the slot numbers tell them apart. A truck without a "Body" child keeps the car's
// own defaults for these.
void ConnectPaint(game::CustomizableCar& car, GameObject& truck) {
    if (engine::Transform* body = truck.transform()->Find("Body")) {
        if (auto* renderer = body->GetComponent<engine::MeshRenderer>()) {
            car.bodys.emplace_back(renderer);
            car.glasses.emplace_back(renderer);
            car.bodyMatID = MaterialSlot(*renderer, kPaintMaterial);
            car.glassMatID = MaterialSlot(*renderer, kGlassMaterial);
        }
    }
    for (engine::MeshRenderer* renderer : truck.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // The suffix starts with a space, so a name such as "Front Wheel" counts, but "Wheel"
        // alone or "Wheel 1" does not.
        if (!renderer->gameObject()->name.ends_with(kWheelSuffix)) continue;
        car.wheels.emplace_back(renderer);
        // One slot number serves all the wheels and the last wheel found sets it, so the wheel
        // meshes must keep their rim material in the same slot.
        car.wheelMatID = MaterialSlot(*renderer, kRimMaterial);
    }
}

void BuildCars(GameObject& showroom, ShowroomPieces& pieces) {
    GameObject* cars = Child(showroom, "Cars", {0.0f, kPlatformHeight, 0.0f});
    for (int i = 0; i < kCarCount; ++i) {
        GameObject* holder = Child(*cars, "Truck " + std::to_string(i + 1), Vector3::zero);
        auto* car = holder->AddComponent<game::CustomizableCar>();
        car->rotateAxis = kSpin;
        GameObject* truck =
            engine::Object::Instantiate(engine::Resources::Load(game::scene_names::TruckPath(i)), holder->transform());
        if (truck) {
            // Runs before ConnectPaint, so that the renderers and slots recorded are the ones the
            // display model ends up with.
            MakeDisplayOnly(*truck, TruckPaint::Dropped);
            ConnectPaint(*car, *truck);
        }
        // The car is added even when its truck could not be made, so entry i always belongs to
        // "Truck i+1".
        pieces.cars.push_back(car);
    }
}

// The three cameras share the tag, backdrop and field of view, so they start out with the same
// look whichever one is shown.
engine::Camera* AddCamera(GameObject& object) {
    object.tag = "MainCamera";
    auto* camera = object.AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
    camera->fieldOfView = kFieldOfView;
    return camera;
}

void BuildMainCamera(GameObject& showroom, engine::Transform& target, ShowroomPieces& pieces) {
    GameObject* object = GameObject::Create(paths::kMainCamera);
    AddCamera(*object);
    auto* orbit = object->AddComponent<game::OffroadCameraController>();
    orbit->Target = &target;
    orbit->MinDistance = 12.0f;
    orbit->MaxDistance = 18.0f;
    // The three viewpoints lie about 7.8, 8.1 and 10 units from the target, nearer than the
    // MinDistance of 12. They are children of the showroom, so they do not turn with a truck.
    orbit->Point1 = Child(showroom, "Point1", {5.0f, 1.4f, 6.0f})->transform();
    orbit->Point2 = Child(showroom, "Point2", {-8.0f, 2.2f, 0.5f})->transform();
    orbit->Point3 = Child(showroom, "Point3", {0.5f, 8.0f, -7.0f})->transform();
    pieces.orbit = orbit;
}

GameObject* BuildTouchCamera(engine::Transform& target) {
    GameObject* object = GameObject::Create(paths::kTouchCamera);
    AddCamera(*object);
    object->transform()->SetRotation(Quaternion::Euler(18.0f, 210.0f, 0.0f));
    auto* orbit = object->AddComponent<game::CameraController>();
    orbit->target = &target;
    orbit->cursorSpeed = {1.5f, 1.5f, 1.0f};
    orbit->dampening = {3.0f, 3.0f};
    orbit->minDistance = 6.0f;
    orbit->maxDistance = 16.0f;
    // Both distances start at 10, inside the limits of 6 and 16, so the wanted and the current
    // distance agree from the outset.
    orbit->targetDistance = 10.0f;
    orbit->distance = 10.0f;
    orbit->canMove = true;
    object->SetActive(false);
    return object;
}

GameObject* BuildFreeCamera() {
    GameObject* object = GameObject::Create(paths::kFreeCamera);
    AddCamera(*object);
    // The yaw faces the platform: from x 7, z -9 the centre is atan(7/9), about 38 degrees, to the
    // left of straight ahead. The camera is as high as the target, so it needs no pitch.
    object->transform()->SetPositionAndRotation({7.0f, kTarget.y, -9.0f}, Quaternion::Euler(0.0f, -38.0f, 0.0f));
    object->AddComponent<game::FreeflightCamera>();
    object->SetActive(false);
    return object;
}

}  // namespace

ShowroomPieces BuildShowroomStage() {
    ShowroomPieces pieces;
    GameObject* showroom = GameObject::Create("Showroom");
    BuildRoom(*showroom);
    BuildCars(*showroom, pieces);
    // A separate object beside the trucks, so that the cameras' target stays still while a truck
    // turns.
    engine::Transform* target = Child(*showroom, "CameraTarget", kTarget)->transform();
    BuildMainCamera(*showroom, *target, pieces);
    GameObject* touch = BuildTouchCamera(*target);
    GameObject* free = BuildFreeCamera();
    pieces.cameraSwitch = GameObject::Create("CameraSwitch")->AddComponent<game::CameraSwitch>();
    // The first entry is the main camera, which the switch puts there itself when it starts.
    pieces.cameraSwitch->cameras = {nullptr, touch, free};
    return pieces;
}

}  // namespace content
