#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

namespace detail {
class ContactTracker;
struct ColliderProxy;
struct ShapeHolder;
}  // namespace detail

// Base of the colliders. A collider takes part in physics while it is enabled and its object is active; on a
// child of a rigid body's object it joins that body. Leaving (disable, deactivate, destroy) fires no exit events.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);

    // The nearest rigid body on this object or a parent that takes part in physics; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; a zero box at the object's position while it is not in the world.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Called by subclasses when a shape parameter changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class detail::ContactTracker;

    // The Bullet shape at the given world scale; null when there is nothing to collide with. Colliders on a
    // moving body are asked for a convex shape.
    virtual std::unique_ptr<detail::ShapeHolder> BuildShape(const Vector3& scale, bool convex) const = 0;
    // Changes whenever data the shape was built from changes outside the collider (a mesh, terrain data).
    virtual std::uint64_t sourceVersion() const { return 0; }
    // Wheel colliders are queries, not Bullet shapes.
    virtual bool isWheel() const { return false; }

    void Leave();

    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;
    std::unique_ptr<detail::ColliderProxy> proxy_;
};

}  // namespace engine
