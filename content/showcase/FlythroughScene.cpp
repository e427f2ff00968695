#include "content/showcase/FlythroughScene.h"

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
#include "game/cameras/WaypointCam.h"

namespace content {
namespace {

namespace paths = showcase_paths;
using engine::GameObject;
using engine::Vector3;

constexpr int kTrack = 1;
constexpr float kFlightHeight = 9.0f;  // metres above the road

void BuildWaypoints(const engine::TerrainData& ground) {
    const LevelDefinition& road = Levels()[static_cast<std::size_t>(LevelsOnTrack(kTrack).front())];
    const auto lift = [&ground](const Vector3& p) {
        return Vector3(p.x, GroundHeight(ground, p.x, p.z) + kFlightHeight, p.z);
    };
    const std::vector<Vector3> corners = road.Waypoints();
    GameObject* first = GameObject::Create(paths::kWaypoints);
    first->transform()->SetPosition(lift(corners.front()));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        GameObject* point = GameObject::Create("Waypoint" + std::to_string(i));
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
    object->transform()->SetPosition(start->position() - along * 20.0f);
    object->transform()->SetForward(along);
    object->AddComponent<game::FlyCam>();
}

void BuildCanvas() {
    GameObject* canvas = GameObject::Create(paths::kCanvas);
    canvas->AddComponent<engine::Canvas>()->SetMatchWidthOrHeight(1.0f);
    BuildFrameRateLabels(*canvas);
    widgets::Label(*canvas, "Title", "Fly-through: track " + std::to_string(kTrack),
                   {widgets::kTop, {0.0f, -12.0f}, {420.0f, 36.0f}}, style::kSmallSize);
    widgets::Button(
        *canvas, "Showroom", "Showroom", {widgets::kBottomLeft, {16.0f, 16.0f}, {170.0f, 48.0f}}, style::kSecondary,
        [] { engine::SceneManager::LoadScene(paths::kScene); }, style::kSmallSize);
}

}  // namespace

void BuildFlythroughScene() {
    BuildWaypoints(*BuildTrackScenery(kTrack));
    BuildCamera();
    BuildCanvas();
}

}  // namespace content
