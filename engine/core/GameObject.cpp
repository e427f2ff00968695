/*
 * Holds the untemplated half of the object: attaching components, swapping the transform, and
 * searching by type, name or tag. Type searches run on one object's component list, down through
 * the transform's children, up through its parents, or across the loaded scenes. They pass over
 * components that are being destroyed, and unless told otherwise over inactive objects. Creation,
 * activation and adoption of components are handed to the current Runtime.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Visits the active scene first, then the persistent one, and skips empty slots. A visitor that
// returns true ends the walk through both scenes; one that collects every match returns false.
template <class F>
void ForEachLoadedObject(F&& visit) {
    Runtime& runtime = Runtime::Current();
    for (Scene* scene : {&runtime.activeScene(), &runtime.persistentScene()})
        for (const auto& object : scene->objects())
            if (object && visit(*object)) return;
}

}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Runtime::Current().CreateObject(std::move(name)); }

// Unlike the type searches, this also returns a component that is being destroyed, as long as it
// is still in the list.
Component* GameObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

void GameObject::SetActive(bool value) { Runtime::Current().activation_.SetActive(*this, value); }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    // The list takes ownership before the Runtime is told, so a lookup made during adoption
    // already finds the component.
    components_.push_back(std::move(component));
    Runtime::Current().AdoptComponent(*this, *added);
    return added;
}

// The new transform takes over from the old one while transform_ still points to the old, then
// moves into slot 0. The old one goes to the Runtime instead of being deleted here. Adoption comes
// last, when the slot and transform_ agree again.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* added = replacement.get();
    added->gameObject_ = this;
    added->TakePlaceOf(*transform_);
    std::unique_ptr<Component> old = std::move(components_.front());
    components_.front() = std::move(replacement);
    transform_ = added;
    Runtime& runtime = Runtime::Current();
    runtime.Bury(std::move(old));
    runtime.AdoptComponent(*this, *added);
    return added;
}

bool GameObject::HasTransformOfType(Matcher match) const { return match(*transform_); }

Component* GameObject::FindComponent(Matcher match) const {
    for (const auto& c : components_)
        if (!c->destroying_ && match(*c)) return c.get();
    return nullptr;
}

void GameObject::FindComponents(Matcher match, std::vector<Component*>& out) const {
    for (const auto& c : components_)
        if (!c->destroying_ && match(*c)) out.push_back(c.get());
}

// Depth first, the object itself before its children: with children B and C, everything under B is
// tried before C. An inactive object cuts off its whole branch unless includeInactive is set.
Component* GameObject::FindInChildren(Matcher match, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (Component* found = FindComponent(match)) return found;
    for (Transform* child : transform_->children_)
        if (Component* found = child->gameObject()->FindInChildren(match, includeInactive)) return found;
    return nullptr;
}

void GameObject::FindAllInChildren(Matcher match, bool includeInactive, std::vector<Component*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    FindComponents(match, out);
    for (Transform* child : transform_->children_) child->gameObject()->FindAllInChildren(match, includeInactive, out);
}

// Starts at the object itself. An inactive object is only skipped here, and the climb goes on to
// its parent.
Component* GameObject::FindInParent(Matcher match, bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (includeInactive || t->gameObject()->activeInHierarchy_)
            if (Component* found = t->gameObject()->FindComponent(match)) return found;
    return nullptr;
}

Component* GameObject::FindInScenes(Matcher match, bool includeInactive) {
    Component* found = nullptr;
    ForEachLoadedObject([&](const GameObject& object) {
        if (includeInactive || object.activeInHierarchy_) found = object.FindComponent(match);
        return found != nullptr;
    });
    return found;
}

void GameObject::FindAllInScenes(Matcher match, bool includeInactive, std::vector<Component*>& out) {
    ForEachLoadedObject([&](const GameObject& object) {
        if (includeInactive || object.activeInHierarchy_) object.FindComponents(match, out);
        return false;
    });
}

// "/a/b" gives rooted, first "a" and rest "b"; a plain "a" leaves rest empty. An object named
// first whose path below fails doesn't end the search, so a later one of the same name can still
// match.
GameObject* GameObject::Find(std::string_view name) {
    const bool rooted = !name.empty() && name.front() == '/';
    if (rooted) name.remove_prefix(1);
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    // Without the npos test, npos + 1 would wrap to 0 and rest would be the whole name.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachLoadedObject([&](GameObject& object) {
        if (!object.activeInHierarchy_ || object.name != first) return false;
        if (rooted && object.transform_->parent()) return false;
        if (rest.empty()) {
            // The end of the path must be active too, not just the object it starts from.
            found = &object;
        } else if (Transform* t = object.transform_->Find(rest); t && t->gameObject()->activeInHierarchy_) {
            found = t->gameObject();
        }
        return found != nullptr;
    });
    return found;
}

// With several tagged objects, one in the active scene wins over one in the persistent scene.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachLoadedObject([&](GameObject& object) {
        if (object.activeInHierarchy_ && object.tag == tag) found = &object;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachLoadedObject([&](GameObject& object) {
        if (object.activeInHierarchy_ && object.tag == tag) found.push_back(&object);
        return false;
    });
    return found;
}

}  // namespace engine
