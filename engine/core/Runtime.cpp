/*
 * Drives the engine: Frame runs callbacks, routines, hooks, destruction and scene loads in a fixed
 * order. A behaviour goes through Awake, OnEnable and Start, and joins the per-frame lists only
 * once started_ is set. Destroy requests, and scene loads asked for during a frame, wait for its
 * end. Torn-down objects read as dead through a Ref at once but stay in memory until
 * ReleaseGraveyard. Callbacks may change objects and lists while they are being walked, which is
 * why flags are checked again after them and pointers are held as Refs.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"

namespace engine {

Runtime* Runtime::current_ = nullptr;

namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
// Objects made during a scene's teardown are torn down too, for a bounded number of rounds.
constexpr int kUnloadRounds = 8;

// A parent lands in the list before its children, so each teardown phase reaches it first.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (int i = 0; i < root.transform()->childCount(); ++i)
        CollectSubtree(*root.transform()->GetChild(i)->gameObject(), out);
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>(kPersistentSceneName)),
      platform_(options_.platform) {
    if (current_) {
        std::fprintf(stderr, "engine: a second Runtime was created while one is alive\n");
        std::abort();
    }
    current_ = this;
    activeScene_->loaded_ = true;
    persistentScene_->loaded_ = true;
}

// current_ stays set until the end, because the OnDisable and OnDestroy callbacks run from here
// may call Runtime::Current().
Runtime::~Runtime() {
    UnloadScene(*activeScene_);
    UnloadScene(*persistentScene_);
    scheduler_.StopEveryRoutine();
    ReleaseGraveyard();
    // Newest first, so a service can still use those added before it while it is destroyed.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_[*it].reset();
    current_ = nullptr;
}

Runtime& Runtime::Current() {
    if (!current_) {
        std::fprintf(stderr, "engine: no Runtime exists\n");
        std::abort();
    }
    return *current_;
}

std::uint64_t Runtime::NextHierarchyStamp() {
    // Static, so stamps keep rising from one Runtime to the next and a stamp kept from an earlier
    // one does not come up again.
    static std::uint64_t last = 0;
    return ++last;
}

std::size_t Runtime::NextServiceId() {
    static std::size_t next = 0;
    return next++;
}

void Runtime::AddService(std::size_t id, std::unique_ptr<ServiceBase> service) {
    // Ids are handed out per process, not per Runtime, so there may be gaps: id 5 in an empty
    // vector makes six slots, five of them null.
    if (id >= services_.size()) services_.resize(id + 1);
    services_[id] = std::move(service);
    serviceOrder_.push_back(id);
}

// ---- frame ----

void Runtime::Frame(float realDt) {
    // While this is set, LoadSceneNow puts the load off to the frame's end, so a callback does not
    // have its own scene torn down under it.
    inFrame_ = true;
    clock_.BeginFrame(realDt);
    RunPendingStarts();
    RunFixedSteps();
    hooks.beforeUpdate.Run();
    // Runs again because fixed steps and the hooks above may have enabled more behaviours; they
    // get their Start before the update pass below.
    RunPendingStarts();
    updateList_.ForEach([this](Behaviour* b) {
        b->Update();
        // Once the bit is set the behaviour leaves this list, and JoinLists keeps it out later. b
        // still exists here even if Update had it torn down, as the graveyard is emptied only at
        // the frame's end.
        if (b->skipped_ & Behaviour::kUpdateBit) updateList_.Remove(b);
    });
    scheduler_.RunInvokes();
    scheduler_.ResumeRoutines(Scheduler::Phase::Update);
    lateUpdateList_.ForEach([this](Behaviour* b) {
        b->LateUpdate();
        if (b->skipped_ & Behaviour::kLateUpdateBit) lateUpdateList_.Remove(b);
    });
    hooks.afterLateUpdate.Run();
    hooks.beforeGui.Run();
    DispatchOnGUI();
    hooks.gui.Run();
    scheduler_.ResumeRoutines(Scheduler::Phase::EndOfFrame);
    hooks.endOfFrame.Run();
    // Due destroys run before the scene load, so those objects go while their own scene is still
    // the active one. Both come before ReleaseGraveyard, which then frees what they buried.
    ProcessDestroys();
    if (quitRequested_) DeliverQuit();
    ProcessSceneLoad();
    // Near the end, so that a preference changed by this frame's callbacks starts its wait now and
    // not a frame later.
    autosave_.Tick(clock_.unscaledTime());
    activeScene_->Compact();
    persistentScene_->Compact();
    ReleaseGraveyard();
    inFrame_ = false;
}

void Runtime::DispatchOnGUI() {
    guiList_.ForEach([this](Behaviour* b) {
        b->OnGUI();
        if (b->skipped_ & Behaviour::kOnGUIBit) guiList_.Remove(b);
    });
}

void Runtime::RunPendingStarts() {
    // The walk includes behaviours added during it, so one that is enabled by another's Start is
    // started in the same pass.
    startList_.ForEachIncludingJoiners([this](Behaviour* b) {
        startList_.Remove(b);
        if (b->destroyPending_ || b->gameObject_->destroyPending_) return;  // destroyed before it could start
        b->started_ = true;
        b->Start();
        // Start may have disabled or destroyed the behaviour. A disabled one must stay off the
        // lists; as started_ is already set, ActivateComponent puts it on them when it is enabled
        // again.
        if (b->live_ && !b->destroying_) JoinLists(*b);
    });
}

void Runtime::RunFixedSteps() {
    // A frame may take no step or several. Each one finishes its callbacks, hooks and routines
    // before the next begins.
    while (clock_.BeginFixedStep()) {
        fixedUpdateList_.ForEach([this](Behaviour* b) {
            b->FixedUpdate();
            if (b->skipped_ & Behaviour::kFixedUpdateBit) fixedUpdateList_.Remove(b);
        });
        hooks.fixedStep.Run(clock_.fixedDeltaTime());
        scheduler_.ResumeRoutines(Scheduler::Phase::FixedUpdate);
        clock_.EndFixedStep();
    }
}

// ---- objects and activation ----

void Runtime::ComponentsChanged(GameObject& object) {
    ++object.componentsStamp_;
    HierarchyChanged();
}

GameObject* Runtime::CreateObject(std::string name) {
    HierarchyChanged();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* created = object.get();
    auto transform = std::make_unique<Transform>();
    created->transform_ = transform.get();
    transform->gameObject_ = created;
    // The Transform is added directly, not through AdoptComponent, so it is component 0 and the
    // object already has its scene when OnAttach runs.
    created->components_.push_back(std::move(transform));
    activeScene_->Add(std::move(object));
    // During a hold the object is built but its components stay asleep; ReleaseWake wakes held
    // objects in the order they were made.
    if (wakeHeld_ > 0) {
        created->wakeDeferred_ = true;
        heldObjects_.emplace_back(created);
    }
    created->transform_->OnAttach();
    if (!created->wakeDeferred_) ObjectActivated(*created);
    return created;
}

void Runtime::AdoptComponent(GameObject& owner, Component& component) {
    component.gameObject_ = &owner;
    ComponentsChanged(owner);
    if (component.receivesTransformChanges) owner.transformListeners_ = true;
    component.OnAttach();
    // On an inactive or held object nothing wakes yet; ObjectActivated reaches the component when
    // the object does.
    if (owner.activeInHierarchy_ && !owner.wakeDeferred_ && !owner.destroying_) ActivateComponent(component);
}

void Runtime::ActivateComponent(Component& c) {
    GameObject& owner = *c.gameObject_;
    if (c.destroying_ || c.live_ || owner.destroying_) return;
    if (!c.isBehaviour_) {
        c.awoken_ = true;
        c.live_ = true;
        c.OnActivated();
        return;
    }
    auto& b = static_cast<Behaviour&>(c);
    if (!b.awoken_) {
        // Set before the call, so an activation nested inside Awake cannot run it a second time.
        b.awoken_ = true;
        b.Awake();
        // Awake may have destroyed the component, deactivated the object, or made the behaviour
        // live through a nested call. Going on in the last case would run OnEnable twice.
        if (b.destroying_ || owner.destroying_ || !owner.activeInHierarchy_ || b.live_) return;
    }
    // A disabled behaviour still gets its Awake, but no OnEnable or Start until it is enabled.
    if (!b.enabled_) return;
    // The live flag and the lists are settled before OnEnable, so if that callback disables the
    // behaviour, DeactivateComponent finds a complete state to undo.
    b.live_ = true;
    if (b.started_) {
        JoinLists(b);
    } else {
        startList_.Add(&b);
    }
    b.OnEnable();
}

void Runtime::DeactivateComponent(Component& c) {
    if (!c.live_) return;
    // Cleared before the callbacks, so a nested call returns at the check above and OnDisable runs
    // once for each activation.
    c.live_ = false;
    if (!c.isBehaviour_) {
        c.OnDeactivated();
        return;
    }
    auto& b = static_cast<Behaviour&>(c);
    LeaveLists(b);
    // A behaviour disabled before its Start loses its place here and is queued again by the next
    // activation.
    startList_.Remove(&b);
    b.OnDisable();
}

void Runtime::JoinLists(Behaviour& b) {
    if (!(b.skipped_ & Behaviour::kFixedUpdateBit)) fixedUpdateList_.Add(&b);
    if (!(b.skipped_ & Behaviour::kUpdateBit)) updateList_.Add(&b);
    if (!(b.skipped_ & Behaviour::kLateUpdateBit)) lateUpdateList_.Add(&b);
    if (!(b.skipped_ & Behaviour::kOnGUIBit)) guiList_.Add(&b);
}

void Runtime::LeaveLists(Behaviour& b) {
    fixedUpdateList_.Remove(&b);
    updateList_.Remove(&b);
    lateUpdateList_.Remove(&b);
    guiList_.Remove(&b);
}

void Runtime::BehaviourEnabledChanged(Behaviour& b) {
    GameObject& owner = *b.gameObject_;
    HierarchyChanged();
    // On an inactive or held object only the flag changes; ActivateComponent reads it when the
    // object wakes.
    if (b.destroying_ || owner.destroying_ || owner.wakeDeferred_ || !owner.activeInHierarchy_) return;
    if (b.enabled_) {
        ActivateComponent(b);
    } else {
        DeactivateComponent(b);
    }
}

void Runtime::ObjectActivated(GameObject& object) {
    // Index loop: Awake may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // Checked every round, since an Awake or OnEnable may deactivate or destroy the object;
        // the remaining components then stay asleep.
        if (!object.activeInHierarchy_ || object.destroying_) return;
        ActivateComponent(*object.components_[i]);
    }
}

void Runtime::ObjectDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DeactivateComponent(c);
        // Deactivating the object stops its routines. Disabling just the behaviour goes through
        // DeactivateComponent alone, which does not stop them.
        if (c.isBehaviour_) scheduler_.StopRoutines(static_cast<Behaviour&>(c));
    }
}

void Runtime::SetActive(GameObject& object, bool value) {
    if (object.destroying_ || object.activeSelf_ == value) return;
    object.activeSelf_ = value;
    RefreshActive(object);
}

void Runtime::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform_->parent();
    // An inactive parent masks the object's own flag: setting a child active under it stores
    // activeSelf_ but changes nothing in the hierarchy until the parent becomes active.
    const bool active = object.activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (active != object.activeInHierarchy_) PropagateActive(object);
}

void Runtime::PropagateActive(GameObject& root) {
    // Flags first for the whole subtree, then the callbacks, so that callbacks see a consistent hierarchy.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        const Transform* parent = object->transform_->parent();
        const bool active = object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
        // An unchanged object ends the walk on its branch, because its children's state depends
        // only on it and on their own flags.
        if (active == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = active;
        changed.push_back(object);
        const auto& children = object->transform_->children_;
        // Pushed in reverse, so children are popped in sibling order and callbacks run parent
        // first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (!changed.empty()) HierarchyChanged();
    // Held as Refs because a callback may destroy objects further down the list.
    std::vector<Ref<GameObject>> order(changed.begin(), changed.end());
    for (const Ref<GameObject>& ref : order) {
        GameObject* object = ref.get();
        if (!object || object->destroying_ || object->wakeDeferred_) continue;
        // The flag is read again here, since an earlier callback may have flipped it. Components
        // already in the right state are passed over through their live_ flag.
        if (object->activeInHierarchy_) {
            ObjectActivated(*object);
        } else {
            ObjectDeactivated(*object);
        }
    }
}

void Runtime::MoveToScene(GameObject& object, Scene& scene) {
    if (object.scene_ == &scene) return;
    HierarchyChanged();
    // Scenes own child objects directly as well as roots, so every object of the subtree is moved
    // by itself.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree)
        if (o->scene_ != &scene) scene.Add(o->scene_->Remove(o));
}

void Runtime::HoldWake() { ++wakeHeld_; }

void Runtime::ReleaseWake() {
    // Holds nest, and only the release that brings the count to 0 wakes anything.
    if (--wakeHeld_ > 0) return;
    std::vector<Ref<GameObject>> held;
    // Swapped out first, so an Awake that holds and creates objects of its own fills a fresh list.
    held.swap(heldObjects_);
    if (!held.empty()) HierarchyChanged();
    // Every flag is cleared before the first Awake runs, so a callback that activates or adds to
    // another held object is not put off.
    for (const Ref<GameObject>& ref : held)
        if (ref) ref->wakeDeferred_ = false;
    for (const Ref<GameObject>& ref : held) {
        GameObject* object = ref.get();
        if (object && object->activeInHierarchy_ && !object->destroying_) ObjectActivated(*object);
    }
}

GameObject* Runtime::InstantiateTemplate(const Template& original) {
    if (!original) {
        Log::Error("Instantiate: the template is empty");
        return nullptr;
    }
    GameObject* made = (*original.factory_)();
    if (!made) Log::Error("Instantiate: the template '" + original.path() + "' made no object");
    return made;
}

// ---- destruction ----

void Runtime::RequestDestroy(Object* object, float delay) {
    if (!object || !object->alive()) return;
    // An immediate destroy marks its target now, which keeps a pending Start from running, but the
    // teardown still waits for ProcessDestroys. A delay of 2 at time 10 marks nothing and falls
    // due at 12.
    if (delay <= 0.0f) {
        if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyPending_ = true;
        if (auto* c = dynamic_cast<Component*>(object)) c->destroyPending_ = true;
    }
    destroys_.Add(*object, clock_.time() + std::max(delay, 0.0f));
}

void Runtime::ProcessDestroys() {
    destroys_.DestroyDue(clock_.time(), [this](Object* object) { DestroyNow(object); });
}

void Runtime::DestroyNow(Object* object) {
    if (!object || !object->alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        std::vector<GameObject*> subtree;
        CollectSubtree(*go, subtree);
        TearDownObjects(subtree);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        // Other code reads transform_ without a null check, so it must last as long as its object.
        if (c->gameObject_ && c == c->gameObject_->transform_) {
            Log::Error("Can't destroy the Transform of '" + c->name() + "'; destroy the GameObject instead");
            return;
        }
        TearDownComponent(*c);
        return;
    }
    Log::Warning("Destroy: assets stay with their registry");
}

// Phase by phase over all the objects, so no object's OnDestroy meets another that is further torn down.
void Runtime::TearDownObjects(std::vector<GameObject*>& objects) {
    HierarchyChanged();
    // Marked across the whole batch first, so no callback in the phases below can activate a
    // component on any of these objects.
    for (GameObject* o : objects) o->destroying_ = true;
    for (GameObject* o : objects) StopComponents(*o);
    for (GameObject* o : objects) DestroyComponents(*o);
    for (GameObject* o : objects) DetachComponents(*o);
    for (GameObject* o : objects) LeaveLiveParent(*o);
    // Burying comes last because it ends the lifelines; until then a Ref to any object in the
    // batch still resolves inside callbacks.
    for (GameObject* o : objects) BuryObject(*o);
}

// Indexed loops: a callback may add components to the object.
void Runtime::StopComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        DeactivateComponent(c);
        if (c.isBehaviour_) {
            scheduler_.StopRoutines(static_cast<Behaviour&>(c));
            scheduler_.CancelInvokes(static_cast<Behaviour&>(c), nullptr);
        }
    }
}

void Runtime::DestroyComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (c.isBehaviour_ && c.awoken_) static_cast<Behaviour&>(c).OnDestroy();
    }
}

void Runtime::DetachComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        c.destroying_ = true;
        ComponentsChanged(o);
        c.OnDetach();
    }
}

void Runtime::LeaveLiveParent(GameObject& o) {
    Transform* t = o.transform_;
    // A parent in the same teardown keeps its links; only an object whose parent lives on is
    // unhooked, and that parent is told.
    if (!t->parent_ || t->parent_->gameObject()->destroying_) return;
    Transform* parent = t->parent_;
    t->Detach();
    parent->OnChildrenChanged();
}

void Runtime::BuryObject(GameObject& o) {
    for (auto& c : o.components_) {
        if (c->isBehaviour_) {
            auto& b = static_cast<Behaviour&>(*c);
            // Cleared once more, as callbacks have run since StopComponents and no list may keep a
            // pointer to a buried behaviour.
            LeaveLists(b);
            startList_.Remove(&b);
            scheduler_.StopRoutines(b);
            scheduler_.CancelInvokes(b, nullptr);
        }
        c->lifeline_->alive = false;
    }
    o.lifeline_->alive = false;
    // Ownership passes from the scene to the graveyard, so callers further up the stack can still
    // read the object.
    destroys_.Bury(o.scene_->Remove(&o));
}

void Runtime::TearDownComponent(Component& c) {
    if (c.destroying_) return;
    // Set before the callbacks, so a nested destroy returns at the check above and a nested enable
    // cannot revive the component.
    c.destroying_ = true;
    ComponentsChanged(*c.gameObject_);
    DeactivateComponent(c);
    if (c.isBehaviour_) {
        auto& b = static_cast<Behaviour&>(c);
        scheduler_.StopRoutines(b);
        scheduler_.CancelInvokes(b, nullptr);
        if (b.awoken_) b.OnDestroy();
        LeaveLists(b);
        startList_.Remove(&b);
    }
    c.OnDetach();
    auto& components = c.gameObject_->components_;
    // Looked up only now, because the callbacks above may have added or removed components and
    // shifted the positions.
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    c.lifeline_->alive = false;
    if (it == components.end()) return;
    std::unique_ptr<Component> removed = std::move(*it);
    components.erase(it);
    destroys_.Bury(std::move(removed));
}

// ---- scenes ----

bool Runtime::LoadSceneNow(std::string_view name) {
    if (inFrame_) return LoadSceneAtFrameEnd(name);
    const std::string key(name);
    if (!SceneRegistered(key)) return false;
    LoadScene(key);
    // With no frame running, the sweep that Frame does at its end is done here.
    activeScene_->Compact();
    ReleaseGraveyard();
    return true;
}

bool Runtime::LoadSceneAtFrameEnd(std::string_view name) {
    std::string key(name);
    if (!SceneRegistered(key)) return false;
    // A later request in the same frame replaces an earlier one; a request for an unregistered
    // name leaves it in place.
    pendingScene_ = std::move(key);
    scenePending_ = true;
    return true;
}

bool Runtime::SceneRegistered(const std::string& name) const {
    if (registry_.HasScene(name)) return true;
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    return false;
}

void Runtime::ProcessSceneLoad() {
    if (!scenePending_) return;
    scenePending_ = false;
    LoadScene(pendingScene_);
}

void Runtime::UnloadScene(Scene& scene) {
    hooks.sceneUnloading.Run(scene);
    for (int round = 0; round < kUnloadRounds; ++round) {
        std::vector<GameObject*> doomed;
        // Starting from roots alone keeps a child from being collected twice.
        for (const auto& object : scene.objects_)
            if (object && !object->destroying_ && !object->transform_->parent()) CollectSubtree(*object, doomed);
        if (doomed.empty()) break;
        TearDownObjects(doomed);
    }
    scene.loaded_ = false;
    scene.Compact();
}

void Runtime::LoadScene(const std::string& name) {
    const Registry::SceneBuilder* found = registry_.FindScene(name);
    if (!found) return;
    // Copied, because a teardown callback or the builder itself may register the name again and
    // replace the stored function.
    const Registry::SceneBuilder builder = *found;
    UnloadScene(*activeScene_);
    // The old scene object stays until the frame ends: buried objects still point at it.
    destroys_.Bury(std::move(activeScene_));
    activeScene_ = std::make_unique<Scene>(name);
    // Holds every Awake until the builder has finished, so the callbacks can find the whole scene.
    HoldWake();
    builder();
    activeScene_->loaded_ = true;
    ReleaseWake();
    Log::Info("Loaded scene '" + name + "'");
    // Unless an outer hold is on, listeners run after the scene's Awake and OnEnable calls but
    // before its Start calls, which wait for a Frame.
    sceneLoaded_.Raise(name);
    // After the listeners, so preferences they changed join this write.
    autosave_.SceneLoaded(clock_.unscaledTime());
}

// ---- application ----

template <class F>
void Runtime::ForEachAwokenBehaviour(F&& f) {
    // Gathered before any call, since a callback may add or destroy objects; the Refs drop those
    // destroyed in the meantime.
    std::vector<Ref<Behaviour>> targets;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()})
        for (const auto& object : scene->objects_)
            if (object && !object->destroying_)
                for (const auto& c : object->components_)
                    if (c->isBehaviour_ && c->awoken_ && !c->destroying_)
                        targets.emplace_back(static_cast<Behaviour*>(c.get()));
    for (const Ref<Behaviour>& target : targets)
        if (Behaviour* b = target.get()) f(*b);
}

void Runtime::DeliverQuit() {
    if (quitDelivered_) return;
    quitDelivered_ = true;
    ForEachAwokenBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    // Follows the callbacks, so what they stored is written without waiting for the autosave
    // delay.
    Prefs::Save();
}

void Runtime::DeliverPause(bool paused) {
    paused_ = paused;
    ForEachAwokenBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    Prefs::Save();
}

// ---- routines ----

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    // A refused start returns id 0. The routine was taken by value and is lazy, so its frame is
    // destroyed here without having run any of its body.
    if (!routine.valid()) return {};
    if (owner.destroying_ || !owner.gameObject_->activeInHierarchy_ || owner.gameObject_->destroying_) {
        Log::Warning("Routine couldn't be started on '" + owner.name() + "': the object is inactive");
        return {};
    }
    return scheduler_.StartRoutine(owner, std::move(routine));
}

}  // namespace engine
