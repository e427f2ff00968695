/*
 * Turns the kit's trucks into vehicles for a run and registers a builder for each, plus one for
 * the cargo box. RegisterFrontBCars registers the kit's own trucks and then one lambda per index,
 * which calls BuildCar when that template is wanted. BuildCar starts from the kit truck and adds
 * the controller, door, detectors and cameras as components and child objects. The door and the
 * cabin camera are both placed from the cab's position.
 */
#include "content/frontb/FrontBCars.h"

#include "content/frontb/FrontBPaths.h"
#include "content/kit/KitPaths.h"
#include "content/kit/KitTrucks.h"
#include "content/trucks/TemplateBuilders.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/cameras/SmoothFollow.h"
#include "game/cameras/ViewSwitchingControl.h"
#include "game/level/CarCollider.h"
#include "game/level/CargoLostDetector.h"
#include "game/level/CrashDetector.h"
#include "game/level/carController.h"

namespace content::frontb {
namespace {

using engine::GameObject;
using engine::Vector3;
using template_builders::Child;

constexpr float kDoorSide = 1.6f;  // metres beside the cab's side
// Clear of the ground: a trigger touching the terrain would be tested against it every step.
const Vector3 kDoorSize{1.6f, 2.2f, 2.0f};
constexpr float kDoorBottom = 0.4f;
constexpr float kCargoMass = 60.0f;
const Vector3 kCargoSize{0.7f, 0.5f, 0.7f};

// Without a "Cab" child the answer is a fixed point 1 m up and 1 m forward, so the door and the
// cabin camera still get a usable place.
Vector3 CabCentre(const GameObject& truck) {
    const engine::Transform* cab = truck.transform()->Find("Cab");
    return cab ? cab->localPosition() : Vector3{0.0f, 1.0f, 1.0f};
}

void AddDoor(GameObject& truck) {
    const Vector3 cab = CabCentre(truck);
    Child(truck, frontb_paths::kDoorPoint, {-kDoorSide, 0.0f, cab.z});
    // The box is centred on its object, so half its height is added to the bottom edge: 0.4 + 1.1
    // = 1.5, which makes the trigger span 0.4 to 2.6 m above the truck's origin. Negative x is the
    // truck's left side.
    GameObject* door = Child(truck, frontb_paths::kDoor, {-kDoorSide, kDoorBottom + kDoorSize.y * 0.5f, cab.z});
    door->tag = "door";
    auto* trigger = door->AddComponent<engine::BoxCollider>();
    trigger->SetSize(kDoorSize);
    trigger->SetIsTrigger(true);
}

void AddCameras(GameObject& truck) {
    GameObject* outside = Child(truck, frontb_paths::kOutsideCamera, {0.0f, 4.0f, -9.0f});
    auto* chase = outside->AddComponent<engine::Camera>();
    chase->farClipPlane = 1200.0f;
    chase->fieldOfView = 55.0f;
    auto* follow = outside->AddComponent<game::SmoothFollow>();
    follow->target = truck.transform();
    follow->distance = 10.0f;
    follow->height = 4.5f;
    follow->offset = {0.0f, 1.4f, 0.0f};
    outside->AddComponent<engine::AudioListener>();
    outside->tag = "MainCamera";

    const Vector3 cab = CabCentre(truck);
    GameObject* inside = Child(truck, frontb_paths::kInsideCamera, {-0.35f, cab.y + 0.45f, cab.z});
    inside->AddComponent<engine::Camera>()->farClipPlane = 1200.0f;
    inside->AddComponent<engine::AudioListener>();
    // Both views carry a camera and a listener, so the inside one starts switched off and only the
    // outside pair is active on this truck.
    inside->SetActive(false);

    auto* views = truck.AddComponent<game::ViewSwitchingControl>();
    views->OuterCamera = outside;
    views->InnerCamera = inside;
}

void AddDetectors(GameObject& truck) {
    truck.AddComponent<game::CrashDetector>();
    truck.AddComponent<game::CarCollider>();
    // The load bed's trigger comes with the kit truck; a truck that has none simply gets no
    // cargo-loss detector.
    if (engine::Transform* bed = truck.transform()->Find(kit_paths::kCargoTrigger)) {
        bed->gameObject()->tag = "PlayerBox";
        bed->gameObject()->AddComponent<game::CargoLostDetector>();
    }
}

GameObject* BuildCar(int index) {
    GameObject* truck = BuildKitTruck(index);
    // A null from the kit is passed on before the helpers below dereference it.
    if (!truck) return nullptr;
    truck->AddComponent<game::carController>();
    AddDoor(*truck);
    AddDetectors(*truck);
    AddCameras(*truck);
    return truck;
}

GameObject* BuildCargo() {
    GameObject* box = GameObject::Create("Cargo");
    box->tag = "cargo";
    template_builders::AddMesh(*box, engine::MeshBuilder::Box(kCargoSize),
                               {template_builders::MakeMaterial("Cargo crate", {0.62f, 0.45f, 0.25f})});
    box->AddComponent<engine::BoxCollider>()->SetSize(kCargoSize);
    box->AddComponent<engine::Rigidbody>()->SetMass(kCargoMass);
    return box;
}

}  // namespace

void RegisterFrontBCars() {
    RegisterKitTrucks();
    // The index is captured by value, because the builder can run long after the loop variable is
    // gone.
    for (int i = 0; i < kit_paths::kTruckCount; ++i)
        engine::Resources::Register(frontb_paths::Car(i), [i] { return BuildCar(i); });
    engine::Resources::Register(frontb_paths::kCargoTemplate, BuildCargo);
}

}  // namespace content::frontb
