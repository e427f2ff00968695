#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;

namespace detail {

// Whether a component is a T (or derived from one). A dynamic_cast is slow enough to dominate lookups, so the
// answer is learnt once per dynamic type and kept in a table indexed by the component's type number.
class ComponentTypeTest {
public:
    using Cast = bool (*)(const Component*);
    explicit ComponentTypeTest(Cast cast) : cast_(cast) {}

    bool operator()(const Component& component);

private:
    enum Verdict : std::uint8_t { kUnknown, kMatches, kDiffers };
    bool Learn(const Component& component, std::uint32_t typeIndex);

    Cast cast_;
    std::vector<Verdict> verdicts_;
};

// Numbers the dynamic types of components densely from 0, in order of first use.
std::uint32_t ComponentTypeIndex(const std::type_info& type);

template <class T>
ComponentTypeTest& TypeTestFor() {
    static ComponentTypeTest test([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    return test;
}

}  // namespace detail

// Something attached to a GameObject. Engine components that are not Behaviours use the protected hooks.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    // After construction, once gameObject() is set.
    virtual void OnAttach() {}
    // The object became active in the hierarchy (its first activation included) / stopped being.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    // Before destruction.
    virtual void OnDetach() {}
    // This object's transform was set from outside (position, rotation, scale or parent); see receivesTransformChanges.
    virtual void OnTransformChanged() {}
    // Set in the constructor to be told by OnTransformChanged.
    bool receivesTransformChanges = false;

private:
    friend class GameObject;
    friend class Activation;
    friend class Runtime;
    friend class Teardown;
    friend class Transform;
    friend class Behaviour;
    friend class detail::ComponentTypeTest;
    static constexpr std::uint32_t kNoTypeIndex = UINT32_MAX;

    // A small number for the dynamic type, the same for every component of that type.
    std::uint32_t typeIndex() const;

    GameObject* gameObject_ = nullptr;
    mutable std::uint32_t typeIndex_ = kNoTypeIndex;
    bool isBehaviour_ = false;
    bool awoken_ = false;      // Awake (or first OnActivated) has run
    bool live_ = false;        // OnEnable (or OnActivated) delivered and not yet undone
    bool destroying_ = false;  // teardown has begun
    bool destroyPending_ = false;
};

// dynamic_cast<T*> for components, answered from the same per-type table as the component lookups.
template <class T>
T* ComponentCast(Component* component) {
    static_assert(std::is_base_of_v<Component, T>, "ComponentCast needs a Component type");
    return component && detail::TypeTestFor<std::remove_cv_t<T>>()(*component) ? static_cast<T*>(component) : nullptr;
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

inline bool detail::ComponentTypeTest::operator()(const Component& component) {
    const std::uint32_t index = component.typeIndex();
    if (index < verdicts_.size() && verdicts_[index] != kUnknown) return verdicts_[index] == kMatches;
    return Learn(component, index);
}

inline std::uint32_t Component::typeIndex() const {
    if (typeIndex_ == kNoTypeIndex) typeIndex_ = detail::ComponentTypeIndex(typeid(*this));
    return typeIndex_;
}

}  // namespace engine

// The member templates are defined with GameObject.
#include "engine/core/GameObject.h"
