/*
 * Decides when components wake, start, run and go to sleep, and keeps the lists that the per-frame
 * passes walk. A behaviour that goes live for the first time waits in the start list until
 * RunPendingStarts calls Start and moves it to the update lists. Changes to enabled or active
 * flags end in ActivateComponent or DeactivateComponent, which ignore a component already in the
 * wanted state. Callbacks can change the hierarchy under the running code, so state is checked
 * again after them.
 */
#include "engine/core/Activation.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"

namespace engine {

void Activation::RunPendingStarts() {
    startList_.ForEachIncludingJoiners([this](Behaviour* b) {
        startList_.Remove(b);
        if (b->destroyPending_ || b->gameObject_->destroyPending_) return;  // destroyed before it could start
        // Set before the call, so a behaviour switched off and on inside its own Start is not
        // queued for a second one.
        b->started_ = true;
        b->Start();
        // Start may have disabled or destroyed the behaviour, which then must not join the update
        // lists.
        if (b->live_ && !b->destroying_) JoinLists(*b);
    });
}

// Calls the callback on each behaviour of the list; one that turns out not to override it leaves the list.
template <void (Behaviour::*Callback)(), std::uint8_t kSkipBit>
void Activation::Walk(BehaviourList& list) {
    list.ForEach([&list](Behaviour* b) {
        (b->*Callback)();
        // Tested after the call, as the call is what shows whether there is an override. JoinLists
        // reads the same bit, so a later enable does not put the behaviour back.
        if (b->skipped_ & kSkipBit) list.Remove(b);
    });
}

void Activation::RunFixedUpdate() { Walk<&Behaviour::FixedUpdate, Behaviour::kFixedUpdateBit>(fixedUpdateList_); }

void Activation::RunUpdate() { Walk<&Behaviour::Update, Behaviour::kUpdateBit>(updateList_); }

void Activation::RunLateUpdate() { Walk<&Behaviour::LateUpdate, Behaviour::kLateUpdateBit>(lateUpdateList_); }

void Activation::RunOnGUI() { Walk<&Behaviour::OnGUI, Behaviour::kOnGUIBit>(guiList_); }

void Activation::ActivateComponent(Component& c) {
    GameObject& owner = *c.gameObject_;
    if (c.destroying_ || c.live_ || owner.destroying_) return;
    if (!c.isBehaviour_) {
        c.awoken_ = true;
        c.live_ = true;
        c.OnActivated();
        return;
    }
    auto& b = static_cast<Behaviour&>(c);
    // Awake comes before the enabled test, so a disabled behaviour on an active object is still
    // awoken, once.
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
        // Awake may have destroyed or deactivated the object, or enabled this behaviour through a
        // nested call that already made it live.
        if (b.destroying_ || owner.destroying_ || !owner.activeInHierarchy_ || b.live_) return;
    }
    if (!b.enabled_) return;
    // Live and listed before OnEnable runs, so that disabling the behaviour inside OnEnable finds
    // something to undo.
    b.live_ = true;
    if (b.started_) {
        JoinLists(b);
    } else {
        startList_.Add(&b);
    }
    b.OnEnable();
}

void Activation::DeactivateComponent(Component& c) {
    if (!c.live_) return;
    // Cleared before the callbacks, so a nested deactivation returns at the check above.
    c.live_ = false;
    if (!c.isBehaviour_) {
        c.OnDeactivated();
        return;
    }
    auto& b = static_cast<Behaviour&>(c);
    Forget(b);
    b.OnDisable();
}

// Covers both stages a behaviour can be in: waiting for Start or already running.
void Activation::Forget(Behaviour& b) {
    LeaveLists(b);
    startList_.Remove(&b);
}

void Activation::JoinLists(Behaviour& b) {
    if (!(b.skipped_ & Behaviour::kFixedUpdateBit)) fixedUpdateList_.Add(&b);
    if (!(b.skipped_ & Behaviour::kUpdateBit)) updateList_.Add(&b);
    if (!(b.skipped_ & Behaviour::kLateUpdateBit)) lateUpdateList_.Add(&b);
    if (!(b.skipped_ & Behaviour::kOnGUIBit)) guiList_.Add(&b);
}

void Activation::LeaveLists(Behaviour& b) {
    fixedUpdateList_.Remove(&b);
    updateList_.Remove(&b);
    lateUpdateList_.Remove(&b);
    guiList_.Remove(&b);
}

void Activation::BehaviourEnabledChanged(Behaviour& b) {
    GameObject& owner = *b.gameObject_;
    runtime_.HierarchyChanged();
    if (b.destroying_ || owner.destroying_ || owner.wakeDeferred_ || !owner.activeInHierarchy_) return;
    if (b.enabled_) {
        ActivateComponent(b);
    } else {
        DeactivateComponent(b);
    }
}

void Activation::ObjectActivated(GameObject& object) {
    // Index loop: Awake may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // Checked for each component, because an earlier one's callback may have switched off or
        // destroyed the object.
        if (!object.activeInHierarchy_ || object.destroying_) return;
        ActivateComponent(*object.components_[i]);
    }
}

void Activation::ObjectDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DeactivateComponent(c);
        // Routines stop when the object goes inactive, even those of a behaviour that was not
        // live. Disabling just the behaviour goes through DeactivateComponent alone and leaves
        // them running.
        if (c.isBehaviour_) scheduler_.StopRoutines(static_cast<Behaviour&>(c));
    }
}

void Activation::SetActive(GameObject& object, bool value) {
    if (object.destroying_ || object.activeSelf_ == value) return;
    object.activeSelf_ = value;
    RefreshActive(object);
}

// An object is active only if its own flag and its parent's effective state both are, so switching
// one on under an inactive parent changes just activeSelf_ and calls nothing.
void Activation::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform_->parent();
    const bool active = object.activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (active != object.activeInHierarchy_) PropagateActive(object);
}

void Activation::PropagateActive(GameObject& root) {
    // Flags first for the whole subtree, then the callbacks, so that callbacks see a consistent hierarchy.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        const Transform* parent = object->transform_->parent();
        const bool active = object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
        // Children depend on this object only through its effective state, so an unchanged one
        // ends the descent here.
        if (active == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = active;
        changed.push_back(object);
        const auto& children = object->transform_->children_;
        // Pushed in reverse so that the first child is popped first; callbacks then run parent
        // before child and siblings in order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (!changed.empty()) runtime_.HierarchyChanged();
    // Held as Ref because a callback may destroy objects later in the list; those are skipped
    // below.
    std::vector<Ref<GameObject>> order(changed.begin(), changed.end());
    for (const Ref<GameObject>& ref : order) {
        GameObject* object = ref.get();
        if (!object || object->destroying_ || object->wakeDeferred_) continue;
        // Reads the present flag, not the one from the first pass, so an object switched back by
        // an earlier callback follows its latest state.
        if (object->activeInHierarchy_) {
            ObjectActivated(*object);
        } else {
            ObjectDeactivated(*object);
        }
    }
}

// Has an effect only while a hold is open. Until the release, flag changes on the object are
// recorded but wake nothing.
void Activation::DeferWake(GameObject& object) {
    if (wakeHeld_ == 0) return;
    object.wakeDeferred_ = true;
    heldObjects_.emplace_back(&object);
}

void Activation::ReleaseWake() {
    // Holds nest: going from 2 to 1 returns here, and only the last release wakes the objects.
    if (--wakeHeld_ > 0) return;
    std::vector<Ref<GameObject>> held;
    // Swapped out first, so objects deferred by callbacks during this release go into a fresh
    // list, not the one being walked.
    held.swap(heldObjects_);
    if (!held.empty()) runtime_.HierarchyChanged();
    // All flags are cleared before the first wake, so one object's Awake can already activate
    // another of the same batch.
    for (const Ref<GameObject>& ref : held)
        if (ref) ref->wakeDeferred_ = false;
    for (const Ref<GameObject>& ref : held) {
        GameObject* object = ref.get();
        if (object && object->activeInHierarchy_ && !object->destroying_) ObjectActivated(*object);
    }
}

}  // namespace engine
