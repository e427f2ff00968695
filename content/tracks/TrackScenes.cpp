/*
 * Assembles the track scenes in code. RegisterTracks ties each scene name to a call of BuildTrack,
 * which makes sky and light, ground, camera and Canvas, and last the levels on that track. The
 * ground data is passed down so that spawn points, finishes, roads and pick-ups can be set at
 * terrain height. The Canvas's GameHandler goes along with it and collects every level's spawn
 * point, finish point and finish level. BuildTrackScenery reuses the sky, ground and road steps
 * without a camera or handler.
 */
#include "content/tracks/TrackScenes.h"

#include <memory>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/tracks/PickupTemplates.h"
#include "content/tracks/TrackGround.h"
#include "content/tracks/TrackHud.h"
#include "content/tracks/TrackProps.h"
#include "engine/assets/TerrainData.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "game/cameras/LensFlareSensor.h"
#include "game/cameras/SmoothFollow.h"
#include "game/level/CoinSpawnPoint.h"
#include "game/level/FinishTrigger.h"
#include "game/level/FuelSpawnPoint.h"
#include "game/level/GameHandler.h"
#include "game/shared/SceneNames.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float kSpawnLift = 0.1f;
// Measured back from the route's end. The road strip runs on past the finish, so the truck still
// has road under it beyond the gate.
constexpr float kFinishBeforeEnd = 12.0f;
const Vector3 kFinishSize{18.0f, 8.0f, 3.0f};
constexpr float kFirstCoins = 30.0f;
constexpr float kCoinSpacing = 45.0f;
constexpr float kLastCoinsBeforeEnd = 25.0f;
constexpr float kCoinHeight = 1.1f;
constexpr float kCanHeight = 0.8f;

constexpr float kSunAzimuth = -30.0f;
// The light travels toward -30, so its source lies the opposite way, at 150.
constexpr float kSunFlareAzimuth = kSunAzimuth + 180.0f;
constexpr float kSunFlareElevation = 9.0f;
constexpr float kSunFlareDistance = 900.0f;
constexpr float kSunFlareAimHeight = 40.0f;
constexpr float kSunFlareBrightness = 1.5f;
constexpr float kSunFlareFadeDistance = 1500.0f;
constexpr float kSunFlareFadeAngle = 60.0f;
constexpr engine::Color kSunColor{1.0f, 0.96f, 0.88f, 1.0f};

struct Ground {
    std::shared_ptr<engine::TerrainData> data;
    // Only the point's x and z count; its y is replaced by the terrain height there plus the lift.
    Vector3 At(const Vector3& p, float lift = 0.0f) const { return {p.x, GroundHeight(*data, p.x, p.z) + lift, p.z}; }
};

Quaternion Heading(float degrees) { return Quaternion::Euler(0.0f, degrees, 0.0f); }

GameObject* Place(const std::string& name, const Vector3& position, const Quaternion& rotation,
                  GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    // The parent is set before the pose, so position and rotation are world values even for a
    // child. BuildFinish relies on this when it places the gate from the finish's world position.
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetPositionAndRotation(position, rotation);
    return object;
}

// The sun's glow low over the ground on the side the sunlight comes from, where a truck driving toward it sees
// it. It glows brighter the nearer the camera and the closer to the line it shines along.
void BuildSunFlare() {
    const Vector3 middle{kTrackSize * 0.5f, kSunFlareAimHeight, kTrackSize * 0.5f};
    // At 9 degrees over 900 units the glow sits about 141 above the aim height of 40, far lower
    // than the directional light's own pitch of 50 degrees would put it.
    const Vector3 toSun = Quaternion::Euler(-kSunFlareElevation, kSunFlareAzimuth, 0.0f) * Vector3::forward;
    GameObject* sun = Place(kSunFlare, middle + toSun * kSunFlareDistance, Quaternion::LookRotation(-toSun));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = kSunColor;
    light->range = 1.0f;  // only a carrier for the glow: point lights shade nothing
    auto* flare = sun->AddComponent<engine::LensFlare>();
    flare->brightness = kSunFlareBrightness;
    flare->color = kSunColor;
    auto* sensor = sun->AddComponent<game::LensFlareSensor>();
    sensor->maxDistance = kSunFlareFadeDistance;
    sensor->decayDistance = engine::AnimationCurve::Linear(0.4f, 1.0f, 1.0f, 0.25f);
    sensor->angleValid = true;
    sensor->maxAngle = kSunFlareFadeAngle;
    sensor->decayAngle = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
}

void BuildSkyAndLight() {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    auto sky = std::make_shared<engine::Material>("Track sky");
    sky->SetColor("_TopColor", {0.28f, 0.5f, 0.85f, 1.0f});
    sky->SetColor("_HorizonColor", {0.78f, 0.86f, 0.95f, 1.0f});
    sky->SetColor("_GroundColor", {0.45f, 0.42f, 0.35f, 1.0f});
    settings.skybox = sky;
    settings.ambientLight = {0.42f, 0.44f, 0.48f, 1.0f};
    GameObject* sun = Place("Directional Light", Vector3::zero, Quaternion::Euler(50.0f, kSunAzimuth, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->color = kSunColor;
    light->intensity = 1.1f;
    light->shadows = engine::LightShadows::Soft;
    BuildSunFlare();
}

Ground BuildGround(int trackNo) {
    Ground ground{BuildTrackGround(trackNo)};
    GameObject* terrain = GameObject::Create("Terrain");
    terrain->tag = "Terrain";
    // The drawn terrain, its collider and the height lookups share one TerrainData, so what is
    // seen, driven on and used for placing objects agrees.
    terrain->AddComponent<engine::Terrain>()->terrainData = ground.data;
    terrain->AddComponent<engine::TerrainCollider>()->SetTerrainData(ground.data);
    return ground;
}

void BuildFinish(GameObject& level, const LevelDefinition& definition, const Ground& ground,
                 game::GameHandler& handler) {
    // Must stay the same distance as the finish point in BuildLevel, or the beacon and the arch
    // would stand apart.
    const float at = definition.routeLength() - kFinishBeforeEnd;
    const Quaternion across = Heading(definition.HeadingAt(at));
    GameObject* finish = Place("Finish", ground.At(definition.PointAt(at)), across, &level);
    AddFinishArch(*finish, kFinishSize);
    // The box is centred 3 above the ground point (8 / 2 - 1), so it spans from 1 below to 7 above
    // it and still reaches down where the terrain dips a little across the opening.
    GameObject* gate = Place(
        "FinishGate", finish->transform()->position() + Vector3::up * (kFinishSize.y * 0.5f - 1.0f), across, finish);
    auto* trigger = gate->AddComponent<engine::BoxCollider>();
    trigger->SetSize(kFinishSize);
    trigger->SetIsTrigger(true);
    gate->AddComponent<game::FinishTrigger>()->gameHandler = &handler;
}

void BuildPickups(GameObject& level, const LevelDefinition& definition, const Ground& ground) {
    const engine::Template coins = engine::Resources::Load(kCoinGroupTemplate);
    int group = 0;
    // A route 400 long gets groups at 30, 75 and so on up to 345, eight in all. A route of 55 or
    // less gets none, as the first test already fails.
    for (float s = kFirstCoins; s < definition.routeLength() - kLastCoinsBeforeEnd; s += kCoinSpacing) {
        GameObject* point = Place("CoinSpawnPoint" + std::to_string(++group),
                                  ground.At(definition.PointAt(s), kCoinHeight), Quaternion::identity, &level);
        auto* spawn = point->AddComponent<game::CoinSpawnPoint>();
        spawn->groupPrefab = coins;
        spawn->rotation = definition.HeadingAt(s);
    }
    int can = 0;
    for (const FuelCanPlacement& placement : definition.fuelCans) {
        // The placement is a share of the route: 0.5 on a route 400 long puts the can at 200.
        const float s = placement.at * definition.routeLength();
        GameObject* point = Place("FuelSpawnPoint" + std::to_string(++can),
                                  ground.At(definition.PointAt(s), kCanHeight), Quaternion::identity, &level);
        point->AddComponent<game::FuelSpawnPoint>()->fuelPrefab =
            engine::Resources::Load(FuelCanTemplateFor(placement.fuelAmount));
    }
}

template <class T>
void PutAt(std::vector<engine::Ref<T>>& list, int index, T* value) {
    // Levels may arrive in any index order, so the list grows to fit: index 2 in an empty list
    // makes three entries, leaving 0 and 1 at their default. An index already filled is
    // overwritten. The index must not be negative, since that would skip the resize.
    if (index >= static_cast<int>(list.size())) list.resize(static_cast<std::size_t>(index) + 1);
    list[static_cast<std::size_t>(index)] = value;
}

void BuildLevel(const LevelDefinition& definition, const Ground& ground, game::GameHandler& handler) {
    const std::string suffix = std::to_string(definition.spawnPoint);
    GameObject* spawn = Place("SpawnPoint" + suffix, ground.At(definition.PointAt(0.0f), kSpawnLift),
                              Heading(definition.HeadingAt(0.0f)));
    PutAt(handler.spawnPoints, definition.spawnPoint, spawn->transform());

    const float end = definition.routeLength() - kFinishBeforeEnd;
    GameObject* beacon =
        Place("FinishPoint" + suffix, ground.At(definition.PointAt(end)), Heading(definition.HeadingAt(end)));
    // Half the gate's width plus 2 puts the pole 11 to the right, outside the arch's post at 9.
    AddFinishBeacon(*beacon, kFinishSize.x * 0.5f + 2.0f);
    PutAt(handler.finishPoints, definition.spawnPoint, beacon->transform());

    GameObject* level =
        Place("FinishLevel" + std::to_string(definition.spawnLevel), Vector3::zero, Quaternion::identity);
    AddRoadSurface(*Place("Road", Vector3::zero, Quaternion::identity, level), definition, *ground.data);
    BuildFinish(*level, definition, ground, handler);
    BuildPickups(*level, definition, ground);
    // This list is indexed by spawnLevel, while the spawn and finish points share the spawnPoint
    // index.
    PutAt(handler.finishLevels, definition.spawnLevel, level->transform());
}

void BuildMainCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* view = camera->AddComponent<engine::Camera>();
    view->farClipPlane = 1500.0f;
    view->fieldOfView = 55.0f;
    auto* follow = camera->AddComponent<game::SmoothFollow>();
    follow->distance = 9.0f;
    follow->height = 4.0f;
    follow->offset = {0.0f, 1.2f, 0.0f};
    camera->AddComponent<engine::AudioListener>();
}

}  // namespace

void BuildTrack(int trackNo) {
    BuildSkyAndLight();
    const Ground ground = BuildGround(trackNo);
    BuildMainCamera();
    // The Canvas must exist before the levels, because each level writes into the handler's lists
    // and gives the handler to its finish trigger.
    game::GameHandler* handler = BuildTrackCanvas();
    for (int index : LevelsOnTrack(trackNo)) BuildLevel(Levels()[static_cast<std::size_t>(index)], ground, *handler);
}

std::shared_ptr<engine::TerrainData> BuildTrackScenery(int trackNo) {
    BuildSkyAndLight();
    const Ground ground = BuildGround(trackNo);
    // LevelsOnTrack yields positions in Levels(), not level numbers. The roads have no level
    // object above them here, so spawnLevel goes into their names to tell them apart.
    for (int index : LevelsOnTrack(trackNo)) {
        const LevelDefinition& definition = Levels()[static_cast<std::size_t>(index)];
        GameObject* road = Place("Road" + std::to_string(definition.spawnLevel), Vector3::zero, Quaternion::identity);
        AddRoadSurface(*road, definition, *ground.data);
    }
    return ground.data;
}

void RegisterTracks() {
    RegisterPickupTemplates();
    // The track number is captured by value because the builder runs after this loop has ended,
    // when a reference to the counter would dangle.
    for (int track = 1; track <= kTrackCount; ++track)
        engine::SceneManager::Register(game::scene_names::Track(track), [track] { BuildTrack(track); });
}

}  // namespace content
