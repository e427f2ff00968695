/*
 * Builds a drivable test scene for the kit trucks in code and registers it as the front end's one
 * scene. The ground, edge walls and obstacles come first, then the trucks, the camera rig and the
 * light, and last the controller object, which is handed the cars, the rig, the light and the
 * payload. The trucks are loaded from Resources, so they must be registered before the scene is
 * built. Positions are in metres round the origin, with the asphalt's surface at height 0.
 */
#include "content/kitdemo/KitDemoScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/KitPaths.h"
#include "content/kit/KitSkidmarks.h"
#include "content/kit/KitTrucks.h"
#include "content/kitdemo/KitDemoPaths.h"
#include "content/trucks/TemplateBuilders.h"
#include "content/ui/Widgets.h"
#include "engine/assets/TerrainData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiSkin.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Vignette.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CamFixTo.h"
#include "game/cameras/CamFreeView.h"
#include "game/cameras/CamMouseOrbit.h"
#include "game/cameras/CamSmoothFollow.h"
#include "game/cameras/CamSmoothLookAt.h"
#include "game/cameras/CamSmoothLookAtFromPos.h"
#include "game/cameras/CameraControl.h"
#include "game/cameras/CarCameras.h"
#include "game/shared/SceneNames.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/debug/CarMain.h"
#include "game/vehicle/kit/debug/CarTelemetry.h"
#include "game/vehicle/kit/debug/CarTest.h"

namespace content {
namespace {

namespace paths = kitdemo_paths;
using engine::Color;
using engine::GameObject;
using engine::KeyCode;
using engine::Quaternion;
using engine::Vector3;
using template_builders::AddMesh;
using template_builders::MakeMaterial;

// The test ground: asphalt 240 m square round the origin, the terrain beyond it.
constexpr float kGroundSize = 240.0f;
// The terrain spans -360 … 360 m on x and z, so it reaches 240 m beyond each side of the asphalt.
constexpr float kTerrainSize = 720.0f;
// The height map holds fractions of this height above kTerrainBase, so the ground can lie between
// -1 m and 39 m.
constexpr float kTerrainHeight = 40.0f;
constexpr float kTerrainBase = -1.0f;
// 129 samples a side make 128 cells of 720 / 128 = 5.625 m, with sample 64 exactly on the middle.
constexpr int kTerrainResolution = 129;
constexpr float kSlopeDegrees = 10.0f;
// Nearly the same shape as the 220 by 96 widget that shows the picture (about 2.29 to 1), so the
// mirrors look hardly stretched. Change the two together.
constexpr int kMirrorPixelsWd = 256, kMirrorPixelsHt = 112;
// Kit trucks in the demo, by template index: Scout, Ridge (with the payload), Mule 6x4, Goliath.
constexpr int kTrucks[paths::kCarCount] = {0, 1, 3, 4};
constexpr float kStartZ = -60.0f;
// The trucks stand in steps back to the right, so each has open asphalt ahead of it and a clear lane to its right
// for the slide test (about 25 m long); the harness's start point is the next step, where no truck stands.
constexpr Vector3 kParkingStep{-8.0f, 0.0f, 9.0f};
// One parking step before the first truck: x 8, z -69. The trucks stand at x 0, -8, -16, -24 and z
// -60, -51, -42, -33.
constexpr Vector3 kStartPoint{-kParkingStep.x, 0.2f, kStartZ - kParkingStep.z};
// A wall round the terrain's edge keeps the trucks on the ground; its top stands above the highest hill.
constexpr float kEdgeInset = 5.0f;
constexpr float kEdgeThickness = 2.0f;
constexpr float kEdgeBottom = -5.0f, kEdgeTop = 18.0f;

const Color kAsphalt{0.26f, 0.27f, 0.29f, 1.0f};
const Color kIce{0.72f, 0.85f, 0.95f, 1.0f};
const Color kConcrete{0.62f, 0.6f, 0.56f, 1.0f};
const Color kWall{0.7f, 0.32f, 0.22f, 1.0f};
const Color kGrass{0.34f, 0.5f, 0.24f, 1.0f};
const Color kEdgeWall{0.36f, 0.42f, 0.32f, 1.0f};
const Color kCrate{0.75f, 0.55f, 0.3f, 1.0f};
constexpr Vector3 kCrateSize{0.8f, 0.6f, 0.8f};
// A crate placed a little above the floor settles without a landing.
constexpr float kCrateClearance = 0.01f;

// Position and rotation are local to the parent; a null parent leaves the object at the scene's
// root. The test ground's own root stands unrotated at the origin, so the numbers given for its
// direct children are world coordinates too.
GameObject* Place(GameObject* parent, const std::string& name, const Vector3& position,
                  const Quaternion& rotation = Quaternion::identity) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalRotation(rotation);
    return object;
}

// A drawn box with its collider; its top face at the object's origin height + size.y / 2.
GameObject* Block(GameObject& parent, const std::string& name, const Vector3& center, const Vector3& size,
                  const Color& color, const Quaternion& rotation = Quaternion::identity) {
    GameObject* block = Place(&parent, name, center, rotation);
    // The mesh and the collider take the same size, so a truck hits exactly the box that is drawn.
    AddMesh(*block, engine::MeshBuilder::Box(size), {MakeMaterial("Demo " + name, color)});
    block->AddComponent<engine::BoxCollider>()->SetSize(size);
    return block;
}

// Flat inside the asphalt square, rolling hills rising beyond it.
float TerrainHeight(float x, float z) {
    // The distance outside the asphalt square, taken on the larger axis. Up to 120 m from the
    // middle it is zero or less, so rise is 0 and the ground stays flat at -0.5 m, half a metre
    // under the asphalt. At 150 m rise is 30 / 60 = 0.5, and from 180 m outwards the hills count
    // in full.
    const float edge = std::max(std::fabs(x), std::fabs(z)) - kGroundSize * 0.5f;
    const float rise = engine::Mathf::Clamp01(edge / 60.0f);
    // The terms add up to at most 6 + 5 + 3 = 14 m, so no ground lies above 13.5 m. Larger factors
    // may need a higher kEdgeTop.
    const float hills = 6.0f + 5.0f * std::sin(x / 37.0f) * std::cos(z / 41.0f) + 3.0f * std::sin((x + z) / 23.0f);
    return -0.5f + rise * hills;
}

void BuildGround(GameObject& world) {
    GameObject* asphalt = Place(&world, "Asphalt", Vector3::zero);
    auto plane = engine::MeshBuilder::Plane(kGroundSize, kGroundSize, 12, 12);
    AddMesh(*asphalt, plane, {MakeMaterial("Demo asphalt", kAsphalt)});
    asphalt->AddComponent<engine::MeshCollider>()->SetSharedMesh(plane);

    auto data = std::make_shared<engine::TerrainData>();
    data->name = "KitDemoGround";
    data->SetHeightmapResolution(kTerrainResolution);
    data->SetSize({kTerrainSize, kTerrainHeight, kTerrainSize});
    std::vector<float> heights(static_cast<std::size_t>(kTerrainResolution * kTerrainResolution));
    const float cell = kTerrainSize / static_cast<float>(kTerrainResolution - 1);
    for (int z = 0; z < kTerrainResolution; ++z)
        for (int x = 0; x < kTerrainResolution; ++x) {
            // Sample 0 lies at -360 m and sample 128 at 360 m, because the terrain object is
            // placed by its corner. This shift and that placement must agree, or the flat part
            // would no longer lie under the asphalt.
            const float wx = static_cast<float>(x) * cell - kTerrainSize * 0.5f;
            const float wz = static_cast<float>(z) * cell - kTerrainSize * 0.5f;
            // Rows run along x and follow one another in z. The flat part is stored as (-0.5 + 1)
            // / 40 = 0.0125; the object's own height of -1 m brings it back to -0.5 m.
            heights[static_cast<std::size_t>(z) * kTerrainResolution + static_cast<std::size_t>(x)] =
                (TerrainHeight(wx, wz) - kTerrainBase) / kTerrainHeight;
        }
    data->SetHeights(0, 0, kTerrainResolution, heights);
    GameObject* terrain = Place(&world, "Terrain", {-kTerrainSize * 0.5f, kTerrainBase, -kTerrainSize * 0.5f});
    terrain->tag = "Terrain";
    terrain->AddComponent<engine::TerrainCollider>()->SetTerrainData(data);
    AddMesh(*terrain, engine::MeshBuilder::Heightfield(*data, 2), {MakeMaterial("Demo grass", kGrass)});
}

void BuildEdge(GameObject& world) {
    // The walls' middles lie 355 m out. Each wall is as long as the whole terrain, so neighbours
    // cross near the corners and leave no gap. They reach from -5 m to 18 m, which is 23 m of
    // height centred at 6.5 m.
    const float at = kTerrainSize * 0.5f - kEdgeInset;
    const float y = (kEdgeBottom + kEdgeTop) * 0.5f;
    const Vector3 alongX{kTerrainSize, kEdgeTop - kEdgeBottom, kEdgeThickness};
    const Vector3 alongZ{kEdgeThickness, kEdgeTop - kEdgeBottom, kTerrainSize};
    Block(world, "EdgeNorth", {0, y, at}, alongX, kEdgeWall);
    Block(world, "EdgeSouth", {0, y, -at}, alongX, kEdgeWall);
    Block(world, "EdgeEast", {at, y, 0}, alongZ, kEdgeWall);
    Block(world, "EdgeWest", {-at, y, 0}, alongZ, kEdgeWall);
}

void BuildObstacles(GameObject& world) {
    // A low-friction patch: ice, flush with the asphalt.
    auto ice = std::make_shared<engine::PhysicMaterial>("Ice");
    ice->dynamicFriction = ice->staticFriction = 0.08f;
    // The top lies at -0.04 + 0.05 = 0.01 m. That centimetre above the asphalt makes the wheels
    // meet the ice and its low friction, not the ground below it.
    GameObject* patch = Block(world, "Ice", {-25, -0.04f, 0}, {16, 0.1f, 40}, kIce);
    patch->GetComponent<engine::BoxCollider>()->SetSharedMaterial(ice);
    // Tilted by 12°, the 12 m top has one end about 0.45 m under the asphalt and the other about 2
    // m above it, so a truck drives on without hitting a lip.
    Block(world, "Ramp", {25, 0.6f, 10}, {7, 0.4f, 12}, kConcrete, Quaternion::Euler(-12, 0, 0));
    // Six strips 3 m apart, from z = 40 to z = 55. They are mostly sunk: only -0.05 + 0.125 =
    // 0.075 m stands out of the asphalt.
    for (int i = 0; i < 6; ++i)
        Block(world, "Bump" + std::to_string(i), {25, -0.05f, 40.0f + 3.0f * static_cast<float>(i)}, {8, 0.25f, 0.5f},
              kConcrete, Quaternion::Euler(0, 0, 0));
    Block(world, "Wall", {0, 1.5f, 95}, {30, 3, 1}, kWall);
    // About 10°: 40 m long, rising 7 m.
    const float rise = std::sin(kSlopeDegrees * engine::Mathf::Deg2Rad) * 20.0f;
    // rise is half the slab's length times the sine, about 3.47 m, so lifting the middle by it
    // brings the low end down to the ground. The 0.5 m taken off is half the slab's thickness,
    // which leaves the low edge of the top level with the asphalt.
    Block(world, "Slope", {-60, rise - 0.5f, 50}, {16, 1, 40}, kConcrete, Quaternion::Euler(-kSlopeDegrees, 0, 0));
}

// Makes a new texture at each call, so the three mirrors never draw over one another's picture.
std::shared_ptr<engine::RenderTexture> MirrorTexture() {
    return std::make_shared<engine::RenderTexture>(kMirrorPixelsWd, kMirrorPixelsHt);
}

// The trucks' camera sets in the demo: the fixed cameras (V) as a picture in the picture, none at start, and the
// driver's free look on the driver point, which the rig enables in the driver view.
void EquipCameras(GameObject& truck) {
    auto* cams = truck.GetComponent<game::CarCameras>();
    if (!cams) return;
    cams->startupFixedCam = -1;
    for (const auto& camera : cams->FixedCameras) {
        if (!camera) continue;
        // Fractions of the screen: the picture ends at 0.72 + 0.26 = 0.98 across and 0.30 up. The
        // map camera's picture starts at 0.62 up, so the two don't overlap.
        camera->rect = {0.72f, 0.04f, 0.26f, 0.26f};
        camera->depth = 1.0f;
    }
    // A driver point that already has a free look keeps it; a second one would have both turning
    // the same object.
    if (!cams->DriverFront || cams->DriverFront->GetComponent<game::CamFreeView>()) return;
    auto* look = cams->DriverFront->gameObject()->AddComponent<game::CamFreeView>();
    look->minH = -110;
    look->maxH = 110;
    look->SetEnabled(false);
    cams->DriverFreeView = look;
}

// Where the crate stands on the bed's floor: dropped from higher, its landing would dent the bed.
Vector3 OnTheBed(GameObject& truck, const Vector3& at) {
    // Reads the bed's world pose, so the truck must already stand in its parking place.
    const engine::Transform* bed = truck.transform()->Find(kit_paths::kCargoTrigger);
    const auto* box = bed ? bed->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
    // Without a cargo trigger box the crate starts 2 m above and 1 m behind the truck's origin.
    if (!box) return at + Vector3{0, 2, -1};
    // The trigger box's bottom face is taken as the bed's floor. The crate's origin is its middle,
    // so it goes up by half its height plus the clearance: 0.3 + 0.01 = 0.31 m.
    return bed->TransformPoint({0, -box->size().y * 0.5f, 0}) + bed->up() * (kCrateSize.y * 0.5f + kCrateClearance);
}

// Fills `payload` as well as returning the cars; it stays as it was passed in if the payload truck
// can't be made.
std::vector<engine::Ref<game::CarControl>> BuildCars(engine::Ref<engine::Rigidbody>& payload) {
    std::vector<engine::Ref<game::CarControl>> cars;
    for (int i = 0; i < paths::kCarCount; ++i) {
        const Vector3 at = Vector3{0.0f, 0.0f, kStartZ} + kParkingStep * static_cast<float>(i);
        GameObject* truck = engine::Object::Instantiate(engine::Resources::Load(kit_paths::Truck(kTrucks[i])), at,
                                                        Quaternion::identity);
        // A truck that can't be made is left out of the list. The later ones keep their parking
        // places but move up one index.
        if (!truck) continue;
        EquipCameras(*truck);
        cars.emplace_back(truck->GetComponent<game::CarControl>());
        if (i != paths::kPayloadCar) continue;
        // The crate is a body of its own at the scene's root, not a child of the truck, so only
        // contact with the bed carries it. It is placed unrotated, which fits because the trucks
        // are too.
        GameObject* crate = Place(nullptr, paths::kPayload, OnTheBed(*truck, at));
        AddMesh(*crate, engine::MeshBuilder::Box(kCrateSize), {MakeMaterial("Demo crate", kCrate)});
        crate->AddComponent<engine::BoxCollider>()->SetSize(kCrateSize);
        payload = crate->AddComponent<engine::Rigidbody>();
        payload->SetMass(60.0f);
    }
    return cars;
}

engine::RawImage* MirrorWidget(GameObject& holder, const char* name, float x) {
    GameObject* rect = widgets::Rect(holder, name, {widgets::kTop, {x, -12}, {220, 96}});
    auto* image = rect->AddComponent<engine::RawImage>();
    image->texture = MirrorTexture();
    // The mirrors are only pictures, so they must not catch the pointer.
    image->raycastTarget = false;
    return image;
}

// The rig: one camera with the six modes, the mirror widgets on a canvas, the map camera, the image effect.
game::CameraControl* BuildRig() {
    // Starts 14 m behind the first truck and 6 m up, which is only a first pose until a camera
    // mode moves it.
    GameObject* object = Place(nullptr, paths::kRig, {0, 6, kStartZ - 14});
    object->tag = "MainCamera";
    object->AddComponent<engine::Camera>()->farClipPlane = 1500.0f;
    auto* rig = object->AddComponent<game::CameraControl>();
    object->AddComponent<game::CamFixTo>();
    object->AddComponent<game::CamSmoothFollow>();
    auto* orbit = object->AddComponent<game::CamMouseOrbit>();
    orbit->xSpeed = 4;
    orbit->ySpeed = 2.5f;
    orbit->distSpeed = 10.0f;
    orbit->yMinLimit = -5.0f;
    orbit->yMaxLimit = 80.0f;
    orbit->distMaxLimit = 40.0f;
    orbit->orbitDamping = orbit->distDamping = 6.0f;
    object->AddComponent<game::CamSmoothLookAt>()->enableMovement = true;
    object->AddComponent<game::CamFreeView>()->enableMovement = true;
    object->AddComponent<game::CamSmoothLookAtFromPos>();
    auto* vignette = object->AddComponent<engine::Vignette>();
    rig->ImageEffects.emplace_back(vignette);
    rig->enableImageEffects = true;
    rig->DefaultCamera = game::CameraControl::Index(game::CameraControl::Mode::ChaseView);
    rig->showMirrors = true;

    GameObject* canvas = widgets::ScreenCanvas("Canvas");
    // This name and the three below spell the paths in KitDemoPaths.h, such as "Mirrors/Left".
    // Rename them in both places.
    GameObject* mirrors = widgets::Fill(*canvas, "Mirrors");
    rig->MirrorLeftTex = MirrorWidget(*mirrors, "Left", -300);
    rig->MirrorRearTex = MirrorWidget(*mirrors, "Rear", 0);
    rig->MirrorRightTex = MirrorWidget(*mirrors, "Right", 300);

    GameObject* map = Place(nullptr, paths::kMapCamera, {0, 80, kStartZ});
    auto* mapCamera = map->AddComponent<engine::Camera>();
    mapCamera->orthographic = true;
    mapCamera->orthographicSize = 40.0f;
    mapCamera->depth = 2.0f;
    mapCamera->rect = {0.76f, 0.62f, 0.22f, 0.34f};
    mapCamera->clearFlags = engine::CameraClearFlags::SolidColor;
    auto* mapFollow = map->AddComponent<game::CamSmoothFollow>();
    // 0.1 m back at 80 m up makes the camera look almost straight down.
    mapFollow->distance = 0.1f;
    mapFollow->height = 80.0f;
    mapFollow->followVelocity = false;
    // The map is off at the start; the rig keeps the reference to switch it.
    mapCamera->SetEnabled(false);
    rig->MapCamera = mapCamera;
    return rig;
}

engine::Light* BuildLight() {
    // These settings belong to the scene and not to the light object, so they are set here along
    // with it.
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    settings.ambientLight = {0.45f, 0.46f, 0.5f, 1.0f};
    GameObject* sun = Place(nullptr, paths::kLight, Vector3::zero, Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.05f;
    light->shadows = engine::LightShadows::Soft;
    return light;
}

std::shared_ptr<engine::GuiSkin> PanelSkin() {
    auto skin = std::make_shared<engine::GuiSkin>();
    engine::GuiStyle help("helptext");
    help.normal.textColor = {0.9f, 0.95f, 1.0f, 1.0f};
    help.wordWrap = true;
    // push_back stores a copy, so the style must be finished before this line.
    skin->customStyles.push_back(help);
    skin->label.wordWrap = true;
    return skin;
}

// Takes the cars and the payload by value and moves them into the controller, so the caller's own
// variables are spent afterwards.
void BuildController(std::vector<engine::Ref<game::CarControl>> cars, game::CameraControl* rig, engine::Light* light,
                     engine::Ref<engine::Rigidbody> payload) {
    GameObject* object = Place(nullptr, paths::kController, Vector3::zero);
    // The telemetry overlay first: the controller finds it when it starts.
    auto* telemetry = object->AddComponent<game::CarTelemetry>();
    telemetry->Gizmos = true;
    auto* main = object->AddComponent<game::CarMain>();
    main->Cars = std::move(cars);
    main->MainCamera = rig;
    main->MainLight = light;
    main->Payload = std::move(payload);
    main->guiSkin = PanelSkin();
    main->BigTextStyle.fontSize = 30;
    main->BigTextStyle.fontStyle = engine::FontStyle::Bold;
    main->TextStyle.fontSize = 16;
    main->BoxStyle.fontSize = 28;
    main->BoxStyle.alignment = engine::TextAnchor::MiddleCenter;
    auto* test = object->AddComponent<game::CarTest>();
    // The start point is an object of its own at the scene's root, 0.2 m above the asphalt, so
    // moving the controller would not move it.
    test->StartPoint = Place(nullptr, paths::kStartPoint, kStartPoint)->transform();
    test->RecordValues = true;
    BuildSkidmarks();
}

// The numpad flies the look-at and free cameras.
void DefineCameraAxes() {
    // The negative key comes first: for "Sideways", keypad 4 pulls towards -1 and keypad 6 towards
    // +1. The cameras read the axes by these names.
    const auto axis = [](const char* name, KeyCode negative, KeyCode positive) {
        engine::InputAxis a;
        a.name = name;
        a.negative = negative;
        a.positive = positive;
        engine::Input::DefineAxis(a);
    };
    axis("Sideways", KeyCode::Keypad4, KeyCode::Keypad6);
    axis("Forwards", KeyCode::Keypad2, KeyCode::Keypad8);
    axis("Upwards", KeyCode::Keypad1, KeyCode::Keypad7);
}

}  // namespace

void BuildKitDemoScene() {
    DefineCameraAxes();
    GameObject* world = Place(nullptr, "TestGround", Vector3::zero);
    BuildGround(*world);
    BuildEdge(*world);
    BuildObstacles(*world);
    // Empty until BuildCars fills it, so the cars must be built before the controller takes it.
    engine::Ref<engine::Rigidbody> payload;
    auto cars = BuildCars(payload);
    game::CameraControl* rig = BuildRig();
    // The arguments may be evaluated in any order. That works because BuildLight uses neither the
    // cars nor the payload.
    BuildController(std::move(cars), rig, BuildLight(), std::move(payload));
}

// Registering the scene only stores its build function. The trucks are loaded when that function
// runs, so their templates have to be in place by then.
std::vector<std::string> RegisterFrontEndKit() {
    RegisterKitTrucks();
    engine::SceneManager::Register(game::scene_names::kKitDemo, BuildKitDemoScene);
    std::vector<std::string> scenes = {game::scene_names::kKitDemo};
    engine::SceneManager::SetSceneList(scenes);
    return scenes;
}

}  // namespace content
