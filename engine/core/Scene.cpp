/*
 * Keeps a scene's objects in numbered slots, each object remembering its own, so removal needs no
 * search. Removal leaves a null slot and the other numbers valid until Compact closes the gaps.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (object && !object->transform()->parent()) roots.push_back(object.get());
    return roots;
}

int Scene::rootCount() const {
    int count = 0;
    for (const auto& object : objects_) count += object && !object->transform()->parent();
    return count;
}

void Scene::Add(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Remove(GameObject* object) {
    // The object must belong to this scene, as its slot is used unchecked.
    std::unique_ptr<GameObject> removed = std::move(objects_[object->sceneSlot_]);
    object->scene_ = nullptr;
    ++holes_;
    return removed;
}

void Scene::Compact() {
    if (holes_ == 0) return;
    std::size_t out = 0;
    for (auto& object : objects_) {
        if (!object) continue;
        // With slots A, null, C, A keeps 0 and C moves to 1, so creation order is kept.
        object->sceneSlot_ = out;
        objects_[out++] = std::move(object);
    }
    objects_.resize(out);
    holes_ = 0;
}

}  // namespace engine
