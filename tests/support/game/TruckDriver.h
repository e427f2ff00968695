#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {
class InputSystem;
class OffroadCarController;
}  // namespace game

namespace game_test {

// Drives the scene's truck along a route of waypoints with nothing but what a player has: the "Vertical" and
// "Horizontal" axes held through engine::Input (for an InputSystem in Keyboard mode), or the on-screen button
// handlers of the scene's InputSystem (in Mobile mode). It reads the truck's pose and speed as a player sees
// them on screen. Call Step() once before each frame:
//
//     TruckDriver driver(route);
//     while (!driver.finished() && !driver.flipped() && frames++ < limit) { driver.Step(); runtime.Step(); }
//
// Only the horizontal position of a waypoint counts. A waypoint is reached within `reachRadius`, or passed
// when the truck crosses the line through it across the way in (from the previous waypoint, or from where the
// truck started) within three reach radii of it; the route is finished when its last waypoint is reached. A truck that
// stands still against the throttle backs off with the wheels turned the other way and tries again.
class TruckDriver {
public:
    enum class Controls { Axes, Buttons };

    struct Settings {
        Controls controls = Controls::Axes;
        float reachRadius = 6.0f;
        // Metres per second on a straight, and into a turn of 90 degrees or more.
        float cruiseSpeed = 14.0f;
        float cornerSpeed = 5.0f;
        // Heading error, degrees, that gives full steering lock.
        float fullLockError = 25.0f;
        // Stuck: slower than stuckSpeed for stuckSeconds while trying to move; then reverse for reverseSeconds.
        float stuckSpeed = 0.6f;
        float stuckSeconds = 2.5f;
        float reverseSeconds = 1.5f;

        // These settings driven with the on-screen buttons, as the app's tracks are.
        static Settings OnScreenButtons() {
            Settings settings;
            settings.controls = Controls::Buttons;
            return settings;
        }
    };

    explicit TruckDriver(std::vector<engine::Vector3> waypoints);
    TruckDriver(std::vector<engine::Vector3> waypoints, Settings settings);
    // Lets go of every input.
    virtual ~TruckDriver();
    TruckDriver(const TruckDriver&) = delete;
    TruckDriver& operator=(const TruckDriver&) = delete;

    // Looks at the truck and sets the inputs for the coming frame. Does nothing without a truck.
    void Step();
    // Lets go of the pedals and the steering.
    virtual void Release();

    bool finished() const { return next_ >= waypoints_.size(); }
    // On its side or roof for over two seconds: a player would restart.
    bool flipped() const { return upsideDownSeconds_ > kFlippedSeconds; }
    // Index of the waypoint being driven to (the waypoint count once finished).
    int nextWaypoint() const { return static_cast<int>(next_); }
    // Times it had to back off.
    int recoveries() const { return recoveries_; }
    // Horizontal path length covered since the first Step, metres.
    float distanceDriven() const { return distance_; }
    engine::GameObject* truck() const { return vehicle_.get(); }

protected:
    enum class Pedal { None, Throttle, Brake };
    struct Command {
        Pedal pedal = Pedal::None;
        float steer = 0.0f;  // −1 full left … +1 full right
    };

    // Another kind of vehicle: how to find it (setting `vehicle_`), and how its controls take a command.
    virtual bool FindTruck();
    virtual void Apply(const Command& command);
    // The speed to drive at from `position`: the cruise speed, slowed for the coming turn.
    virtual float WantedSpeed(const engine::Vector3& position) const;
    const Settings& settings() const { return settings_; }

    engine::Ref<engine::GameObject> vehicle_;

private:
    static constexpr float kFlippedSeconds = 2.0f;

    void AdvanceWaypoints(const engine::Vector3& position);
    Command Decide(float dt);
    float HeadingErrorTo(const engine::Vector3& point) const;
    // The vehicle's body, looked up again only when the vehicle changes.
    engine::Rigidbody* Body();
    void ApplyAxes(const Command& command);
    void ApplyButtons(const Command& command);

    std::vector<engine::Vector3> waypoints_;
    Settings settings_;
    std::size_t next_ = 0;
    engine::Ref<game::OffroadCarController> controller_;
    engine::Ref<game::InputSystem> input_;
    engine::Ref<engine::Rigidbody> body_;
    // The hierarchy as a search found the truck or its controls missing (0: none failed): until the hierarchy
    // changes the search would fail again, and before the truck spawns it walks the whole scene.
    std::uint64_t failedSearch_ = 0;
    // HeadingErrorTo's last answer, kept while the vehicle's pose and the point stay: Decide and WantedSpeed
    // both ask it for the next waypoint.
    struct HeadingAnswer {
        engine::Ref<engine::GameObject> vehicle;
        std::uint64_t stamp = 0;
        engine::Vector3 point;
        float error = 0.0f;
    };
    mutable HeadingAnswer heading_;
    float lastTime_ = -1.0f;
    float stuckFor_ = 0.0f;
    float reverseFor_ = 0.0f;
    float reverseSteer_ = 0.0f;
    float upsideDownSeconds_ = 0.0f;
    int recoveries_ = 0;
    float distance_ = 0.0f;
    bool hasLastPosition_ = false;
    engine::Vector3 lastPosition_;
    engine::Vector3 start_;
    // What the on-screen buttons are doing now.
    Pedal pressedPedal_ = Pedal::None;
    int pressedSteer_ = 0;  // −1 left, 0 none, +1 right
};

}  // namespace game_test
