#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// Alpha and input of a whole subtree. Groups multiply down the hierarchy (alpha) and combine (interactable,
// blocksRaycasts: any group saying no wins) up to the first group that ignores its parents. A disabled group
// counts for nothing.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on the object and above it make of it.
    static Effect Inherited(const GameObject& object);

protected:
    void OnAttach() override;
    void OnDetach() override;
};

}  // namespace engine
