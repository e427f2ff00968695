/*
 * Declares the scene entity and the typed face of its component searches. Each public template
 * turns T into a run-time type test, passes it to an untemplated private search, and casts the
 * result back to T. The object owns its components through one list, with the transform in the
 * first slot and transform_ as a shortcut to it. Component's own lookup templates are defined at
 * the end, where GameObject is complete, and forward to the object that holds the component.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
// A forward declaration is enough for the class body. The templates below it cast transform_ to T,
// which needs the full type, so Transform.h is included after the class.
class Transform;

// An entity in a scene: a Transform first, then its other components, which it owns.
class GameObject : public Object {
public:
    std::string name;
    // An ordinary value to the tag searches: looking for "Untagged" finds the active objects that
    // still have this default.
    std::string tag = "Untagged";
    int layer = 0;

    ~GameObject() override;

    // Adds the object to the scene being built, or to the active scene.
    static GameObject* Create(std::string name = "GameObject");

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // A Transform subclass replaces the plain Transform in place (same parent, children and sibling index).
    template <class T>
    T* AddComponent();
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

    // Includes components that are being destroyed while they remain in the list, so it can exceed
    // what GetComponents<Component>() returns.
    int componentCount() const { return static_cast<int>(components_.size()); }
    // Grows whenever a component joins this object or starts to leave it, so a cached lookup knows to redo itself.
    std::uint64_t componentsStamp() const { return componentsStamp_; }
    Component* GetComponentAtIndex(int index) const;
    bool CompareTag(std::string_view other) const { return tag == other; }

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Active objects only. A name with '/' is a path ("a/b": b under an object named a; "/a/b": a is a root).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class Activation;
    friend class Runtime;
    friend class Teardown;
    friend class Scene;
    friend class Transform;
    using Matcher = detail::ComponentTypeTest&;

    // Private, so that outside code goes through Create and the Runtime. It sets only the name:
    // transform_ is still null afterwards, and the hierarchy searches and ReplaceTransform
    // dereference it without a test.
    explicit GameObject(std::string objectName);

    // Gives the searches a test to call in place of a template parameter, which lets their bodies
    // stay in the .cpp.
    template <class T>
    static Matcher Matches() {
        return detail::TypeTestFor<T>();
    }
    Component* Attach(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);
    bool HasTransformOfType(Matcher match) const;
    Component* FindComponent(Matcher match) const;
    void FindComponents(Matcher match, std::vector<Component*>& out) const;
    Component* FindInChildren(Matcher match, bool includeInactive) const;
    void FindAllInChildren(Matcher match, bool includeInactive, std::vector<Component*>& out) const;
    Component* FindInParent(Matcher match, bool includeInactive) const;
    static Component* FindInScenes(Matcher match, bool includeInactive);
    static void FindAllInScenes(Matcher match, bool includeInactive, std::vector<Component*>& out);

    // The casts are unchecked, so the list must come from a search that used Matches<T>() with the
    // same T.
    template <class T>
    static std::vector<T*> Cast(const std::vector<Component*>& found) {
        std::vector<T*> result;
        result.reserve(found.size());
        for (Component* c : found) result.push_back(static_cast<T*>(c));
        return result;
    }

    // Slot 0 belongs to the transform, and ReplaceTransform relies on that. The components are
    // held by pointer, so their addresses survive growth of the list.
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsStamp_ = 0;
    // Does not own: it points to the component in slot 0 and has to change together with it.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::size_t sceneSlot_ = 0;
    bool activeSelf_ = true;
    // The flag that the searches test. activeSelf_ is the object's own switch and isn't consulted
    // by them.
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool destroyPending_ = false;
    bool wakeDeferred_ = false;  // created while waking is held back (scene build, template factory)
    bool transformListeners_ = false;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

// A Transform type never adds a second transform: the present one is returned if it passes the
// test for T, else it is replaced, and pointers to the old one must no longer be used. Any other
// type is appended on each call, so two calls give two components. T needs a default constructor.
template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (HasTransformOfType(Matches<T>())) return static_cast<T*>(transform_);
        return static_cast<T*>(ReplaceTransform(std::make_unique<T>()));
    } else {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
}

// Gives the first match in list order, or null, since casting a null pointer keeps it null.
template <class T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(FindComponent(Matches<T>()));
}

// No match gives an empty vector. The pointers don't own, and the vector is a snapshot that later
// changes to the object don't update.
template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<Component*> found;
    FindComponents(Matches<T>(), found);
    return Cast<T>(found);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return static_cast<T*>(FindInChildren(Matches<T>(), includeInactive));
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    FindAllInChildren(Matches<T>(), includeInactive, found);
    return Cast<T>(found);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    return static_cast<T*>(FindInParent(Matches<T>(), includeInactive));
}

// Takes the first match in the walk over the active scene and then the persistent one, so with
// several candidates the result depends on the order of the objects.
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    return static_cast<T*>(FindInScenes(Matches<T>(), includeInactive));
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<Component*> found;
    FindAllInScenes(Matches<T>(), includeInactive, found);
    return Cast<T>(found);
}

// These forwarders dereference gameObject_ without a test, so a component can use them only once
// it is attached, not in its constructor.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
