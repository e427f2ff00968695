#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the local axis `direction` (0 X, 1 Y, 2 Z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    // Values outside 0..2 are refused with a warning.
    void SetDirection(int value);

private:
    std::unique_ptr<detail::ShapeHolder> BuildShape(const Vector3& scale, bool convex) const override;

    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
