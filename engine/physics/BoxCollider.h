/*
 * Describes a box collider by a local centre and full edge lengths, by default a unit cube, from
 * which BuildShape makes the Bullet shape for a given scale.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    const Vector3& size() const { return size_; }
    // Negative components are taken as their magnitude.
    void SetSize(const Vector3& value);

private:
    std::unique_ptr<detail::ShapeHolder> BuildShape(const Vector3& scale, bool convex) const override;

    Vector3 center_ = Vector3::zero;
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
