#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    float radius() const { return radius_; }
    // A negative radius is taken as its magnitude.
    void SetRadius(float value);

private:
    std::unique_ptr<detail::ShapeHolder> BuildShape(const Vector3& scale, bool convex) const override;

    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
};

}  // namespace engine
