#pragma once
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Template;
class Transform;

// Shared with every Ref to an object; outlives the object so a Ref never dangles.
struct Lifeline {
    bool alive = true;
};

// Base of everything the engine owns and can destroy.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
    bool alive() const { return lifeline_->alive; }

    // Deferred to the end of the frame (or `delay` seconds of game time later). A GameObject goes with its children.
    static void Destroy(Object* object, float delay = 0.0f);
    // Tears down now; the memory itself is released at the end of the frame, so callers on the stack stay safe.
    static void DestroyImmediate(Object* object);
    // Moves the object's root hierarchy to the set that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Runs the template's factory; wakes the new object at once if it lands in an active hierarchy.
    static GameObject* Instantiate(const Template& original);
    // Keeps the template's local pose under `parent`.
    static GameObject* Instantiate(const Template& original, Transform* parent);
    // World position and rotation.
    static GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

private:
    friend class Runtime;
    friend class Teardown;
    std::shared_ptr<Lifeline> lifeline_;
    int instanceId_;
};

}  // namespace engine
