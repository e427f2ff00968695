#include "tests/support/game/KitCarDriver.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/kit/CarControl.h"
#include "game/vehicle/kit/SteeringWheel.h"
#include "game/vehicle/kit/VarnMobileController.h"

namespace game_test {
namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float kFingerRadius = 80.0f;     // pixels from the wheel's centre
constexpr float kFingerStep = 10.0f;       // degrees per drag: never across the top or bottom in one move
constexpr float kMostWheelAngle = 170.0f;  // short of the bottom, where the drag's angle turns ambiguous
constexpr float kStopReach = 5.0f;         // metres from a stop's centre where the car stands still
constexpr float kStopApproach = 3.0f;      // m/s into a stop
constexpr float kStopBraking = 2.0f;       // m/s² counted on when slowing for a stop
constexpr float kMostWaitAtStop = 3.0f;    // seconds standing in a stop that never holds the car

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

KitCarDriver::KitCarDriver(std::vector<Vector3> waypoints, Settings settings, std::vector<Vector3> stops)
    : TruckDriver(std::move(waypoints), settings), stops_(std::move(stops)) {}

KitCarDriver::~KitCarDriver() {
    if (engine::Runtime::TryCurrent()) Release();
}

bool KitCarDriver::FindTruck() {
    if (!touch_) touch_ = engine::GameObject::FindObjectOfType<game::VarnMobileController>();
    car_ = touch_ ? touch_->car_control : nullptr;
    vehicle_ = car_ ? car_->gameObject() : nullptr;
    return static_cast<bool>(car_);
}

void KitCarDriver::Step() {
    if (!FindTruck()) return;
    if (!car_->enabled()) {
        // Held in a stop while a passenger walks.
        heldAtStop_ = true;
        SetGas(false);
        SetBrake(false);
        return;
    }
    if (next_stop_ < stops_.size()) {
        const bool inStop = Flat(stops_[next_stop_] - vehicle_->transform()->position()).magnitude() < kStopReach;
        // Let go again, or stood long enough for a stop that holds nobody: on to the next one.
        if (heldAtStop_ || (inStop && standing_ > kMostWaitAtStop)) {
            ++next_stop_;
            heldAtStop_ = false;
            standing_ = 0.0f;
        } else if (inStop) {
            standing_ += engine::Time::deltaTime();
            SetGas(false);
            SetBrake(true);
            return;
        }
    }
    TruckDriver::Step();
}

float KitCarDriver::WantedSpeed(const Vector3& position) const {
    const float wanted = TruckDriver::WantedSpeed(position);
    if (next_stop_ >= stops_.size()) return wanted;
    const float distance = Mathf::Max(Flat(stops_[next_stop_] - position).magnitude() - kStopReach, 0.0f);
    return Mathf::Min(wanted, std::sqrt(kStopApproach * kStopApproach + 2.0f * kStopBraking * distance));
}

bool KitCarDriver::Reversing() const { return car_ && car_->gearInput < 0; }

void KitCarDriver::Apply(const Command& command) {
    // Backing off: the reverse button, then the gas drives backwards; the drive button ends it.
    const bool reverse =
        command.pedal == Pedal::Brake &&
        Vector3::Dot(vehicle_->GetComponent<engine::Rigidbody>()->velocity(), vehicle_->transform()->forward()) < 0.5f;
    if (reverse != Reversing()) {
        if (reverse) {
            touch_->GearDClick();
        } else {
            touch_->GearRClick();
        }
    }
    SetGas(command.pedal == Pedal::Throttle || reverse);
    SetBrake(command.pedal == Pedal::Brake && !reverse);
    SteerTo(command.steer);
}

void KitCarDriver::SetGas(bool gas) {
    if (gas == gas_) return;
    engine::Input::SetKey(engine::KeyCode::W, gas);
    gas_ = gas;
}

void KitCarDriver::SetBrake(bool brake) {
    if (brake == brake_) return;
    engine::Input::SetKey(engine::KeyCode::S, brake);
    brake_ = brake;
}

void KitCarDriver::SteerTo(float steer) {
    game::SteeringWheel* wheel =
        touch_->outsideSteer ? touch_->steering_wheel.get() : touch_->steering_wheel_inside.get();
    if (!wheel) return;
    if (held_.get() != wheel) HoldWheel(*wheel);
    const float target = Mathf::Clamp(steer * wheel->maximumSteeringAngle, -kMostWheelAngle, kMostWheelAngle);
    engine::PointerEventData event;
    while (std::fabs(target - fingerAngle_) > 1e-3f) {
        fingerAngle_ = Mathf::MoveTowards(fingerAngle_, target, kFingerStep);
        const float radians = fingerAngle_ * Mathf::Deg2Rad;
        event.position = wheel->centerPoint + engine::Vector2(std::sin(radians), std::cos(radians)) * kFingerRadius;
        wheel->DragEvent(event);
    }
}

void KitCarDriver::HoldWheel(game::SteeringWheel& wheel) {
    LetGoOfWheel();
    // The finger goes down where the wheel's top now points.
    fingerAngle_ = wheel.wheelAngle;
    const float radians = fingerAngle_ * Mathf::Deg2Rad;
    engine::PointerEventData event;
    event.position = wheel.centerPoint + engine::Vector2(std::sin(radians), std::cos(radians)) * kFingerRadius;
    wheel.PressEvent(event);
    held_ = &wheel;
}

void KitCarDriver::LetGoOfWheel() {
    if (!held_) return;
    const float radians = fingerAngle_ * Mathf::Deg2Rad;
    engine::PointerEventData event;
    event.position = held_->centerPoint + engine::Vector2(std::sin(radians), std::cos(radians)) * kFingerRadius;
    held_->ReleaseEvent(event);
    held_ = nullptr;
}

void KitCarDriver::Release() {
    SetGas(false);
    SetBrake(false);
    LetGoOfWheel();
}

}  // namespace game_test
