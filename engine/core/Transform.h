#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a parent's frame. World values are cached and recomputed when dirty.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& value) { SetRotation(Quaternion::Euler(value)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value) { SetLocalRotation(Quaternion::Euler(value)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);
    Vector3 lossyScale() const;
    // Sets position and rotation together, with one change notification.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value)); }
    void SetUp(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::up, value)); }
    void SetRight(const Vector3& value) { SetRotation(Quaternion::FromToRotation(Vector3::right, value)); }

    Transform* parent() const { return parent_; }
    // Refused (with a warning) when it would make a cycle or touches an object being destroyed.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (and a warning) when out of range.
    Transform* GetChild(int index) const;
    // Among children, inactive included; "a/b" walks down.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for itself too.
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Grows whenever this transform's or an ancestor's pose is set from outside (code or parenting).
    std::uint64_t changeStamp() const;

protected:
    // For subclasses (RectTransform) that derive layout from the hierarchy.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    // Marks world values stale after a local change; subclasses call it when they move the local pose.
    void LocalChanged();
    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class GameObject;
    friend class Activation;
    friend class Runtime;
    friend class Teardown;

    void MarkDirty() const;
    void Recompute() const;
    const Matrix4x4& WorldToLocal() const;
    void Detach();
    void TakePlaceOf(Transform& old);
    void NotifyChanged();

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t stamp_ = 0;

    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable Matrix4x4 worldToLocal_ = Matrix4x4::identity;
    mutable bool dirty_ = false;
    mutable bool inverseDirty_ = false;
    // Wheels and colliders read it on every physics step.
    mutable Vector3 lossyScale_ = Vector3::one;
    mutable bool scaleDirty_ = true;
};

}  // namespace engine
