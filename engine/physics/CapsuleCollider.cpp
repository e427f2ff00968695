/*
 * Builds a scaled Bullet capsule from a local centre, radius, total height and axis. The setters
 * keep radius and height non-negative and the axis within 0..2, which BuildShape relies on, then
 * report the change.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ShapeHolder.h"
#include "engine/physics/bullet/ShapeScale.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = std::fabs(value);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) {
        // Refusing keeps the old axis, so indexing the scale by direction_ stays in range.
        Log::Warning("CapsuleCollider: direction must be 0, 1 or 2");
        return;
    }
    direction_ = value;
    ShapeChanged();
}

std::unique_ptr<detail::ShapeHolder> CapsuleCollider::BuildShape(const Vector3& scale, bool) const {
    const Vector3 s = detail::AbsScale(scale);
    const float axisScale = s[direction_];
    // The modulo picks the two other axes: for direction 2 they are 0 and 1. The larger one keeps
    // the cross-section round.
    const float sideScale = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    const float r = radius_ * sideScale;
    // Bullet's height leaves out the caps: height 2 and radius 0.5 leave 1. A height below the
    // diameter gives 0, a sphere.
    const float cylinder = std::max(height_ * axisScale - 2.0f * r, 0.0f);
    auto holder = std::make_unique<detail::ShapeHolder>();
    switch (direction_) {
        case 0: holder->shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
        case 2: holder->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
        default: holder->shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
    }
    holder->offset.setOrigin(detail::ToBt(Vector3::Scale(center_, scale)));
    holder->volume = 3.14159265f * r * r * (cylinder + 4.0f / 3.0f * r);
    return holder;
}

}  // namespace engine
