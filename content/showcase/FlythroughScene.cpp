/*
 * Builds a scene in which a camera flies along the road of a track's first level. The steps depend
 * on each other through the scene: the scenery supplies the ground heights for the waypoints, the
 * camera takes its start and direction from the waypoints, and the sun's glow is tuned from the
 * positions of both. The later steps find these objects by name, so the order in
 * BuildFlythroughScene has to stay.
 */
#include "content/showcase/FlythroughScene.h"

#include <algorithm>
#include <string>

#include "content/levels/LevelTable.h"
#include "content/showcase/ShowcaseCanvas.h"
#include "content/showcase/ShowcasePaths.h"
#include "content/tracks/TrackGround.h"
#include "content/tracks/TrackScenes.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/assets/TerrainData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/cameras/FlyCam.h"
#include "game/cameras/LensFlareSensor.h"
#include "game/cameras/WaypointCam.h"
#include "game/menus/BackKey.h"

namespace content {
namespace {

namespace paths = showcase_paths;
using engine::GameObject;
using engine::Vector3;

constexpr int kTrack = 1;
constexpr float kFlightHeight = 9.0f;  // metres above the road

// Puts a point above each corner of the road. The first corner's object is the parent of all the
// others and carries WaypointCam. The track needs at least one level and its road at least one
// corner, since both front() calls are unchecked.
void BuildWaypoints(const engine::TerrainData& ground) {
    const LevelDefinition& road = Levels()[static_cast<std::size_t>(LevelsOnTrack(kTrack).front())];
    // Replaces the corner's own height with the ground's height at that x and z plus 9 metres, so
    // the flight follows the terrain.
    const auto lift = [&ground](const Vector3& p) {
        return Vector3(p.x, GroundHeight(ground, p.x, p.z) + kFlightHeight, p.z);
    };
    const std::vector<Vector3> corners = road.Waypoints();
    GameObject* first = GameObject::Create(paths::kWaypoints);
    first->transform()->SetPosition(lift(corners.front()));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        GameObject* point = GameObject::Create("Waypoint" + std::to_string(i));
        // The parent already stands at its final place, and the child's position is set in world
        // space after parenting; moving the parent later would drag every point along.
        point->transform()->SetParent(first->transform(), false);
        point->transform()->SetPosition(lift(corners[i]));
    }
    first->AddComponent<game::WaypointCam>();
}

void BuildCamera() {
    const engine::Transform* start = GameObject::Find(paths::kWaypoints)->transform();
    GameObject* object = GameObject::Create(paths::kMainCamera);
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<engine::Camera>();
    camera->farClipPlane = 1500.0f;
    camera->fieldOfView = 60.0f;
    // From a little before the first point, already looking along the road.
    const Vector3 along =
        start->childCount() > 0 ? (start->GetChild(0)->position() - start->position()).normalized() : Vector3::forward;
    // Twenty metres back from the first point, against the direction of flight. With a single
    // waypoint there is no direction to take, and the camera faces Vector3::forward.
    object->transform()->SetPosition(start->position() - along * 20.0f);
    object->transform()->SetForward(along);
    object->AddComponent<game::FlyCam>();
}

// The glow's share of its full brightness where the flight starts; it reaches full where the road comes nearest
// to the sun, so it grows plainly as the camera flies toward it (the tracks' own fade spans their whole area).
constexpr float kFarGlow = 0.15f;

// Fits the glow's fade to this flight. With a start 400 metres from the sun and a nearest waypoint
// at 100, the curve runs from full brightness at 0.25 of the start distance to 0.15 at 1, passing
// 0.575 at 0.625.
void TuneSunGlow() {
    GameObject* sun = GameObject::Find(kSunFlare);
    auto* sensor = sun ? sun->GetComponent<game::LensFlareSensor>() : nullptr;
    const GameObject* camera = GameObject::Find(paths::kMainCamera);
    if (!sensor || !camera) return;
    const Vector3 glow = sun->transform()->position();
    const float start = Vector3::Distance(camera->transform()->position(), glow);
    const engine::Transform* route = GameObject::Find(paths::kWaypoints)->transform();
    // Beginning with the start distance keeps nearest / start from exceeding 1, even if every
    // waypoint is farther away.
    float nearest = std::min(start, Vector3::Distance(route->position(), glow));
    for (int i = 0; i < route->childCount(); ++i)
        nearest = std::min(nearest, Vector3::Distance(route->GetChild(i)->position(), glow));
    sensor->maxDistance = start;
    sensor->decayDistance = engine::AnimationCurve::Linear(nearest / start, 1.0f, 1.0f, kFarGlow);
}

void BuildCanvas() {
    GameObject* canvas = GameObject::Create(paths::kCanvas);
    canvas->AddComponent<engine::Canvas>()->SetMatchWidthOrHeight(1.0f);
    BuildFrameRateLabels(*canvas);
    widgets::Label(*canvas, "Title", "Fly-through: track " + std::to_string(kTrack),
                   {widgets::kTop, {0.0f, -12.0f}, {420.0f, 36.0f}}, style::kSmallSize);
    // Shared by the button and the back key, so both leave the same way.
    const auto toShowroom = [] { engine::SceneManager::LoadScene(paths::kScene); };
    widgets::Button(*canvas, "Showroom", "Showroom", {widgets::kBottomLeft, {16.0f, 16.0f}, {170.0f, 48.0f}},
                    style::kSecondary, toShowroom, style::kSmallSize);
    canvas->AddComponent<game::BackKey>()->onBack.AddListener(toShowroom);
}

}  // namespace

void BuildFlythroughScene() {
    BuildWaypoints(*BuildTrackScenery(kTrack));
    BuildCamera();
    TuneSunGlow();
    BuildCanvas();
}

}  // namespace content
