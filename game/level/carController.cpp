/*
 * Runs a car's visit to a bus stop from trigger callbacks. Entering a zone remembers its stop;
 * staying there below kStopSpeed halts the car and hands the stop to Serve, which starts boarding
 * or alighting depending on hadPeople. The callback given to the stop then calls OpenNext on the
 * current level controller and launches the car. curStop and the stop's vailed flag keep one visit
 * from being served repeatedly.
 */
#include "game/level/carController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameSelectScene.h"
#include "game/level/LevelController.h"
#include "game/vehicle/kit/CarControl.h"

namespace game {
namespace {

constexpr const char* kBusStopTag = "busStop";
constexpr const char* kTargetName = "target";
constexpr const char* kUiName = "UI";

std::string TextOf(const BusStop& stop) { return stop.gameObject()->name + " (BusStop)"; }

}  // namespace

void carController::Start() {
    target = transform()->Find(kTargetName);
    controller = GetComponent<CarControl>();
    UIControl = engine::GameObject::Find(kUiName);
    gss = GameSelectScene::_instanced;
    if (!gss) gss = engine::GameObject::FindObjectOfType<GameSelectScene>();
}

void carController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kBusStopTag)) return;
    // The tagged collider may sit on a child of the stop, hence the lookup through its parents. If
    // no BusStop is found, busStop becomes empty and OnTriggerStay does nothing.
    busStop = other.gameObject()->GetComponentInParent<BusStop>();
    if (busStop) engine::Log::Info("triggerEnter" + TextOf(*busStop));
}

void carController::OnTriggerStay(engine::Collider& other) {
    if (!busStop || !busStop->vailed) return;
    if (!other.CompareTag(kBusStopTag)) return;
    const auto* body = GetComponent<engine::Rigidbody>();
    if (!body || body->velocity().magnitude() >= kStopSpeed) return;
    engine::Log::Info("triggerStay" + TextOf(*busStop));
    if (curStop.get() == busStop.get()) return;
    curStop = busStop;
    // Must come before Serve: SkipStop launches the car within that call, and a Stop after it
    // would leave the car held.
    Stop();
    Serve(*busStop);
}

void carController::Serve(BusStop& stop) {
    if (!hadPeople) {
        PeopleController* passenger = stop.control.get();
        if (!passenger) return SkipStop(stop, "has no passenger waiting");
        passenger->transform()->SetParent(nullptr);
        // The passenger returned here is kept in curP for the alighting branch at a later stop.
        // The callback tests its reference to the car because the car may be gone when the walk
        // ends.
        curP = stop.PeopleUp(
            target.get(),
            [self = engine::Ref<carController>(this)] {
                if (self) self->OnPeopleUpFinished();
            },
            *passenger);
        hadPeople = true;
    } else {
        PeopleController* passenger = curP.get();
        if (!passenger) return SkipStop(stop, "finds the passenger aboard gone");
        passenger->transform()->SetParent(nullptr);
        stop.PeoPleDown(
            stop.target.get(),
            [self = engine::Ref<carController>(this)] {
                if (self) self->OnPeopleDownFinished();
            },
            *passenger);
        hadPeople = false;
    }
    stop.vailed = false;
}

void carController::SkipStop(BusStop& stop, const char* why) {
    engine::Log::Warning("carController: " + TextOf(stop) + " " + why + "; the car drives on");
    stop.vailed = false;
    // With nobody aboard, the next stop is handled as a boarding stop.
    hadPeople = false;
    curP = nullptr;
    // Uses the normal end of a visit, so the route still advances and the car is released.
    OnPeopleDownFinished();
}

void carController::Stop() {
    if (controller) {
        controller->SetEnabled(false);
        // Inputs are zeroed as well, so that values from before the stop do not carry over.
        controller->brakeInput = 0.0f;
        controller->motorInput = 0.0f;
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3::zero);
    if (UIControl) UIControl->SetActive(false);
}

void carController::Launch() {
    if (controller) controller->SetEnabled(true);
    if (UIControl) UIControl->SetActive(true);
}

void carController::OnPeopleUpFinished() {
    if (LevelController* route = gss ? gss->GetCurControll() : nullptr) route->OpenNext();
    Launch();
}

void carController::OnPeopleDownFinished() {
    if (LevelController* route = gss ? gss->GetCurControll() : nullptr) route->OpenNext();
    Launch();
}

}  // namespace game
