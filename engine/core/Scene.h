#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Owns its GameObjects (children included), in creation order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    // Every object of the scene in creation order; null slots are objects gone this frame.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Runtime;
    friend class Teardown;
    void Add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Remove(GameObject* object);
    void Compact();

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t holes_ = 0;
};

}  // namespace engine
