/*
 * Builds the menu's garage: a room with a slowly turning table, one display truck for each garage
 * entry, and a camera that orbits them by dragging. The trucks hang under the turning top and are
 * all switched off, so nothing stands on the table until other code turns one on. The results go
 * back through MenuPieces, which receives the garage's root, the trucks' parent and the orbit
 * camera.
 */
#include "content/menu/GarageModels.h"

#include <memory>
#include <string>

#include "content/menu/GarageTrucks.h"
#include "content/menu/MenuPaths.h"
#include "content/trucks/DisplayModel.h"
#include "content/trucks/TruckTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/tools/DragOrbitCamera.h"
#include "game/menus/CarProperty.h"
#include "game/menus/ui/CameraFit.h"
#include "game/shared/SceneNames.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The turntable and the ring round it both take their size from this radius.
constexpr float kTurntableRadius = 4.4f;
constexpr float kTurntableHeight = 0.3f;
// One turn in 30 s is 12° a second.
constexpr float kTurnSeconds = 30.0f;
constexpr Vector3 kOrbitPivot{0.0f, 1.1f, 0.0f};
constexpr float kOrbitDistance = 11.0f;
constexpr float kFieldOfView = 50.0f;
constexpr float kOrbitYaw = 215.0f;
constexpr float kOrbitPitch = 14.0f;
// Slides the view so the truck stands right of the middle, clear of the menu's left column.
constexpr engine::Vector2 kOrbitPan{-1.4f, 0.0f};
constexpr Color kBackground{0.08f, 0.09f, 0.08f, 1.0f};

// Makes a piece that is only drawn, with no collider. Each piece gets a material of its own, so
// recolouring one leaves the others alone.
GameObject* Solid(GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, const Color& color,
                  const Vector3& position, const Quaternion& rotation = Quaternion::identity) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent.transform(), false);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalRotation(rotation);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<engine::Material>("Garage " + name);
    material->SetColor(color);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// The +z side has no wall. The stripes run evenly from x = -13.2 to 13.2, each 1.2 m wide with a
// gap as wide. Their backs lie at z = -13.73 and the back wall's face at -13.75, and that small
// distance keeps the two surfaces from flickering.
void BuildRoom(GameObject& garage) {
    Solid(garage, "Floor", engine::MeshBuilder::Plane(60.0f, 60.0f, 6, 6), {0.30f, 0.30f, 0.29f, 1.0f}, Vector3::zero);
    Solid(garage, "BackWall", engine::MeshBuilder::Box({40.0f, 12.0f, 0.5f}), {0.36f, 0.33f, 0.28f, 1.0f},
          {0.0f, 6.0f, -14.0f});
    Solid(garage, "LeftWall", engine::MeshBuilder::Box({0.5f, 12.0f, 40.0f}), {0.33f, 0.31f, 0.27f, 1.0f},
          {-16.0f, 6.0f, 0.0f});
    Solid(garage, "RightWall", engine::MeshBuilder::Box({0.5f, 12.0f, 40.0f}), {0.33f, 0.31f, 0.27f, 1.0f},
          {16.0f, 6.0f, 0.0f});
    // Hazard stripes along the foot of the back wall and a ring round the turntable.
    for (int i = 0; i < 12; ++i)
        Solid(garage, "Stripe" + std::to_string(i), engine::MeshBuilder::Box({1.2f, 0.6f, 0.06f}),
              i % 2 == 0 ? Color{0.95f, 0.72f, 0.10f, 1.0f} : Color{0.10f, 0.10f, 0.10f, 1.0f},
              {-13.2f + 2.4f * static_cast<float>(i), 0.3f, -13.7f});
    // A full disc, 0.04 m high, of which only the outer 0.18 m shows beyond the turntable standing
    // on it.
    Solid(garage, "Ring", engine::MeshBuilder::Cylinder(kTurntableRadius + 0.18f, 0.04f, 48),
          {0.62f, 0.45f, 0.12f, 1.0f}, {0.0f, 0.02f, 0.0f});
}

// Serves both kinds of light: a directional light is shaped only by its angles and a point light
// only by its position and range, so the callers pass zero for the part that doesn't count.
void AddLight(GameObject& garage, const std::string& name, engine::LightType type, const Vector3& position,
              const Vector3& euler, float intensity) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(garage.transform(), false);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalEulerAngles(euler);
    auto* light = object->AddComponent<engine::Light>();
    light->type = type;
    light->intensity = intensity;
    light->range = 30.0f;
    light->color = {1.0f, 0.95f, 0.86f, 1.0f};
}

// The turntable's top turns slowly round for ever.
void Spin(GameObject& top) {
    auto clip = std::make_shared<engine::AnimationClip>("Spin");
    clip->wrapMode = engine::WrapMode::Loop;
    // The curve is straight and ends at 360°, the same pose as 0°, so the loop goes on without a
    // jerk or a change of speed.
    clip->SetCurve("", engine::AnimatedProperty::LocalEulerY,
                   engine::AnimationCurve::Linear(0.0f, 0.0f, kTurnSeconds, 360.0f));
    auto* animation = top.AddComponent<engine::Animation>();
    animation->clip = clip;
    animation->playAutomatically = true;
}

void BuildTrucks(MenuPieces& pieces, GameObject& top) {
    GameObject* trucks = GameObject::Create("Trucks");
    trucks->transform()->SetParent(top.transform(), false);
    // Index i ties together the truck's template, its row in kGarageTrucks and its holder's name,
    // so the orders must match.
    for (int i = 0; i < kTruckCount; ++i) {
        GameObject* holder = GameObject::Create("Truck" + std::to_string(i));
        holder->transform()->SetParent(trucks->transform(), false);
        GameObject* model =
            engine::Object::Instantiate(engine::Resources::Load(game::scene_names::TruckPath(i)), holder->transform());
        // A template that gives no model leaves an empty holder. It still gets its data, so the
        // later trucks keep their indices.
        if (model) MakeDisplayOnly(*model, TruckPaint::Kept);
        const GarageTruck& data = kGarageTrucks[static_cast<std::size_t>(i)];
        auto* property = holder->AddComponent<game::CarProperty>();
        // Points to the holder and not to the model inside it, so it is set even when there is no
        // model.
        property->model = holder;
        property->price = data.price;
        property->power = data.power;
        property->maxSpeed = data.maxSpeed;
        property->coinIncome = data.coinIncome;
        holder->SetActive(false);
    }
    pieces.trucks = trucks;
}

// The camera stands at the scene's root, so switching off the garage doesn't switch it off.
void BuildCamera(MenuPieces& pieces) {
    GameObject* object = GameObject::Create(menu_paths::kCamera);
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
    // The widgets are laid out for 16:9; narrower screens see as much to the sides as 16:9 does.
    auto* fit = object->AddComponent<game::CameraFit>();
    // The fit and the camera both get the angle, so they start from the same value.
    fit->fieldOfView = kFieldOfView;
    camera->fieldOfView = kFieldOfView;
    auto* orbit = object->AddComponent<engine::DragOrbitCamera>();
    orbit->pivot = kOrbitPivot;
    orbit->distance = kOrbitDistance;
    orbit->yaw = kOrbitYaw;
    orbit->pitch = kOrbitPitch;
    orbit->pan = kOrbitPan;
    orbit->minPitch = 4.0f;
    orbit->maxPitch = 40.0f;
    // Comes after the orbit's values, because it can only use what has been set by then.
    orbit->Snap();
    pieces.orbit = orbit;
}

}  // namespace

void BuildGarage3d(MenuPieces& pieces) {
    // The settings are shared by the scene, so whatever sky or fog was there before is cleared for
    // the plain indoor background.
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.skybox.reset();
    settings.ambientLight = {0.40f, 0.40f, 0.42f, 1.0f};
    settings.fog = false;

    GameObject* garage = GameObject::Create(menu_paths::kGarage3d);
    BuildRoom(*garage);
    AddLight(*garage, "Directional Light", engine::LightType::Directional, Vector3::zero, {48.0f, 35.0f, 0.0f}, 1.0f);
    AddLight(*garage, "Lamp", engine::LightType::Point, {-4.0f, 6.0f, 5.0f}, Vector3::zero, 0.8f);
    GameObject* turntable =
        Solid(*garage, "Turntable", engine::MeshBuilder::Cylinder(kTurntableRadius, kTurntableHeight, 48),
              {0.18f, 0.19f, 0.20f, 1.0f}, {0.0f, kTurntableHeight * 0.5f, 0.0f});
    // A separate object turns, so the table itself stands still under the trucks. It sits half the
    // height above the table's middle, at 0.15 + 0.15 = 0.3 m, which is the surface the trucks
    // stand on.
    GameObject* top = GameObject::Create("Top");
    top->transform()->SetParent(turntable->transform(), false);
    top->transform()->SetLocalPosition({0.0f, kTurntableHeight * 0.5f, 0.0f});
    Spin(*top);
    BuildTrucks(pieces, *top);
    pieces.garage3d = garage;
    BuildCamera(pieces);
}

}  // namespace content
