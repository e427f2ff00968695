#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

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
    friend class Runtime;
    friend class Transform;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    bool isBehaviour_ = false;
    bool awoken_ = false;      // Awake (or first OnActivated) has run
    bool live_ = false;        // OnEnable (or OnActivated) delivered and not yet undone
    bool destroying_ = false;  // teardown has begun
    bool destroyPending_ = false;
};

}  // namespace engine

// The member templates are defined with GameObject.
#include "engine/core/GameObject.h"
