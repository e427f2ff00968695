#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;

namespace detail {
struct BodyProxy;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body that Bullet moves. Its colliders are those on its object and on children without a body of their own,
// joined as one compound; the centre of mass follows them until it is set, and then stays where it was put.
// Angular values are in radians per second. Impulses and velocity changes apply at once; forces and
// accelerations act over the next physics step.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Zero, negative or non-finite masses are refused with a warning.
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool value);
    // Accepted for the game's settings; Bullet's friction has no cone option.
    bool useConeFriction = false;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value);

    // In the object's frame, unscaled.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vector3& value);
    // Back to the centre of the colliders.
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // The object's pose; setting it teleports the body.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    // A kinematic body gets there during the next step, with the velocity that takes; others are placed.
    void MovePosition(const Vector3& value);
    void MoveRotation(const Quaternion& value);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDetach() override;

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class WheelSolver;

    enum Warning : std::uint8_t { kBadMass = 1, kBadForce = 2, kBadValue = 4 };
    void WarnOnce(Warning which, const char* what);
    bool Finite(const Vector3& v, const char* what);
    void Changed();
    void Leave();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    bool centerOfMassSet_ = false;
    std::uint8_t warned_ = 0;
    Vector3 centerOfMass_ = Vector3::zero;
    // Kept while the body is out of the world.
    Vector3 velocity_ = Vector3::zero;
    Vector3 angularVelocity_ = Vector3::zero;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    std::unique_ptr<detail::BodyProxy> proxy_;
};

}  // namespace engine
