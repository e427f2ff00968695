#pragma once
// The wheel model, run for each rigid body before the Bullet step; only for the physics module's sources.

namespace engine {
namespace detail {
class BulletWorld;
struct BodyProxy;
}  // namespace detail

// Casts each wheel's ray, pushes the body with the suspension, and then solves the tyre and brake impulses of
// all the body's wheels together against the velocity the body will have after this step's other forces. Each
// tyre impulse is bounded by its friction curve at the slip the step starts from, and never does more than
// cancel the slip; at walking pace the bound rises to the curve's grip-point force, so a braked or slowly
// rolling wheel holds the body still.
class WheelSolver {
public:
    static void Update(detail::BodyProxy& body, detail::BulletWorld& world, float dt);
};

}  // namespace engine
