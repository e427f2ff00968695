#pragma once
// The wheel model, run for each rigid body before the Bullet step; only for the physics module's sources.
#include <optional>
#include <vector>

class btRigidBody;
class btVector3;

namespace engine {

class WheelCollider;
struct JointSpring;

namespace detail {
class BulletWorld;
class NearbyObjects;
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

private:
    struct Contact;
    struct Motion;
    struct Inputs {
        float motor, brake, steer;
    };

    // Checks the wheel's settings and aims its ray; false for an inert wheel.
    static bool Aim(WheelCollider& wheel, btRigidBody& body, detail::BulletWorld& world, float dt, Contact& contact);
    // What lies around all the body's rays, found once for them.
    static void FindNearby(const std::vector<Contact>& contacts, detail::BulletWorld& world,
                           detail::NearbyObjects& nearby);
    // Casts the wheel's ray and applies the suspension force.
    static void Land(Contact& contact, btRigidBody& body, const detail::NearbyObjects& nearby, float dt);
    // False (after a warning, once) for settings that leave the wheel inert; bad inputs become 0.
    static bool ReadSettings(WheelCollider& wheel, Contact& contact, Inputs& inputs);
    static void Suspend(const JointSpring& spring, btRigidBody& body, const btVector3& up, float travel,
                        float extension, float dt, Contact& contact);
    static void InitRows(Contact& contact, const btRigidBody& body, const Motion& motion, float dt);
    // A braked wheel whose brake and tyre can both hold: tyre and brake solved together with the wheel at rest,
    // as one row against the body alone, since passing the impulse through the light wheel and back through the
    // brake row by row converges too slowly for a heavy body to stand still. How much the impulses changed, or
    // nothing (and nothing done) when the brake or the tyre would slip.
    static std::optional<float> SolveLocked(Contact& contact, const btRigidBody& body, Motion& motion);
    // Each returns how much its impulse changed.
    static float SolveBrake(Contact& contact);
    static float SolveForward(Contact& contact, const btRigidBody& body, Motion& motion);
    static float SolveSideways(Contact& contact, const btRigidBody& body, Motion& motion);
    static void Finish(Contact& contact, btRigidBody& body, float dt);
};

}  // namespace engine
