/*
 * Registers canvas groups with the event system and works out their combined effect on an object.
 * Inherited starts from a neutral effect and walks from the object itself up through its parents,
 * folding in each enabled group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WidgetAnimation.h"

namespace engine {

void CanvasGroup::OnAttach() {
    WidgetAnimation::RegisterProperties();
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->Service<EventSystem>().RegisterCanvasGroup(this);
}

void CanvasGroup::OnDetach() {
    if (Runtime* runtime = Runtime::TryCurrent())
        if (EventSystem* events = runtime->FindService<EventSystem>()) events->UnregisterCanvasGroup(this);
}

CanvasGroup::Effect CanvasGroup::Inherited(const GameObject& object) {
    Effect effect;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        // Most objects have no group: a lookup that finds none costs no list.
        if (!t->gameObject()->GetComponent<CanvasGroup>()) continue;
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Each alpha is clamped before it multiplies: 0.5 on the object and 0.5 on a parent
            // give 0.25.
            effect.alpha *= Mathf::Clamp01(group->alpha);
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked only after the object's whole list, so its other groups still count; a disabled
        // group cannot stop the walk.
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
