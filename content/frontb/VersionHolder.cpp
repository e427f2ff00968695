/*
 * Registers two builders with the resource system: one for the show trucks on the garage's stand,
 * one for the object that carries the edition's settings and vehicles. The second loads the first
 * by its path, along with the running cars, so those templates have to be registered by the time
 * the holder is built. The images are plain coloured shapes made on the spot.
 */
#include "content/frontb/VersionHolder.h"

#include "content/frontb/FrontBPaths.h"
#include "content/kit/KitPaths.h"
#include "content/kit/KitTrucks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"
#include "game/cameras/CarCameras.h"
#include "game/persistence/VersionController.h"
#include "game/vehicle/kit/CarDamage.h"
#include "game/vehicle/kit/CarSound.h"
#include "game/vehicle/kit/CarVisuals.h"

namespace content::frontb {
namespace {

constexpr const char* kShowCarsTemplate = "frontb/ShowCars";
constexpr float kStandHeight = 0.6f;

// A model on the stand neither sounds, marks the floor, dents nor brings its cameras.
void StandStill(engine::GameObject& truck) {
    // A kinematic body is not moved by gravity or forces, so the truck stays where it is put. Each
    // part is looked up and skipped if absent, so a truck without one of them still works.
    if (auto* body = truck.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (auto* visuals = truck.GetComponent<game::CarVisuals>()) visuals->SetEnabled(false);
    if (auto* sound = truck.GetComponent<game::CarSound>()) sound->SetEnabled(false);
    if (auto* damage = truck.GetComponent<game::CarDamage>()) damage->SetEnabled(false);
    if (auto* cameras = truck.GetComponent<game::CarCameras>()) cameras->SetEnabled(false);
}

// The kit trucks as models on the garage's stand: all in one place, since one shows at a time, and held still.
engine::GameObject* BuildShowCars() {
    engine::GameObject* holder = engine::GameObject::Create("ShowCars");
    for (int i = 0; i < kit_paths::kTruckCount; ++i) {
        engine::GameObject* truck = BuildKitTruck(i);
        // The children are added in truck order, so child i of the holder is kit truck i. Passing
        // false keeps the truck's local placement instead of its world one, and the position set
        // next is relative to the holder.
        truck->transform()->SetParent(holder->transform(), false);
        truck->transform()->SetLocalPosition({0.0f, kStandHeight, 0.0f});
        StandStill(*truck);
    }
    return holder;
}

engine::GameObject* BuildHolder() {
    engine::GameObject* object = engine::GameObject::Create("VersionController");
    auto* holder = object->AddComponent<game::VersionController>();
    holder->version = game::VersionController::VersionType::Version_Amber;
    holder->ShowCars = engine::Resources::Load(kShowCarsTemplate);
    // The list's index is the car's number, the same order as the show trucks, so one index picks
    // the matching pair.
    for (int i = 0; i < kit_paths::kTruckCount; ++i)
        holder->RunningCars.push_back(engine::Resources::Load(frontb_paths::Car(i)));
    holder->CoverImage = engine::Sprite::Create("Cover", {0.35f, 0.3f, 0.25f, 1.0f}, engine::SpriteShape::Rectangle);
    holder->TitleImage =
        engine::Sprite::Create("Title", {1.0f, 0.82f, 0.2f, 1.0f}, engine::SpriteShape::RoundedRectangle);
    holder->Garage_Left =
        engine::Sprite::Create("Garage left", {0.3f, 0.32f, 0.35f, 1.0f}, engine::SpriteShape::Rectangle);
    holder->Garage_Right =
        engine::Sprite::Create("Garage right", {0.3f, 0.32f, 0.35f, 1.0f}, engine::SpriteShape::Rectangle);
    return object;
}

}  // namespace

// Both paths are needed together: BuildHolder loads the show trucks through the first one.
void RegisterVersionHolder() {
    engine::Resources::Register(kShowCarsTemplate, BuildShowCars);
    engine::Resources::Register(frontb_paths::kVersionTemplate, BuildHolder);
}

}  // namespace content::frontb
