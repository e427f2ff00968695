#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/game/TruckDriver.h"

namespace game {
class CarControl;
class SteeringWheel;
class VarnMobileController;
}  // namespace game

namespace game_test {

// Drives front-end B's kit car along a route with what a player has: the W and S keys for gas and brake, a
// finger held on the touch controller's steering wheel (its pointer handlers, as the touch dispatch calls
// them), and the drive and reverse buttons' handlers to back off when stuck. It follows whichever car the
// touch controller is bound to, stops in each bus stop's zone it is given and waits while the car is held
// there. The route following is the TruckDriver's.
class KitCarDriver : public TruckDriver {
public:
    KitCarDriver(std::vector<engine::Vector3> waypoints, Settings settings, std::vector<engine::Vector3> stops = {});
    ~KitCarDriver() override;

    void Step();
    void Release() override;
    // Stops it has been held in and let go from (or waited in for nothing).
    int stopsServed() const { return static_cast<int>(next_stop_); }

protected:
    bool FindTruck() override;
    void Apply(const Command& command) override;
    float WantedSpeed(const engine::Vector3& position) const override;

private:
    void SteerTo(float steer);
    void HoldWheel(game::SteeringWheel& wheel);
    void LetGoOfWheel();
    void SetGas(bool gas);
    void SetBrake(bool brake);
    bool Reversing() const;

    std::vector<engine::Vector3> stops_;
    std::size_t next_stop_ = 0;
    engine::Ref<game::VarnMobileController> touch_;
    engine::Ref<game::CarControl> car_;
    engine::Ref<game::SteeringWheel> held_;
    float fingerAngle_ = 0.0f;  // degrees clockwise from the wheel's top
    bool heldAtStop_ = false;
    float standing_ = 0.0f;  // seconds braked in the current stop
    bool gas_ = false;
    bool brake_ = false;
};

}  // namespace game_test
