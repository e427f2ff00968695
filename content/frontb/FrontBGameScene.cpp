/*
 * Assembles the scene for a run: light, HUD canvas, route arrows and all levels, each built from
 * its BLevel record. Positions in a record are fractions of the road's length; Beside and
 * HeadingAt turn such a fraction into a point on the ground and a rotation, and nearly everything
 * along the road is placed through them. The builders also fill the lists of the game components
 * with the objects they create, so those objects have to exist first. Levels and routes are left
 * inactive. Materials and the repeated meshes are made once and shared through function-local
 * statics.
 */
#include "content/frontb/FrontBGameScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/TovraSdkObject.h"
#include "content/frontb/FrontBHud.h"
#include "content/frontb/FrontBLevels.h"
#include "content/frontb/FrontBPaths.h"
#include "content/frontb/LevelGround.h"
#include "content/kit/KitSkidmarks.h"
#include "content/tracks/TrackProps.h"
#include "content/trucks/MeshAssembly.h"
#include "content/trucks/TemplateBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "game/level/BusStop.h"
#include "game/level/Checkpoint.h"
#include "game/level/CheckpointLogic.h"
#include "game/level/GameSelectScene.h"
#include "game/level/LevelController.h"
#include "game/level/LevelFinishTrigger.h"
#include "game/level/LoadBedCargo.h"
#include "game/level/PeopleController.h"
#include "game/level/SetPathPoint.h"
#include "game/level/props/Lift.h"
#include "game/level/props/PropSwitch.h"
#include "game/level/props/ShakingPlatform.h"
#include "game/vehicle/kit/VarnMobileController.h"

namespace content::frontb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using template_builders::AddMesh;
using template_builders::MakeMaterial;

constexpr int kRouteCount = 10;
constexpr float kStartLift = 0.3f;
// Metres between the finish and the end of the road. BuildRoute uses the same distance to stop its
// arrows and to place the finish platform, so both stay in line with the finish arch.
constexpr float kFinishBeforeEnd = 15.0f;
const Vector3 kFinishGate{16.0f, 8.0f, 3.0f};
const Vector3 kCheckpointGate{14.0f, 6.0f, 2.0f};
const Vector3 kStopZone{9.0f, 4.0f, 12.0f};
// The slab and shelter of a stop stand this far to the left of the road's centre line, while the
// stop zone itself lies over the road.
constexpr float kStopSide = 8.0f;
constexpr float kRockSide = 9.5f;
constexpr float kPropSide = 15.0f;
constexpr float kArrowSpacing = 20.0f;
constexpr float kArrowHeight = 3.2f;
constexpr float kFreeSpawnSpread = 6.0f;

struct Paints {
    std::shared_ptr<engine::Material> gate, highlight, rock, stop, person, arrow, platform, finishPlatform, ground;
};

// Made on the first call and kept, so all levels share the same material objects. The list is
// positional: its order must follow the fields of Paints, and since they all have one type,
// swapping two entries would still compile and just exchange their colours.
const Paints& Paint() {
    static const Paints paints{
        MakeMaterial("Checkpoint", {0.9f, 0.9f, 0.92f}), MakeMaterial("Checkpoint lit", {0.1f, 0.95f, 0.35f}),
        MakeMaterial("Boulder", {0.45f, 0.42f, 0.4f}),   MakeMaterial("Bus stop", {0.2f, 0.45f, 0.85f}),
        MakeMaterial("Passenger", {0.95f, 0.6f, 0.2f}),  MakeMaterial("Route arrow", {1.0f, 0.85f, 0.1f}),
        MakeMaterial("Platform", {0.55f, 0.5f, 0.3f}),   MakeMaterial("Finish platform", {0.9f, 0.2f, 0.2f}),
        MakeMaterial("Ground", engine::Color::white),
    };
    return paints;
}

Quaternion Heading(float degrees) { return Quaternion::Euler(0.0f, degrees, 0.0f); }

// The position and rotation are in world space even when there is a parent. The parent is attached
// first and the world pose set afterwards, so the engine works out the local pose; in the opposite
// order the parent's transform would be added on top. A null parent leaves the object at the root
// of the scene.
GameObject* Place(GameObject* parent, const std::string& name, const Vector3& at, const Quaternion& rotation) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetPositionAndRotation(at, rotation);
    return object;
}

// The centre is local to the object. Callers whose object stands on the ground raise it by half
// the height, so that the box starts at ground level instead of being half buried: the 8 m finish
// gate is centred at 4 m.
engine::BoxCollider* Trigger(GameObject& object, const Vector3& size, const Vector3& centre = Vector3::zero) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    box->SetIsTrigger(true);
    return box;
}

std::shared_ptr<engine::Mesh> GateMesh() {
    static const auto mesh = [] {
        MeshAssembly gate(1);
        const float half = kCheckpointGate.x * 0.5f;
        for (float side : {-1.0f, 1.0f})
            gate.AddBox(0, {side * half, kCheckpointGate.y * 0.5f, 0.0f}, {0.35f, kCheckpointGate.y, 0.35f});
        // The bar is one post thickness wider than the gate, so its ends meet the posts' outer
        // faces: the posts stand at 7 m with a half thickness of 0.175, and half of 14.35 is
        // 7.175.
        gate.AddBox(0, {0.0f, kCheckpointGate.y, 0.0f}, {kCheckpointGate.x + 0.35f, 0.5f, 0.35f});
        return gate.Build("Checkpoint gate");
    }();
    return mesh;
}

// The ground under a point on the road, `side` metres to its right.
Vector3 Beside(const BLevel& level, const LevelGround& ground, float at, float side, float lift = 0.0f) {
    // A fraction becomes metres here: 0.5 on a 400 m road is 200 m from the start.
    const float s = at * level.length();
    const float heading = level.road.HeadingAt(s) * engine::Mathf::Deg2Rad;
    // The direction to the right of travel, for a heading measured clockwise from +z: heading 0
    // gives (1, 0, 0) and heading 90 gives (0, 0, -1). A negative side therefore lands on the left
    // of the road.
    const Vector3 right{std::cos(heading), 0.0f, -std::sin(heading)};
    return ground.At(level.road.PointAt(s) + right * side, lift);
}

Quaternion HeadingAt(const BLevel& level, float at) { return Heading(level.road.HeadingAt(at * level.length())); }

void BuildGround(GameObject& holder, const LevelGround& ground, const BLevel& level) {
    GameObject* terrain = Place(&holder, "Terrain", ground.origin, Quaternion::identity);
    terrain->tag = "Terrain";
    terrain->AddComponent<engine::TerrainCollider>()->SetTerrainData(ground.data);
    AddMesh(*terrain, ground.surface, {Paint().ground});
    // The road strip is laid out in the terrain's own frame.
    LevelDefinition local = level.road;
    // The road was copied above, so the shift leaves the level table untouched. The start is a
    // flat point whose y holds the world z, hence origin.z is taken from y.
    local.start = {local.start.x - ground.origin.x, local.start.y - ground.origin.z};
    // Placed at the terrain's own origin, so the shifted road coordinates and the terrain's line
    // up.
    AddRoadSurface(*Place(terrain, "Road", ground.origin, Quaternion::identity), local, *ground.data);
}

// Puts the start point at the beginning of the road, facing along it and slightly above the
// ground, with the spawn points as its only children. BuildCheckpoints relies on that, since it
// takes every child as a spawn point.
GameObject* BuildStart(GameObject& holder, const LevelGround& ground, const BLevel& level) {
    GameObject* start = Place(&holder, game::GameSelectScene::kStartPointName,
                              Beside(level, ground, 0.0f, 0.0f, kStartLift), HeadingAt(level, 0.0f));
    // Offsets in the start's own frame: one point on the start itself and three staggered ahead of
    // it at 10 m steps, so vehicles placed there don't overlap.
    const Vector3 spawns[] = {{0, 0, 0}, {kFreeSpawnSpread, 0, 10}, {-kFreeSpawnSpread, 0, 20}, {0, 0, 30}};
    for (int i = 0; i < 4; ++i) {
        GameObject* point = GameObject::Create("SpawnPoint" + std::to_string(i + 1));
        point->transform()->SetParent(start->transform(), false);
        const Vector3 local = spawns[i];
        const Vector3 world = start->transform()->TransformPoint(local);
        // Only the height is corrected to the ground under each point. The ground is sampled in
        // world space, and the start's height is subtracted because the child's position is local.
        // With ground at 12 m and the start at 10.3 m, y becomes 12 + 0.3 - 10.3 = 2. This holds
        // because the start is turned about the vertical axis only.
        point->transform()->SetLocalPosition(
            {local.x, ground.HeightAt(world.x, world.z) + kStartLift - start->transform()->position().y, local.z});
    }
    return start;
}

// Places one gate per fraction in the record, each with a trigger, a Checkpoint and a visible
// arch, and lists them in the CheckpointLogic on their parent. Needs the start with its spawn
// points already built.
void BuildCheckpoints(GameObject& holder, const LevelGround& ground, const BLevel& level, GameObject& start) {
    GameObject* row = Place(&holder, "Checkpoints", Vector3::zero, Quaternion::identity);
    auto* logic = row->AddComponent<game::CheckpointLogic>();
    int number = 0;
    for (float at : level.checkpoints) {
        GameObject* gate =
            Place(row, "lightPoint" + std::to_string(++number), Beside(level, ground, at, 0.0f), HeadingAt(level, at));
        Trigger(*gate, kCheckpointGate, {0.0f, kCheckpointGate.y * 0.5f, 0.0f});
        gate->AddComponent<game::Checkpoint>();
        // The arch is a child at the gate's own pose, which has to be passed in full because Place
        // expects world coordinates; a zero position would put it at the world's origin.
        AddMesh(*Place(gate, "Gate", gate->transform()->position(), gate->transform()->rotation()), GateMesh(),
                {Paint().gate});
        // The list keeps the order of the record, so the fractions there must already run from
        // start to finish. The names count from 1, the list from 0.
        logic->checkpointsSorted.emplace_back(gate->transform());
    }
    for (int i = 0; i < start.transform()->childCount(); ++i)
        logic->points.emplace_back(start.transform()->GetChild(i)->gameObject());
}

void BuildFinish(GameObject& holder, const LevelGround& ground, const BLevel& level) {
    // The distance is turned back into a fraction because Beside and HeadingAt expect one: on a
    // 300 m road (300 - 15) / 300 = 0.95. The road has to be longer than 15 m for the result to
    // stay positive.
    const float at = (level.length() - kFinishBeforeEnd) / level.length();
    GameObject* finish = Place(&holder, "Finish", Beside(level, ground, at, 0.0f), HeadingAt(level, at));
    AddFinishArch(*finish, kFinishGate);
    Trigger(*finish, kFinishGate, {0.0f, kFinishGate.y * 0.5f, 0.0f});
    finish->AddComponent<game::LevelFinishTrigger>();
}

// Builds one stop out of a slab with a shelter, a zone trigger on the road, a smaller drop trigger
// on the slab and a waiting passenger. The two triggers differ by tag, "busStop" and "busStop_2",
// so these strings must match what the game code compares against. BusStop is added last, when all
// its children exist.
game::BusStop* BuildStop(GameObject& stops, const LevelGround& ground, const BLevel& level, float at, int number) {
    GameObject* stop =
        Place(&stops, "BusStop" + std::to_string(number), Beside(level, ground, at, -kStopSide), HeadingAt(level, at));
    AddMesh(*stop, engine::MeshBuilder::Box({3.0f, 0.2f, 5.0f}), {Paint().stop});
    GameObject* shelter =
        Place(stop, "Shelter", stop->transform()->TransformPoint({-1.4f, 1.3f, 0.0f}), stop->transform()->rotation());
    AddMesh(*shelter, engine::MeshBuilder::Box({0.2f, 2.6f, 5.0f}), {Paint().stop});
    // Although it is a child of the stop, the zone is placed from the road with a side of 0, so a
    // truck can enter it without leaving the road.
    GameObject* zone = Place(stop, "Zone", Beside(level, ground, at, 0.0f), stop->transform()->rotation());
    zone->tag = "busStop";
    Trigger(*zone, kStopZone, {0.0f, kStopZone.y * 0.5f, 0.0f});
    GameObject* drop = Place(stop, "Drop", stop->transform()->position(), stop->transform()->rotation());
    drop->tag = "busStop_2";
    Trigger(*drop, {2.0f, 3.0f, 2.0f}, {0.0f, 1.5f, 0.0f});
    // The stop is left of the road, so a quarter turn clockwise makes the passenger face the
    // traffic.
    GameObject* person = Place(stop, "Passenger", stop->transform()->TransformPoint({0.6f, 0.1f, 1.0f}),
                               stop->transform()->rotation() * Heading(90.0f));
    AddMesh(*person, engine::MeshBuilder::Box({0.5f, 1.7f, 0.35f}), {Paint().person});
    // Kinematic, so gravity and collisions don't move the passenger, while the trigger sphere
    // below still reports contacts.
    person->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* body = person->AddComponent<engine::SphereCollider>();
    body->SetRadius(0.5f);
    body->SetCenter({0.0f, 0.9f, 0.0f});
    body->SetIsTrigger(true);
    person->AddComponent<game::PeopleController>();
    return stop->AddComponent<game::BusStop>();
}

void BuildBusStops(GameObject& holder, const LevelGround& ground, const BLevel& level) {
    // Added before the early return, so a level without stops still has a LevelController, just
    // with an empty list.
    auto* route = holder.AddComponent<game::LevelController>();
    if (level.busStops.empty()) return;
    GameObject* stops = Place(&holder, "BusStops", Vector3::zero, Quaternion::identity);
    int number = 0;
    for (float at : level.busStops) route->busStopList.emplace_back(BuildStop(*stops, ground, level, at, ++number));
}

void BuildRocks(GameObject& holder, const LevelGround& ground, const BLevel& level) {
    static const auto boulder = engine::MeshBuilder::Box({2.2f, 1.8f, 2.2f});
    int number = 0;
    for (float at : level.rocks) {
        // Boulders alternate between the sides: the first goes 9.5 m to the right, the second 9.5
        // m to the left, and so on.
        const float side = (number % 2 == 0 ? 1.0f : -1.0f) * kRockSide;
        ++number;
        // The box is 1.8 m tall and centred on its origin, so a lift of 0.6 leaves its lowest 0.3
        // m in the ground, which hides gaps on uneven terrain. The number was raised just before,
        // so the first boulder is turned by 25 degrees and the second by 50.
        GameObject* rock = Place(&holder, "Boulder" + std::to_string(number), Beside(level, ground, at, side, 0.6f),
                                 HeadingAt(level, at) * Heading(25.0f * static_cast<float>(number)));
        rock->tag = "RigidObject";
        AddMesh(*rock, boulder, {Paint().rock});
        // Repeats the mesh's size; the two must be changed together or the visible rock and the
        // solid one will differ.
        rock->AddComponent<engine::BoxCollider>()->SetSize({2.2f, 1.8f, 2.2f});
    }
}

void BuildProps(GameObject& holder, const LevelGround& ground, const BLevel& level) {
    static const auto slab = engine::MeshBuilder::Box({6.0f, 0.6f, 6.0f});
    // Zero or less in the record means that the level has no lift; the shaking platform below
    // follows the same rule.
    if (level.lift > 0.0f) {
        // The lift of 0.3 is half the slab's thickness, so its underside rests on the ground.
        GameObject* lift =
            Place(&holder, "Lift", Beside(level, ground, level.lift, kPropSide, 0.3f), HeadingAt(level, level.lift));
        AddMesh(*lift, slab, {Paint().platform});
        lift->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 0.6f, 6.0f});
        auto* mover = lift->AddComponent<game::Lift>();
        mover->LiftHeight = 6.0f;
        // The switch lies across the road 5% of its length before the lift, 20 m on a 400 m road,
        // so the platform is already rising when the truck draws level with it.
        GameObject* lever =
            Place(&holder, "LiftSwitch", Beside(level, ground, level.lift - 0.05f, 0.0f), HeadingAt(level, level.lift));
        Trigger(*lever, {12.0f, 4.0f, 2.0f}, {0.0f, 2.0f, 0.0f});
        // The callback keeps a Ref and tests it on each use, so it does nothing once the lift no
        // longer exists.
        lever->AddComponent<game::PropSwitch>()->onPlayerEnter = [lift = engine::Ref<game::Lift>(mover)] {
            if (lift) lift->LiftUp();
        };
    }
    if (level.shaker > 0.0f) {
        GameObject* shaker = Place(&holder, "ShakingPlatform", Beside(level, ground, level.shaker, -kPropSide, 0.3f),
                                   HeadingAt(level, level.shaker));
        AddMesh(*shaker, slab, {Paint().platform});
        shaker->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 0.6f, 6.0f});
        auto* platform = shaker->AddComponent<game::ShakingPlatform>();
        platform->ShakingHeight = 2.5f;
        platform->ShakingSpeed = 0.6f;
        GameObject* lever = Place(&holder, "ShakeSwitch", Beside(level, ground, level.shaker - 0.06f, 0.0f),
                                  HeadingAt(level, level.shaker));
        Trigger(*lever, {12.0f, 4.0f, 2.0f}, {0.0f, 2.0f, 0.0f});
        lever->AddComponent<game::PropSwitch>()->onPlayerEnter = [shake =
                                                                      engine::Ref<game::ShakingPlatform>(platform)] {
            // Driving over the switch again while the platform is moving is ignored, so the motion
            // isn't started a second time midway.
            if (shake && !shake->Shaking) shake->StartShaking();
        };
    }
}

// The index goes into the level table unchecked, so it must lie between 0 and kLevelCount - 1.
GameObject* BuildLevel(int index) {
    const BLevel& level = Levels()[static_cast<std::size_t>(index)];
    const LevelGround ground = BuildLevelGround(index);
    GameObject* holder = GameObject::Create(frontb_paths::Level(index));
    // Switched off before anything is attached, so nothing below becomes active while the level is
    // still half built.
    holder->SetActive(false);
    BuildGround(*holder, ground, level);
    // Must come before the checkpoints, which read the spawn points from it.
    GameObject* start = BuildStart(*holder, ground, level);
    BuildCheckpoints(*holder, ground, level, *start);
    BuildFinish(*holder, ground, level);
    BuildBusStops(*holder, ground, level);
    BuildRocks(*holder, ground, level);
    BuildProps(*holder, ground, level);
    auto* cargo = holder->AddComponent<game::LoadBedCargo>();
    // This template is registered by RegisterFrontBCars, which has to run before the scene is
    // built.
    cargo->cargo = engine::Resources::Load(frontb_paths::kCargoTemplate);
    cargo->count = level.cargo;
    return holder;
}

// The first level in the route table that shows the route; route 9 is free mode's, on level 3.
int LevelOfRoute(int route) {
    // Free mode's route is settled before the search, so its level is fixed whatever the route
    // table says.
    if (route == game::SetPathPoint::kFreeModeRoute) return game::GameSelectScene::kFreeModeLevel;
    for (int level = 0; level < kLevelCount; ++level)
        if (game::SetPathPoint::RouteOfLevel(level) == route) return level;
    // A route that no level uses falls back to the first level. It still gets an object, which
    // keeps the list in BuildRoutes at one entry per route number.
    return 0;
}

GameObject* BuildRoute(GameObject& routes, int route) {
    static const auto arrow = [] {
        MeshAssembly shape(1);
        // A shaft along z with a wider bar across its front end, so the mark points along +z, the
        // direction HeadingAt turns to the road.
        shape.AddBox(0, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 1.8f});
        shape.AddBox(0, {0.0f, 0.0f, 0.9f}, {1.4f, 0.5f, 0.5f});
        return shape.Build("Route arrow");
    }();
    const int levelIndex = LevelOfRoute(route);
    const BLevel& level = Levels()[static_cast<std::size_t>(levelIndex)];
    const LevelGround ground = BuildLevelGround(levelIndex);
    GameObject* holder = Place(&routes, "Route" + std::to_string(route), Vector3::zero, Quaternion::identity);
    int number = 0;
    // The first arrow stands one spacing in, and none is placed at or beyond the finish: a 100 m
    // road gives arrows at 20, 40, 60 and 80 m, because the limit is 85.
    for (float s = kArrowSpacing; s < level.length() - kFinishBeforeEnd; s += kArrowSpacing) {
        const float at = s / level.length();
        GameObject* mark = Place(holder, "Arrow" + std::to_string(++number),
                                 Beside(level, ground, at, 0.0f, kArrowHeight), HeadingAt(level, at));
        AddMesh(*mark, arrow, {Paint().arrow});
    }
    if (route == game::SetPathPoint::kFreeModeRoute) {
        const float at = (level.length() - kFinishBeforeEnd) / level.length();
        // The name comes from SetPathPoint rather than a literal here, so both sides stay in step
        // if it changes.
        GameObject* platform = Place(holder, game::SetPathPoint::kFinishPlatformName,
                                     Beside(level, ground, at, 0.0f, 0.1f), HeadingAt(level, at));
        AddMesh(*platform, engine::MeshBuilder::Box({10.0f, 0.2f, 6.0f}), {Paint().finishPlatform});
    }
    holder->SetActive(false);
    return holder;
}

game::SetPathPoint* BuildRoutes() {
    GameObject* routes = GameObject::Create(frontb_paths::kRoutes);
    auto* paths = routes->AddComponent<game::SetPathPoint>();
    // Routes are appended in ascending order, so a route's number is also its index in the list.
    for (int route = 0; route < kRouteCount; ++route) paths->curPathPoint.emplace_back(BuildRoute(*routes, route));
    GameObject* highlight = Place(nullptr, frontb_paths::kHighlight, Vector3::zero, Quaternion::identity);
    AddMesh(*highlight, engine::MeshBuilder::Box({0.5f, 0.5f, 0.5f}), {Paint().highlight});
    paths->curPoint = highlight;
    return paths;
}

std::shared_ptr<engine::Material> Sky(const char* name, Color top, Color horizon, Color ground) {
    auto sky = std::make_shared<engine::Material>(name);
    sky->SetColor("_TopColor", top);
    sky->SetColor("_HorizonColor", horizon);
    sky->SetColor("_GroundColor", ground);
    return sky;
}

// BuildLight and the level set-up share these same material objects; changing a colour on one of
// them would show wherever it is used.
std::vector<std::shared_ptr<engine::Material>> Skies() {
    static const std::vector<std::shared_ptr<engine::Material>> skies = {
        Sky("Ordinary sky", {0.28f, 0.5f, 0.85f}, {0.78f, 0.86f, 0.95f}, {0.4f, 0.45f, 0.3f}),
        Sky("Desert sky", {0.45f, 0.6f, 0.85f}, {0.98f, 0.85f, 0.6f}, {0.75f, 0.6f, 0.4f}),
        Sky("Snow sky", {0.55f, 0.62f, 0.72f}, {0.9f, 0.92f, 0.95f}, {0.92f, 0.93f, 0.96f}),
    };
    return skies;
}

void BuildLight() {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // The first entry serves as the sky until another is chosen, so the order of the list matters
    // here.
    settings.skybox = Skies().front();
    settings.ambientLight = {0.45f, 0.46f, 0.5f, 1.0f};
    GameObject* sun = Place(nullptr, "Directional Light", Vector3::zero, Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->color = {1.0f, 0.96f, 0.88f, 1.0f};
    light->intensity = 1.1f;
    light->shadows = engine::LightShadows::Soft;
}

}  // namespace

// Runs the builders in the order of their needs. The version template is instantiated first, and
// the canvas comes before the level set-up because the touch controller is taken from the HUD that
// BuildGameCanvas returns.
void BuildGameScene() {
    engine::Object::Instantiate(engine::Resources::Load(frontb_paths::kVersionTemplate));
    CreateTovraSdkObject();
    BuildLight();
    BuildSkidmarks();
    const Hud hud = BuildGameCanvas();
    BuildRoutes();
    auto* setUp = GameObject::Create("GameSelectScene")->AddComponent<game::GameSelectScene>();
    // Levels are appended by index, so the position in this list is the level's number.
    for (int i = 0; i < kLevelCount; ++i) setUp->levels.emplace_back(BuildLevel(i));
    setUp->SkyBoxes = Skies();
    setUp->varnMobileCtrl = hud.touch;
}

}  // namespace content::frontb
