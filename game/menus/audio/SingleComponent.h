#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The one component of type T: cached, else found among the active objects, else made on a new object named
// T::TypeName. T derives from SingleComponent<T>.
template <class T>
class SingleComponent : public engine::Behaviour {
public:
    static T* Instance() {
        if (_instance) return _instance.get();
        T* found = engine::GameObject::FindObjectOfType<T>();
        if (!found) found = engine::GameObject::Create(T::TypeName)->template AddComponent<T>();
        _instance = found;
        return found;
    }

    static bool IsDestroyed() { return !_instance; }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game
