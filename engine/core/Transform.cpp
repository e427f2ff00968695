/*
 * Keeps each object's pose relative to its parent and derives world matrices, rotations and scales
 * from it on demand. World setters convert into the parent's frame, store the local pose and end
 * in LocalChanged, which marks the subtree stale before listeners run. Readers go through
 * Recompute, which refreshes stale ancestors first. The caches rest on one invariant: below a
 * stale transform, everything is stale too. A parent pointer and the parent's child list must
 * change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// One counter for all transforms, so stamps of different objects can be compared: a stamp handed
// out later is larger than every earlier one.
std::uint64_t lastStamp = 0;

// A parent scale of 0 can't be divided out, so that axis keeps its fallback: 6 over 2 gives 3, 6
// over 0 gives the fallback.
float DivideOrKeep(float value, float divisor, float fallback) { return divisor != 0.0f ? value / divisor : fallback; }

// Matrix4x4's product, the same sums in the same order, but a whole column at a time: world matrices are
// recomputed for every moving object every frame.
Matrix4x4 Product(const Matrix4x4& a, const Matrix4x4& b) {
    using Column = float __attribute__((vector_size(4 * sizeof(float))));
    // The elements lie column after column, so index 4 starts the second column. Going through
    // memcpy makes no demand on the matrix's alignment.
    Column columns[4];
    std::memcpy(columns, a.m, sizeof columns);
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        const float* factors = &b.m[col * 4];
        // Each result column is a's columns weighted by one column of b: for (5, 0, 0, 1) it is
        // five times a's first column plus a's last.
        Column sum = {0.0f, 0.0f, 0.0f, 0.0f};
        sum += columns[0] * factors[0];
        sum += columns[1] * factors[1];
        sum += columns[2] * factors[2];
        sum += columns[3] * factors[3];
        std::memcpy(&r.m[col * 4], &sum, sizeof sum);
    }
    return r;
}

}  // namespace

Transform::~Transform() = default;

void Transform::MarkDirty() const {
    if (dirty_) return;  // its descendants are dirty already
    dirty_ = true;
    // The inverse and the scale have flags of their own because Recompute refreshes only matrix
    // and rotation. Each is cleared where its value is computed.
    inverseDirty_ = true;
    scaleDirty_ = true;
    for (const Transform* child : children_) child->MarkDirty();
}

// Climbs to the nearest clean ancestor and computes downwards from there. Stopping at a clean one
// is right because a change further up would have marked it through MarkDirty.
void Transform::Recompute() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->Recompute();
        // The parent stands on the left, so a point goes through the local pose first and then
        // through the parent's.
        localToWorld_ = Product(parent_->localToWorld_, local);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Recompute();
    return localToWorld_;
}

const Matrix4x4& Transform::WorldToLocal() const {
    Recompute();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return WorldToLocal(); }

void Transform::LocalChanged() {
    MarkDirty();
    NotifyChanged();
}

// Only components on this object are called, and only if the object has listeners at all. Children
// get neither a call nor a new stamp; they see the change through changeStamp, which looks at
// their ancestors.
void Transform::NotifyChanged() {
    stamp_ = ++lastStamp;
    GameObject* owner = gameObject();
    if (!owner || !owner->transformListeners_) return;
    for (int i = 0; i < owner->componentCount(); ++i) {
        Component* c = owner->GetComponentAtIndex(i);
        if (c->receivesTransformChanges) c->OnTransformChanged();
    }
}

// The newest stamp on the path to the root. A caller can keep the result and compare it later
// instead of listening for changes.
std::uint64_t Transform::changeStamp() const {
    std::uint64_t stamp = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
    return stamp;
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

void Transform::SetPosition(const Vector3& value) {
    // With an unrotated parent at (10, 0, 0) and scale 2, the world position (14, 0, 0) is stored
    // as (2, 0, 0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
    LocalChanged();
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    LocalChanged();
}

Quaternion Transform::rotation() const {
    Recompute();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // world one, in that order.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value;
    LocalChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = value;
    LocalChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    LocalChanged();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = Quaternion::Inverse(parent_->rotation()) * rotation;
    } else {
        localPosition_ = position;
        localRotation_ = rotation;
    }
    LocalChanged();
}

// The scale along each local axis, signs kept, as seen after removing the world rotation.
Vector3 Transform::lossyScale() const {
    const Matrix4x4& m = localToWorldMatrix();
    // Recompute leaves this flag alone, so the matrix can be current while the scale is still to
    // be derived.
    if (!scaleDirty_) return lossyScale_;
    const Quaternion unrotate = Quaternion::Inverse(rotation());
    lossyScale_ = {(unrotate * m.MultiplyVector(Vector3::right)).x, (unrotate * m.MultiplyVector(Vector3::up)).y,
                   (unrotate * m.MultiplyVector(Vector3::forward)).z};
    scaleDirty_ = false;
    return lossyScale_;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const { return WorldToLocal().MultiplyPoint3x4(point); }

// Undoes rotation only, so the length is kept; InverseTransformVector undoes scale as well.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const { return WorldToLocal().MultiplyVector(vector); }

// Relinks first, then refreshes caches and scene, and only then runs callbacks, so these see the
// finished hierarchy. A null newParent makes this a root; without worldPositionStays the local
// pose is kept as it is and the object may jump.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Warning("Can't parent '" + name() + "' under its own descendant '" + newParent->name() + "'");
        return;
    }
    if (gameObject()->destroying_ || (newParent && newParent->gameObject()->destroying_)) {
        Log::Warning("Can't change the parent of '" + name() + "' while it or its new parent is being destroyed");
        return;
    }
    // Read while the old parent is still linked: afterwards a stale transform would be computed
    // without it.
    const Vector3 worldPosition = worldPositionStays ? position() : Vector3::zero;
    const Quaternion worldRotation = worldPositionStays ? rotation() : Quaternion::identity;
    const Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3::one;
    Transform* oldParent = parent_;
    Detach();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        if (newParent) {
            localPosition_ = newParent->InverseTransformPoint(worldPosition);
            localRotation_ = Quaternion::Inverse(newParent->rotation()) * worldRotation;
            // Scale is divided axis by axis: world scale 6 under a parent scale of 2 becomes local
            // 3. An axis where the parent has 0 keeps its old local scale.
            const Vector3 parentScale = newParent->lossyScale();
            localScale_ = {DivideOrKeep(worldScale.x, parentScale.x, localScale_.x),
                           DivideOrKeep(worldScale.y, parentScale.y, localScale_.y),
                           DivideOrKeep(worldScale.z, parentScale.z, localScale_.z)};
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // MarkDirty returns at once on a stale transform; clearing the flag first makes it walk the
    // subtree under the new parent.
    dirty_ = false;
    MarkDirty();
    Runtime& runtime = Runtime::Current();
    runtime.HierarchyChanged();
    if (newParent && newParent->gameObject()->scene() != gameObject()->scene())
        runtime.MoveToScene(*gameObject(), *newParent->gameObject()->scene());
    OnParentChanged();
    if (oldParent) oldParent->OnChildrenChanged();
    if (newParent) newParent->OnChildrenChanged();
    NotifyChanged();
    runtime.activation_.RefreshActive(*gameObject());
}

// Removes the link on both sides but leaves pose, caches and stamp alone, so a caller that goes on
// using the transform must mark it stale. The parent's list must contain this transform.
void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

// Takes over pose, parent and children from old, which ends up with neither parent nor children.
// This transform's own links are overwritten without being undone, so it must not have any yet.
void Transform::TakePlaceOf(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    children_ = std::move(old.children_);
    old.children_.clear();
    old.parent_ = nullptr;
    for (Transform* child : children_) child->parent_ = this;
    // Replacing in position keeps the sibling index.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    // Carrying the stamp over keeps changeStamp from falling back for this transform and its
    // children.
    stamp_ = old.stamp_;
    dirty_ = false;
    MarkDirty();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Warning("Transform child out of bounds: " + std::to_string(index) + " of '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Takes the first child with a matching name at each step and never goes back: if two children are
// called "a" and only the second has a "b", "a/b" finds nothing. Empty segments are skipped, so
// "a//b" equals "a/b", while "" and "/" give null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->name() == segment) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& siblings = parent_->children_;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    // Roots have no sibling list, so their index is their rank among the scene's parentless
    // objects, with empty slots not counted.
    int index = 0;
    if (const Scene* scene = gameObject()->scene())
        for (const auto& object : scene->objects()) {
            if (!object || object->transform()->parent_) continue;
            if (object->transform() == this) return index;
            ++index;
        }
    return index;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    // The range was taken before removal, so the last index then means the end: moving A to 2 in
    // A, B, C leaves B, C, and inserting at 2 gives B, C, A. Roots never get here, as their order
    // isn't changed.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.insert(siblings.begin() + target, this);
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->HierarchyChanged();
    parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // The limit applies to the squared length, so it means a distance of 0.000001.
    if (direction.sqrMagnitude() < 1e-12f) return;  // no direction to face: keep the rotation
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// A turn on the right of the local rotation acts about the object's own axes, one on the left of
// the world rotation about the world's.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned and added back: half a turn about the y axis through the
    // origin takes (1, 0, 0) to (-1, 0, 0), and the object turns with it.
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self follows the object's rotation but not its scale, so a step of 1 stays 1 world unit
    // long.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

}  // namespace engine
