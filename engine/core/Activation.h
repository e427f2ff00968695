#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/BehaviourList.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Runtime;
class Scheduler;

// Objects and components coming alive and going quiet: Awake, OnEnable and OnDisable in their order, the lists
// of live behaviours that each frame callback walks (with the pending Starts), and the wake that a scene load or
// an instantiation holds back until the whole hierarchy is built.
class Activation {
public:
    Activation(Runtime& runtime, Scheduler& scheduler) : runtime_(runtime), scheduler_(scheduler) {}
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

    // Frame passes over the live behaviours.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunOnGUI();

    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void BehaviourEnabledChanged(Behaviour& behaviour);
    void ObjectActivated(GameObject& object);
    void SetActive(GameObject& object, bool value);
    // After a parent change: the object's place in the hierarchy may have switched it on or off.
    void RefreshActive(GameObject& object);
    // Out of every list, the pending Starts included: for a behaviour that is going.
    void Forget(Behaviour& behaviour);

    // While held, new objects wait for ReleaseWake (the outermost) to wake, in the order they were made.
    void HoldWake() { ++wakeHeld_; }
    void ReleaseWake();
    // Marks a new object to wait for the wake when it is held.
    void DeferWake(GameObject& object);

private:
    template <void (Behaviour::*Callback)(), std::uint8_t kSkipBit>
    static void Walk(BehaviourList& list);
    void ObjectDeactivated(GameObject& object);
    void PropagateActive(GameObject& object);
    void JoinLists(Behaviour& behaviour);
    void LeaveLists(Behaviour& behaviour);

    Runtime& runtime_;
    Scheduler& scheduler_;
    BehaviourList startList_{0};
    BehaviourList fixedUpdateList_{1};
    BehaviourList updateList_{2};
    BehaviourList lateUpdateList_{3};
    BehaviourList guiList_{4};
    int wakeHeld_ = 0;
    std::vector<Ref<GameObject>> heldObjects_;
};

}  // namespace engine
