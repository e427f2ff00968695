/*
 * Gives each object its id and liveness flag, and passes destruction, scene moves and
 * instantiation on to the current Runtime. The Instantiate overloads share one sequence: hold
 * waking, run the template, place the result, release. Objects therefore wake with their final
 * parent and pose.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Incremented before use, so the first object gets 1.
int lastInstanceId = 0;
}

Object::Object() : lifeline_(std::make_shared<Lifeline>()), instanceId_(++lastInstanceId) {}

// Refs share the flag, not the object, so they can still read it once this memory is gone.
Object::~Object() { lifeline_->alive = false; }

void Object::Destroy(Object* object, float delay) {
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->teardown_.Request(object, delay, runtime->clock_.time());
}

void Object::DestroyImmediate(Object* object) {
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->teardown_.DestroyNow(object);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    Runtime& runtime = Runtime::Current();
    Transform* root = object->transform()->root();
    // Called on a child, this moves the whole hierarchy above it as well, hence the warning.
    if (root != object->transform())
        Log::Warning("DontDestroyOnLoad works on root objects; keeping the root of '" + object->name + "' instead");
    runtime.MoveToScene(*root->gameObject(), runtime.persistentScene());
}

GameObject* Object::Instantiate(const Template& original) {
    Runtime& runtime = Runtime::Current();
    runtime.activation_.HoldWake();
    GameObject* made = runtime.InstantiateTemplate(original);
    runtime.activation_.ReleaseWake();
    // Checked again after the release, since waking can run code that destroys the new object; the
    // caller then gets null instead of a dead object.
    return made && made->alive() ? made : nullptr;
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    runtime.activation_.HoldWake();
    GameObject* made = runtime.InstantiateTemplate(original);
    if (made && parent) made->transform()->SetParent(parent, false);
    runtime.activation_.ReleaseWake();
    return made && made->alive() ? made : nullptr;
}

GameObject* Object::Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    runtime.activation_.HoldWake();
    GameObject* made = runtime.InstantiateTemplate(original);
    if (made) {
        if (parent) made->transform()->SetParent(parent, false);
        // After SetParent, because the pose is in world space: set first, it would be taken as
        // local and shifted by the parent.
        made->transform()->SetPositionAndRotation(position, rotation);
    }
    runtime.activation_.ReleaseWake();
    return made && made->alive() ? made : nullptr;
}

}  // namespace engine
