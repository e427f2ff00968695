/*
 * Turns a route of waypoints into pedal and steering input, one decision per Step. Step finds the
 * vehicle, updates the time, distance and upside-down tallies, moves past reached waypoints, then
 * passes Decide's command to Apply, which sets axes or presses buttons. Decide and WantedSpeed
 * index the current waypoint unchecked, so Step calls Decide only after ruling out a finished
 * route. FindTruck, Apply and WantedSpeed are virtual, letting another vehicle keep the route
 * following and swap the controls.
 */
#include "tests/support/game/TruckDriver.h"

#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/truck/InputSystem.h"
#include "game/vehicle/truck/OffroadCarController.h"

namespace game_test {
namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float kSpeedMargin = 2.0f;     // coast this far above the wanted speed before braking
constexpr float kBrakeOnlyAbove = 2.0f;  // below this forward speed the brake pedal would reverse
constexpr float kGateHalfWidth = 3.0f;   // in reach radii: passing a waypoint this near counts
// Cosine of the tilt from vertical: below 0.3 the truck leans more than about 72 degrees.
constexpr float kUprightCosine = 0.3f;
constexpr float kSharpTurn = 90.0f;
constexpr float kAimedError = 45.0f;     // heading error above which the truck slows to corner speed
constexpr float kBrakingDecel = 5.0f;    // m/s² the driver counts on when slowing for a turn
constexpr float kButtonDeadband = 3.0f;  // degrees of heading error left alone with on-screen buttons
// A waypoint this far behind and this near lies inside the turning circle: back round instead.
constexpr float kBehindError = 100.0f;
constexpr float kBehindDistance = 15.0f;

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

TruckDriver::TruckDriver(std::vector<Vector3> waypoints) : TruckDriver(std::move(waypoints), Settings{}) {}

TruckDriver::TruckDriver(std::vector<Vector3> waypoints, Settings settings)
    : waypoints_(std::move(waypoints)), settings_(settings) {}

TruckDriver::~TruckDriver() {
    // Virtual calls don't reach a derived class from here, so a subclass holding inputs of its own
    // must release them in its own destructor.
    if (engine::Runtime::TryCurrent()) Release();
}

bool TruckDriver::FindTruck() {
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    const std::uint64_t stamp = runtime ? runtime->hierarchyStamp() : 0;
    // Stamp 0 means no runtime to compare against, so the search is not skipped.
    const bool search = stamp == 0 || stamp != failedSearch_;
    if (!controller_ && search) controller_ = engine::GameObject::FindObjectOfType<game::OffroadCarController>();
    engine::GameObject* vehicle = controller_ ? controller_->gameObject() : nullptr;
    if (vehicle_.get() != vehicle) vehicle_ = vehicle;
    if (settings_.controls == Controls::Buttons && !input_ && search)
        input_ = engine::GameObject::FindObjectOfType<game::InputSystem>();
    const bool found = controller_ && (settings_.controls == Controls::Axes || input_);
    // Zero after a success lets a truck lost later be searched for at once.
    failedSearch_ = found ? 0 : stamp;
    return found;
}

void TruckDriver::Step() {
    if (!FindTruck()) return;
    const float now = engine::Time::time();
    // lastTime_ starts negative, so the first Step gets a zero dt instead of the whole time since
    // the scene began.
    const float dt = lastTime_ < 0.0f ? 0.0f : now - lastTime_;
    lastTime_ = now;

    const engine::Transform& t = *vehicle_->transform();
    const Vector3 position = t.position();
    if (hasLastPosition_) distance_ += Flat(position - lastPosition_).magnitude();
    if (!hasLastPosition_) start_ = position;
    lastPosition_ = position;
    hasLastPosition_ = true;
    // One upright frame resets the tally, so flipped() needs an unbroken spell.
    upsideDownSeconds_ = Vector3::Dot(t.up(), Vector3::up) < kUprightCosine ? upsideDownSeconds_ + dt : 0.0f;

    AdvanceWaypoints(position);
    if (finished()) {
        Apply({Pedal::Brake, 0.0f});
        return;
    }
    Apply(Decide(dt));
}

void TruckDriver::AdvanceWaypoints(const Vector3& position) {
    const Vector3 here = Flat(position);
    // Several close waypoints can fall in one Step; the first one not yet reached ends the loop,
    // so none is skipped.
    while (next_ < waypoints_.size()) {
        const Vector3 target = Flat(waypoints_[next_]);
        const Vector3 from = next_ == 0 ? Flat(start_) : Flat(waypoints_[next_ - 1]);
        const Vector3 incoming = (target - from).normalized();
        // Splits the offset into a part along the way in and a part across it. Coming from (0, 0)
        // to a waypoint at (0, 100), a truck at (10, 102) is 10.2 m away and misses the 6 m
        // radius, but it is 2 m beyond and 10 m aside, within the 18 m gate, so the waypoint
        // counts.
        const float beyond = Vector3::Dot(here - target, incoming);
        const float aside = (here - target - incoming * beyond).magnitude();
        // Reached, or driven past it through a gate across the way in.
        const bool done = (here - target).magnitude() < settings_.reachRadius ||
                          (beyond > 0.0f && aside < kGateHalfWidth * settings_.reachRadius);
        if (!done) return;
        ++next_;
    }
}

float TruckDriver::HeadingErrorTo(const Vector3& point) const {
    const engine::Transform& t = *vehicle_->transform();
    const std::uint64_t stamp = t.changeStamp();
    const bool known =
        heading_.vehicle.get() == vehicle_.get() && heading_.stamp == stamp && engine::SameBits(heading_.point, point);
    if (known) return heading_.error;
    const Vector3 forward = Flat(t.forward());
    const Vector3 toPoint = Flat(point - t.position());
    if (heading_.vehicle.get() != vehicle_.get()) heading_.vehicle = vehicle_;
    heading_.stamp = stamp;
    heading_.point = point;
    // Positive means the point lies to the right, the same sign as Command::steer.
    heading_.error = Vector3::SignedAngle(forward, toPoint, Vector3::up);
    return heading_.error;
}

engine::Rigidbody* TruckDriver::Body() {
    if (!body_ || body_->gameObject() != vehicle_.get()) body_ = vehicle_->GetComponent<engine::Rigidbody>();
    return body_.get();
}

float TruckDriver::WantedSpeed(const Vector3& position) const {
    float wanted = settings_.cruiseSpeed;
    if (std::fabs(HeadingErrorTo(waypoints_[next_])) > kAimedError) wanted = settings_.cornerSpeed;
    // The last waypoint has no turn after it to slow for.
    if (next_ + 1 >= waypoints_.size()) return wanted;
    // Slow in time for the turn at the coming waypoint.
    const Vector3 here = Flat(position), at = Flat(waypoints_[next_]), after = Flat(waypoints_[next_ + 1]);
    const float turn = Vector3::Angle(at - here, after - at);
    const float cornerSpeed =
        Mathf::Lerp(settings_.cruiseSpeed, settings_.cornerSpeed, Mathf::Clamp01(turn / kSharpTurn));
    // Measured to the edge of the reach radius, since the next waypoint takes over there.
    const float distance = Mathf::Max((at - here).magnitude() - settings_.reachRadius, 0.0f);
    // From v² = u² + 2as. With the default settings a 45 degree turn gives a corner speed of 9.5;
    // 11 m from the waypoint 5 m remain, so the limit is sqrt(90.25 + 50), about 11.8 m/s.
    const float reachable = std::sqrt(cornerSpeed * cornerSpeed + 2.0f * kBrakingDecel * distance);
    return Mathf::Min(wanted, reachable);
}

TruckDriver::Command TruckDriver::Decide(float dt) {
    const engine::Transform& t = *vehicle_->transform();
    const Vector3 velocity = Body()->velocity();
    const float forwardSpeed = Vector3::Dot(velocity, t.forward());
    const float error = HeadingErrorTo(waypoints_[next_]);

    // While backing off, the steering chosen at the start is held and the stuck check waits.
    if (reverseFor_ > 0.0f) {
        reverseFor_ -= dt;
        return {Pedal::Brake, reverseSteer_};
    }
    Command command;
    // With a full lock at 25 degrees, an error of 10 steers 0.4 and one of 40 clamps to 1.
    command.steer = Mathf::Clamp(error / settings_.fullLockError, -1.0f, 1.0f);
    const float wanted = WantedSpeed(t.position());
    if (forwardSpeed < wanted)
        command.pedal = Pedal::Throttle;
    else if (forwardSpeed > wanted + kSpeedMargin && forwardSpeed > kBrakeOnlyAbove)
        command.pedal = Pedal::Brake;

    // Counts only under throttle; rolling backwards is a negative speed and counts too.
    stuckFor_ = command.pedal == Pedal::Throttle && forwardSpeed < settings_.stuckSpeed ? stuckFor_ + dt : 0.0f;
    const bool behind =
        std::fabs(error) > kBehindError && Flat(waypoints_[next_] - t.position()).magnitude() < kBehindDistance;
    if (stuckFor_ > settings_.stuckSeconds || behind) {
        stuckFor_ = 0.0f;
        reverseFor_ = settings_.reverseSeconds;
        // Wheels turned away from the point swing the nose towards it in reverse.
        reverseSteer_ = error > 0.0f ? -1.0f : 1.0f;
        ++recoveries_;
    }
    // The forward command still goes out this frame; reversing begins with the next Step.
    return command;
}

void TruckDriver::Apply(const Command& command) {
    if (settings_.controls == Controls::Axes)
        ApplyAxes(command);
    else
        ApplyButtons(command);
}

void TruckDriver::ApplyAxes(const Command& command) {
    const float vertical = command.pedal == Pedal::Throttle ? 1.0f : (command.pedal == Pedal::Brake ? -1.0f : 0.0f);
    engine::Input::SetAxis("Vertical", vertical);
    engine::Input::SetAxis("Horizontal", command.steer);
}

void TruckDriver::ApplyButtons(const Command& command) {
    // Handlers are called only on a change, the old pedal being let go before the new one is
    // pressed.
    if (command.pedal != pressedPedal_) {
        if (pressedPedal_ == Pedal::Throttle) input_->ThrottleRelease();
        if (pressedPedal_ == Pedal::Brake) input_->Brake(false);
        if (command.pedal == Pedal::Throttle) input_->Throttle();
        if (command.pedal == Pedal::Brake) input_->Brake(true);
        pressedPedal_ = command.pedal;
    }
    // The deadband in steer units: 3 / 25 = 0.12, so an error of 2.5 degrees (0.1) presses
    // nothing.
    const float deadband = kButtonDeadband / settings_.fullLockError;
    const int steer = command.steer > deadband ? 1 : (command.steer < -deadband ? -1 : 0);
    if (steer != pressedSteer_) {
        if (pressedSteer_ != 0) input_->SteerRelease();
        if (steer != 0) input_->Steer(steer > 0);
        pressedSteer_ = steer;
    }
}

void TruckDriver::Release() {
    if (settings_.controls == Controls::Axes) {
        engine::Input::ClearAxis("Vertical");
        engine::Input::ClearAxis("Horizontal");
        return;
    }
    // An empty command has no pedal and no steer, so whatever is pressed gets released.
    if (input_) ApplyButtons({});
}

}  // namespace game_test
