/*
 * Takes objects and components apart, from a queued request to the handover of their memory.
 * Request queues the object with a due time, DestroyDue passes the due ones to DestroyNow, and
 * that takes a GameObject with its whole subtree or a component alone. Both paths deactivate
 * components first, then call OnDestroy and OnDetach, and only then clear the alive flag and give
 * ownership to the queue. Callbacks may change the lists meanwhile, so component loops go by
 * index.
 */
#include "engine/core/Teardown.h"

#include <algorithm>

#include "engine/core/Activation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Objects made during a scene's teardown are torn down too, for a bounded number of rounds.
constexpr int kUnloadRounds = 8;

}  // namespace

void Teardown::Request(Object* object, float delay, double now) {
    if (!object || !object->alive()) return;
    if (delay <= 0.0f) {
        // An immediate request marks its target now, though the teardown waits for DestroyDue; a
        // delayed one leaves it unmarked.
        if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyPending_ = true;
        if (auto* c = dynamic_cast<Component*>(object)) c->destroyPending_ = true;
    }
    // At now 10 a delay of 2 is due at 12, and a delay of -1 at 10.
    destroys_.Add(*object, now + std::max(delay, 0.0f));
}

void Teardown::DestroyDue(double now) {
    destroys_.DestroyDue(now, [this](Object* object) { DestroyNow(object); });
}

void Teardown::DestroyNow(Object* object) {
    if (!object || !object->alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        std::vector<GameObject*> subtree;
        Runtime::CollectSubtree(*go, subtree);
        TearDownObjects(subtree);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        // The code here follows transform_ unchecked, so an object must keep its Transform as long
        // as it lives.
        if (c->gameObject_ && c == c->gameObject_->transform_) {
            Log::Error("Can't destroy the Transform of '" + c->name() + "'; destroy the GameObject instead");
            return;
        }
        TearDownComponent(*c);
        return;
    }
    Log::Warning("Destroy: assets stay with their registry");
}

void Teardown::UnloadObjects(Scene& scene) {
    for (int round = 0; round < kUnloadRounds; ++round) {
        // Collected afresh each round, since callbacks may add objects to the scene; only roots
        // start a subtree, so children aren't listed twice.
        std::vector<GameObject*> doomed;
        for (const auto& object : scene.objects_)
            if (object && !object->destroying_ && !object->transform_->parent())
                Runtime::CollectSubtree(*object, doomed);
        if (doomed.empty()) break;
        TearDownObjects(doomed);
    }
}

// Phase by phase over all the objects, so no object's OnDestroy meets another that is further torn down.
void Teardown::TearDownObjects(std::vector<GameObject*>& objects) {
    runtime_.HierarchyChanged();
    // Flagged for the whole group first: LeaveLiveParent must tell a dying parent from a living
    // one, and a repeated DestroyNow returns early.
    for (GameObject* o : objects) o->destroying_ = true;
    for (GameObject* o : objects) StopComponents(*o);
    for (GameObject* o : objects) DestroyComponents(*o);
    for (GameObject* o : objects) DetachComponents(*o);
    for (GameObject* o : objects) LeaveLiveParent(*o);
    for (GameObject* o : objects) BuryObject(*o);
}

// Indexed loops: a callback may add components to the object.
void Teardown::StopComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        activation_.DeactivateComponent(c);
        if (c.isBehaviour_) {
            scheduler_.StopRoutines(static_cast<Behaviour&>(c));
            scheduler_.CancelInvokes(static_cast<Behaviour&>(c), nullptr);
        }
    }
}

void Teardown::DestroyComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.isBehaviour_ && c.awoken_) static_cast<Behaviour&>(c).OnDestroy();
    }
}

void Teardown::DetachComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        c.destroying_ = true;
        runtime_.ComponentsChanged(o);
        c.OnDetach();
    }
}

void Teardown::LeaveLiveParent(GameObject& o) {
    Transform* t = o.transform_;
    // When A holds B and B holds C, destroying B detaches it from the living A, while C stays
    // linked to B.
    if (!t->parent_ || t->parent_->gameObject()->destroying_) return;
    Transform* parent = t->parent_;
    t->Detach();
    parent->OnChildrenChanged();
}

void Teardown::BuryObject(GameObject& o) {
    for (auto& c : o.components_) {
        if (c->isBehaviour_) {
            auto& b = static_cast<Behaviour&>(*c);
            activation_.Forget(b);
            // A second sweep, for what callbacks started after StopComponents; the scheduler would
            // otherwise keep pointers to a buried behaviour.
            scheduler_.StopRoutines(b);
            scheduler_.CancelInvokes(b, nullptr);
        }
        c->lifeline_->alive = false;
    }
    o.lifeline_->alive = false;
    destroys_.Bury(o.scene_->Remove(&o));
}

void Teardown::TearDownComponent(Component& c) {
    if (c.destroying_) return;
    // Set before any callback, so destroying the component again from its own OnDestroy returns
    // above.
    c.destroying_ = true;
    runtime_.ComponentsChanged(*c.gameObject_);
    activation_.DeactivateComponent(c);
    if (c.isBehaviour_) {
        auto& b = static_cast<Behaviour&>(c);
        scheduler_.StopRoutines(b);
        scheduler_.CancelInvokes(b, nullptr);
        if (b.awoken_) b.OnDestroy();
        activation_.Forget(b);
    }
    c.OnDetach();
    auto& components = c.gameObject_->components_;
    // Searched after the callbacks, as they may have added components and moved the list's
    // storage.
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    c.lifeline_->alive = false;
    if (it == components.end()) return;
    std::unique_ptr<Component> removed = std::move(*it);
    components.erase(it);
    destroys_.Bury(std::move(removed));
}

}  // namespace engine
