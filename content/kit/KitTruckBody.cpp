/*
 * Equips an already assembled truck with the components that show its wheels, dent it, give it
 * sound and hold its cameras. AddKitBody runs one private step for each of these; they find wheels
 * and pivots by path under the root and take the cab, the body mesh and the loose parts from
 * KitBodyPieces, so all of that has to exist first. AddPanelBox is used earlier, while the body
 * mesh is being put together, and cuts the painted panels finely enough for the dents of the
 * damage step to show.
 */
#include "content/kit/KitTruckBody.h"

#include <string>

#include "content/kit/KitPaths.h"
#include "content/kit/KitSounds.h"
#include "content/trucks/MeshAssembly.h"
#include "content/trucks/TemplateBuilders.h"
#include "engine/assets/Mesh.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "game/cameras/CarCameras.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/CarDamage.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/CarVisuals.h"
#include "game/vehicle/kit/CarWheel.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using template_builders::Child;

constexpr float kSoundMinDistance = 4.0f;
constexpr float kSoundMaxDistance = 120.0f;
constexpr float kMirrorFieldOfView = 40.0f;
// The driver's eyes above the seat point, so the view goes over the steering wheel.
constexpr float kEyeAboveSeat = 0.3f;
// Above 1, so that the dent radius set in AddDamage reaches past the front corners of the cab and
// not just up to them.
constexpr float kCornerReach = 1.3f;
// The random part of a dent's push: a few millimetres against panel cells of kPanelCell, so that neighbouring
// vertices, each pushed its own way at every impact, still read as one bent panel and not as spikes.
constexpr float kDentNoise = 0.002f;

int Cells(float length) { return engine::Mathf::Max(1, engine::Mathf::RoundToInt(length / kPanelCell)); }

engine::Transform* Find(GameObject& root, const char* path) { return root.transform()->Find(path); }

// Null when the path leads to no node, which AddVisuals uses as its test for a middle axle.
game::CarWheel* WheelAt(GameObject& root, const char* path) {
    engine::Transform* t = Find(root, path);
    return t ? t->gameObject()->GetComponent<game::CarWheel>() : nullptr;
}

void AddVisuals(GameObject& root, const KitBodyPieces& pieces) {
    auto* visuals = root.AddComponent<game::CarVisuals>();
    // The wheel colliders' own contacts: a second ray per wheel tests every shape of the car's compound body
    // before the layer filter can drop them, which more than doubles a truck's frame.
    visuals->disableRaycast = true;
    // A path that matches no node leaves its field null, so the names given while the truck is
    // built have to agree with these paths.
    visuals->PivotFL = Find(root, kit_paths::kPivotFL);
    visuals->PivotFR = Find(root, kit_paths::kPivotFR);
    visuals->PivotRL = Find(root, kit_paths::kPivotRL);
    visuals->PivotRR = Find(root, kit_paths::kPivotRR);
    visuals->MeshFL = Find(root, kit_paths::kWheelMeshFL);
    visuals->MeshFR = Find(root, kit_paths::kWheelMeshFR);
    visuals->MeshRL = Find(root, kit_paths::kWheelMeshRL);
    visuals->MeshRR = Find(root, kit_paths::kWheelMeshRR);
    visuals->SteeringWheel = pieces.steeringWheel;
    // The left middle wheel answers for the pair, since a truck is built with both or neither.
    // Without it the six middle fields keep their defaults.
    if (game::CarWheel* middle = WheelAt(root, kit_paths::kWheelML)) {
        visuals->m_WheelML = middle;
        visuals->m_WheelMR = WheelAt(root, kit_paths::kWheelMR);
        visuals->PivotML = Find(root, kit_paths::kPivotML);
        visuals->PivotMR = Find(root, kit_paths::kPivotMR);
        visuals->MeshML = Find(root, kit_paths::kWheelMeshML);
        visuals->MeshMR = Find(root, kit_paths::kWheelMeshMR);
    }
    // Gathers the solid boxes: the chassis and the walls of the load bed, but not the cargo
    // trigger. A box added to the truck after this call would be missing from the list.
    for (auto* collider : root.GetComponentsInChildren<engine::BoxCollider>())
        if (!collider->isTrigger()) visuals->ignoredColliders.push_back(collider);
    // The cab is a mesh collider, so the search for boxes above does not find it.
    if (pieces.cab) visuals->ignoredColliders.push_back(pieces.cab);
}

void AddDamage(GameObject& root, const KitBodyPieces& pieces) {
    auto* damage = root.AddComponent<game::CarDamage>();
    damage->deformNoise = kDentNoise;
    if (pieces.body) damage->DeformMeshes.push_back(pieces.body);
    if (pieces.cab) {
        damage->DeformColliders.push_back(pieces.cab);
        // A head-on hit is gathered at the middle of the cab's front face; its corners, which alone shape the
        // convex collider, must lie inside the dent for the collider to give.
        const Vector3 half = pieces.cab->sharedMesh()->bounds().extents;
        // Distance from the middle of the front face to its corners; the depth plays no part. The
        // Scout's cab mesh is 1.65 m wide and 0.76 m high, so the corner is 0.91 m away and the
        // radius becomes at least 1.18 m. The component's own radius stays if it is larger.
        const float corner = engine::Mathf::Sqrt(half.x * half.x + half.y * half.y);
        damage->deformRadius = engine::Mathf::Max(damage->deformRadius, corner * kCornerReach);
    }
    // The mirrors on a kit truck: they are objects of their own, outside the body mesh, so denting
    // that mesh would not move them.
    for (engine::Transform* node : pieces.nodes) damage->DeformNodes.push_back(node);
}

// Each layer gets a child object and a source of its own, so its pitch and volume can change alone
// while the clip is shared with other cars. It is silent until something starts it.
engine::AudioSource* Layer(GameObject& sounds, const char* name, std::shared_ptr<engine::AudioClip> clip) {
    auto* source = Child(sounds, name, Vector3::zero)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    source->SetClip(std::move(clip));
    source->SetSpatialBlend(1.0f);
    source->SetMinDistance(kSoundMinDistance);
    source->SetMaxDistance(kSoundMaxDistance);
    return source;
}

void AddSound(GameObject& root) {
    GameObject* sounds = Child(root, kit_paths::kSounds, Vector3::zero);
    auto* sound = root.AddComponent<game::CarSound>();
    sound->EngineAudio = Layer(*sounds, "Engine", kit_audio::Engine());
    sound->EngineExtraAudio = Layer(*sounds, "EngineExtra", kit_audio::EngineExtra());
    sound->TransmissionAudio = Layer(*sounds, "Transmission", kit_audio::Transmission());
    sound->VelocityAudio = Layer(*sounds, "Wind", kit_audio::Wind());
    sound->SkidAudio = Layer(*sounds, "Skid", kit_audio::Skid());
    sound->OffroadAudio = Layer(*sounds, "Offroad", kit_audio::Offroad());
    sound->BodyDragAudio = Layer(*sounds, "BodyDrag", kit_audio::BodyDrag());
    sound->BodyDragOffroadAudio = Layer(*sounds, "BodyDragOffroad", kit_audio::BodyDragOffroad());
    // One-shots are handed over as bare clips; only the loops above need a source each, to keep
    // running side by side.
    sound->WheelBumpAudio = kit_audio::WheelBump();
    sound->BodyImpactAudio = kit_audio::BodyImpact();
    sound->BodyImpactOffroadAudio = kit_audio::BodyImpactOffroad();
    sound->BodyScratchAudio = kit_audio::BodyScratch();
    sound->CrashSound = kit_audio::Crash();
}

engine::Camera* MountedCamera(GameObject& parent, const char* name, const Vector3& at, const Quaternion& rotation,
                              float fieldOfView) {
    GameObject* object = Child(parent, name, at);
    object->transform()->SetLocalRotation(rotation);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    // Off until the car's camera set selects it.
    camera->SetEnabled(false);
    return camera;
}

void AddCameras(GameObject& root, const KitBodyPieces& pieces) {
    GameObject* cameras = Child(root, kit_paths::kCameras, Vector3::zero);
    auto* set = root.AddComponent<game::CarCameras>();
    // The origin lies midway along the truck, so this is the distance to either end: 2.05 m for
    // the 4.1 m Scout.
    const float half = pieces.length * 0.5f;
    const Vector3 seat = pieces.driverSeat;
    set->FixedCameras.push_back(
        MountedCamera(*cameras, "Hood", {0.0f, seat.y, half - 0.2f}, Quaternion::identity, 60.0f));
    // Stands off the left side ahead of the middle; a yaw of 160 degrees looks back and slightly
    // inwards, along the flank.
    set->FixedCameras.push_back(
        MountedCamera(*cameras, "Wheel", {-1.4f, 0.5f, half * 0.4f}, Quaternion::Euler(5.0f, 160.0f, 0.0f), 60.0f));
    set->FixedCameras.push_back(MountedCamera(*cameras, "Rear", {0.0f, seat.y + 0.4f, -half - 0.3f},
                                              Quaternion::Euler(10.0f, 180.0f, 0.0f), 60.0f));
    // Straight back is a yaw of 180 degrees; the side mirrors turn 20 degrees outwards from it, to
    // 200 on the left and 160 on the right. Swapping the two angles would aim them into the truck.
    set->MirrorLeft = MountedCamera(*cameras, "MirrorLeft", {-1.0f, seat.y, seat.z + 0.4f},
                                    Quaternion::Euler(0.0f, 200.0f, 0.0f), kMirrorFieldOfView);
    set->MirrorRight = MountedCamera(*cameras, "MirrorRight", {1.0f, seat.y, seat.z + 0.4f},
                                     Quaternion::Euler(0.0f, 160.0f, 0.0f), kMirrorFieldOfView);
    set->MirrorRear = MountedCamera(*cameras, "MirrorRear", {0.0f, seat.y + 0.2f, seat.z - 0.3f},
                                    Quaternion::Euler(0.0f, 180.0f, 0.0f), kMirrorFieldOfView);
    set->CameraLookAtPoint = Child(*cameras, "LookAt", pieces.lookAt)->transform();
    set->DriverFront = Child(*cameras, "DriverFront", seat + Vector3{0.0f, kEyeAboveSeat, 0.0f})->transform();
    // Grows the viewing distance for long trucks: 5.22 m * 1.6 = 8.35 m for the Mule. It does not
    // go below the component's default.
    set->viewDistance = engine::Mathf::Max(set->viewDistance, pieces.length * 1.6f);
}

}  // namespace

void AddPanelBox(MeshAssembly& assembly, int subMesh, const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    struct Face {
        Vector3 offset;
        Quaternion rotation;
        float width, depth;
    };
    // A plane lies flat and faces up, so each rotation turns up into the outward direction of its
    // face. The sizes follow the turned axes: on the left and right faces the plane's width runs
    // along the box's height, hence size.y first. A wrong sign would turn a face inwards.
    const Face faces[] = {
        {{0, h.y, 0}, Quaternion::identity, size.x, size.z},
        {{0, -h.y, 0}, Quaternion::Euler(180, 0, 0), size.x, size.z},
        {{0, 0, h.z}, Quaternion::Euler(90, 0, 0), size.x, size.y},
        {{0, 0, -h.z}, Quaternion::Euler(-90, 0, 0), size.x, size.y},
        {{h.x, 0, 0}, Quaternion::Euler(0, 0, -90), size.y, size.z},
        {{-h.x, 0, 0}, Quaternion::Euler(0, 0, 90), size.y, size.z},
    };
    for (const Face& f : faces)
        assembly.Add(subMesh, *engine::MeshBuilder::Plane(f.width, f.depth, Cells(f.width), Cells(f.depth)),
                     center + f.offset, f.rotation);
}

// None of the steps reads what another has made here, but the first depends on the finished
// wheels, pivots and box colliders, and the second on the cab's mesh.
void AddKitBody(GameObject& root, const KitBodyPieces& pieces) {
    AddVisuals(root, pieces);
    AddDamage(root, pieces);
    AddSound(root);
    AddCameras(root, pieces);
}

}  // namespace content
