#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

// A component with an enabled flag and the lifecycle callbacks. Callbacks that a subclass does not override
// cost nothing after the first frame: the default body takes the behaviour off that callback's list.
// (So an override must not call the base class's default.)
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Starts at once and runs to its first wait. Needs an active object; otherwise logs and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Named methods for Invoke, usually registered in the constructor or Awake.
    void RegisterInvoke(std::string name, std::function<void()> method);
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { skipped_ |= kFixedUpdateBit; }
    virtual void Update() { skipped_ |= kUpdateBit; }
    virtual void LateUpdate() { skipped_ |= kLateUpdateBit; }
    virtual void OnGUI() { skipped_ |= kOnGUIBit; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

public:
    // Called by the physics module, which knows Collision and Collider.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Called by the render module.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class Activation;
    friend class Runtime;
    friend class Teardown;
    friend class BehaviourList;
    friend class Scheduler;
    static constexpr std::uint8_t kFixedUpdateBit = 1, kUpdateBit = 2, kLateUpdateBit = 4, kOnGUIBit = 8;
    static constexpr int kListCount = 5;  // start, fixed update, update, late update, gui

    struct InvokeTable;
    const std::function<void()>* FindInvoke(const std::string& name) const;
    bool tearingDown() const { return destroying_; }

    bool enabled_ = true;
    bool started_ = false;
    std::uint8_t skipped_ = 0;
    int slots_[kListCount] = {-1, -1, -1, -1, -1};
    int routineCount_ = 0;
    int invokeCount_ = 0;
    std::unique_ptr<InvokeTable> invokes_;
};

}  // namespace engine
