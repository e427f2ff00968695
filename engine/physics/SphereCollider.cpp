/*
 * Turns a centre and radius into a Bullet sphere shape; both setters call ShapeChanged() once the
 * new value is stored.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ShapeHolder.h"
#include "engine/physics/bullet/ShapeScale.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    ShapeChanged();
}

std::unique_ptr<detail::ShapeHolder> SphereCollider::BuildShape(const Vector3& scale, bool) const {
    // A Bullet sphere stays round under uneven scale, so the largest axis decides: radius 0.5 at
    // scale (1, 3, 2) gives 1.5.
    const float r = radius_ * detail::MaxAbs(scale);
    auto holder = std::make_unique<detail::ShapeHolder>();
    holder->shape = std::make_unique<btSphereShape>(r);
    holder->offset.setOrigin(detail::ToBt(Vector3::Scale(center_, scale)));
    holder->volume = 4.18879f * r * r * r;
    return holder;
}

}  // namespace engine
