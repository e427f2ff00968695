/*
 * Turns a box's centre and size into a scaled Bullet shape, and reports each change through
 * ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ShapeHolder.h"
#include "engine/physics/bullet/ShapeScale.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    size_ = detail::AbsScale(value);
    ShapeChanged();
}

std::unique_ptr<detail::ShapeHolder> BoxCollider::BuildShape(const Vector3& scale, bool) const {
    // Bullet takes half extents: size 2 at scale -3 gives 3.
    const Vector3 extents = Vector3::Scale(size_, detail::AbsScale(scale)) * 0.5f;
    auto holder = std::make_unique<detail::ShapeHolder>();
    holder->shape = std::make_unique<btBoxShape>(detail::ToBt(extents));
    // The signed scale is used here so that a mirrored object mirrors its centre too.
    holder->offset.setOrigin(detail::ToBt(Vector3::Scale(center_, scale)));
    holder->volume = 8.0f * extents.x * extents.y * extents.z;
    return holder;
}

}  // namespace engine
