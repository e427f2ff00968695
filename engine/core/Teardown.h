#pragma once
#include <vector>

namespace engine {

class Activation;
class Component;
class DestroyQueue;
class GameObject;
class Object;
class Runtime;
class Scene;
class Scheduler;

// Destroying objects and components: requested destroys at their time, a subtree torn down phase by phase
// (OnDisable, OnDestroy, detach, unparent, bury), one component on its own, and a scene's objects at its unload.
// What is torn down is buried in the destroy queue, freed at the frame's end.
class Teardown {
public:
    Teardown(Runtime& runtime, Activation& activation, Scheduler& scheduler, DestroyQueue& destroys)
        : runtime_(runtime), activation_(activation), scheduler_(scheduler), destroys_(destroys) {}
    Teardown(const Teardown&) = delete;
    Teardown& operator=(const Teardown&) = delete;

    // Destroys at `now + delay`; without a delay the object counts as destroyed for Start at once.
    void Request(Object* object, float delay, double now);
    // Destroys what is due by `now`.
    void DestroyDue(double now);
    void DestroyNow(Object* object);
    // Tears down every object of the scene, and those made meanwhile for a bounded number of rounds.
    void UnloadObjects(Scene& scene);

private:
    void TearDownObjects(std::vector<GameObject*>& objects);
    void StopComponents(GameObject& object);
    void DestroyComponents(GameObject& object);
    void DetachComponents(GameObject& object);
    void LeaveLiveParent(GameObject& object);
    void BuryObject(GameObject& object);
    void TearDownComponent(Component& component);

    Runtime& runtime_;
    Activation& activation_;
    Scheduler& scheduler_;
    DestroyQueue& destroys_;
};

}  // namespace engine
