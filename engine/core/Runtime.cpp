#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Transform.h"

namespace engine {

Runtime* Runtime::current_ = nullptr;

namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
// Objects made during a scene's teardown are torn down too, for a bounded number of rounds.
constexpr int kUnloadRounds = 8;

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

Runtime::~Runtime() {
    UnloadScene(*activeScene_);
    UnloadScene(*persistentScene_);
    for (auto& task : routines_)
        if (task && !task->finished) FinishRoutine(*task);
    routines_.clear();
    ReleaseGraveyard();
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

std::size_t Runtime::NextServiceId() {
    static std::size_t next = 0;
    return next++;
}

void Runtime::AddService(std::size_t id, std::unique_ptr<ServiceBase> service) {
    if (id >= services_.size()) services_.resize(id + 1);
    services_[id] = std::move(service);
    serviceOrder_.push_back(id);
}

// ---- frame ----

void Runtime::Frame(float realDt) {
    inFrame_ = true;
    clock_.BeginFrame(realDt);
    RunPendingStarts();
    RunFixedSteps();
    hooks.beforeUpdate.Run();
    RunPendingStarts();
    updateList_.ForEach([this](Behaviour* b) {
        b->Update();
        if (b->skipped_ & Behaviour::kUpdateBit) updateList_.Remove(b);
    });
    RunInvokes();
    ResumeRoutines(RoutinePhase::Update);
    lateUpdateList_.ForEach([this](Behaviour* b) {
        b->LateUpdate();
        if (b->skipped_ & Behaviour::kLateUpdateBit) lateUpdateList_.Remove(b);
    });
    hooks.afterLateUpdate.Run();
    hooks.beforeGui.Run();
    DispatchOnGUI();
    hooks.gui.Run();
    ResumeRoutines(RoutinePhase::EndOfFrame);
    hooks.endOfFrame.Run();
    ProcessDestroys();
    if (quitRequested_) DeliverQuit();
    ProcessSceneLoad();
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
    startList_.ForEachIncludingJoiners([this](Behaviour* b) {
        startList_.Remove(b);
        if (b->destroyPending_ || b->gameObject_->destroyPending_) return;  // destroyed before it could start
        b->started_ = true;
        b->Start();
        if (b->live_ && !b->destroying_) JoinLists(*b);
    });
}

void Runtime::RunFixedSteps() {
    while (clock_.BeginFixedStep()) {
        fixedUpdateList_.ForEach([this](Behaviour* b) {
            b->FixedUpdate();
            if (b->skipped_ & Behaviour::kFixedUpdateBit) fixedUpdateList_.Remove(b);
        });
        hooks.fixedStep.Run(clock_.fixedDeltaTime());
        ResumeRoutines(RoutinePhase::FixedUpdate);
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
    created->components_.push_back(std::move(transform));
    activeScene_->Add(std::move(object));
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
        b.awoken_ = true;
        b.Awake();
        if (b.destroying_ || owner.destroying_ || !owner.activeInHierarchy_ || b.live_) return;
    }
    if (!b.enabled_) return;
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
    c.live_ = false;
    if (!c.isBehaviour_) {
        c.OnDeactivated();
        return;
    }
    auto& b = static_cast<Behaviour&>(c);
    LeaveLists(b);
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
        if (!object.activeInHierarchy_ || object.destroying_) return;
        ActivateComponent(*object.components_[i]);
    }
}

void Runtime::ObjectDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DeactivateComponent(c);
        if (c.isBehaviour_) StopRoutines(static_cast<Behaviour&>(c));
    }
}

void Runtime::SetActive(GameObject& object, bool value) {
    if (object.destroying_ || object.activeSelf_ == value) return;
    object.activeSelf_ = value;
    RefreshActive(object);
}

void Runtime::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform_->parent();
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
        if (active == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = active;
        changed.push_back(object);
        const auto& children = object->transform_->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (!changed.empty()) HierarchyChanged();
    std::vector<Ref<GameObject>> order(changed.begin(), changed.end());
    for (const Ref<GameObject>& ref : order) {
        GameObject* object = ref.get();
        if (!object || object->destroying_ || object->wakeDeferred_) continue;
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
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree)
        if (o->scene_ != &scene) scene.Add(o->scene_->Remove(o));
}

void Runtime::HoldWake() { ++wakeHeld_; }

void Runtime::ReleaseWake() {
    if (--wakeHeld_ > 0) return;
    std::vector<Ref<GameObject>> held;
    held.swap(heldObjects_);
    if (!held.empty()) HierarchyChanged();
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
    if (delay <= 0.0f) {
        if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyPending_ = true;
        if (auto* c = dynamic_cast<Component*>(object)) c->destroyPending_ = true;
    }
    destroyQueue_.push_back({object, object->lifeline(), clock_.time() + std::max(delay, 0.0f)});
}

void Runtime::ProcessDestroys() {
    bool destroyedAny = true;
    while (destroyedAny) {
        destroyedAny = false;
        const double now = clock_.time();
        for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
            PendingDestroy& pending = destroyQueue_[i];
            if (!pending.object) continue;
            if (!pending.life->alive) {
                pending.object = nullptr;
                continue;
            }
            if (pending.due > now) continue;
            Object* object = pending.object;
            pending.object = nullptr;
            DestroyNow(object);  // may queue more, so `pending` is not used after this
            destroyedAny = true;
        }
    }
    std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return !p.object; });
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
        if (c->gameObject_ && c == c->gameObject_->transform_) {
            Log::Error("Can't destroy the Transform of '" + c->name() + "'; destroy the GameObject instead");
            return;
        }
        TearDownComponent(*c);
        return;
    }
    Log::Warning("Destroy: assets stay with their registry");
}

void Runtime::TearDownObjects(std::vector<GameObject*>& objects) {
    HierarchyChanged();
    for (GameObject* o : objects) o->destroying_ = true;
    for (GameObject* o : objects)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            DeactivateComponent(c);
            if (c.isBehaviour_) {
                StopRoutines(static_cast<Behaviour&>(c));
                CancelInvokes(static_cast<Behaviour&>(c), nullptr);
            }
        }
    for (GameObject* o : objects)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.isBehaviour_ && c.awoken_) static_cast<Behaviour&>(c).OnDestroy();
        }
    for (GameObject* o : objects)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroying_ = true;
            ComponentsChanged(*o);
            c.OnDetach();
        }
    for (GameObject* o : objects) {
        Transform* t = o->transform_;
        if (t->parent_ && !t->parent_->gameObject()->destroying_) {
            Transform* parent = t->parent_;
            t->Detach();
            parent->OnChildrenChanged();
        }
    }
    for (GameObject* o : objects) {
        for (auto& c : o->components_) {
            if (c->isBehaviour_) {
                auto& b = static_cast<Behaviour&>(*c);
                LeaveLists(b);
                startList_.Remove(&b);
                StopRoutines(b);
                CancelInvokes(b, nullptr);
            }
            c->lifeline_->alive = false;
        }
        o->lifeline_->alive = false;
        Bury(o->scene_->Remove(o));
    }
}

void Runtime::TearDownComponent(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    ComponentsChanged(*c.gameObject_);
    DeactivateComponent(c);
    if (c.isBehaviour_) {
        auto& b = static_cast<Behaviour&>(c);
        StopRoutines(b);
        CancelInvokes(b, nullptr);
        if (b.awoken_) b.OnDestroy();
        LeaveLists(b);
        startList_.Remove(&b);
    }
    c.OnDetach();
    auto& components = c.gameObject_->components_;
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    c.lifeline_->alive = false;
    if (it == components.end()) return;
    std::unique_ptr<Component> removed = std::move(*it);
    components.erase(it);
    Bury(std::move(removed));
}

void Runtime::Bury(std::unique_ptr<Object> object) {
    object->lifeline_->alive = false;
    graveyard_.push_back(std::move(object));
}

void Runtime::ReleaseGraveyard() {
    // Freeing can run destructors that bury more.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(graveyard_);
    }
    graveyardScenes_.clear();
}

// ---- scenes ----

bool Runtime::LoadSceneNow(std::string_view name) {
    const std::string key(name);
    if (!sceneBuilders_.count(key)) {
        Log::Error("Scene '" + key + "' couldn't be loaded: it is not registered");
        return false;
    }
    if (inFrame_) {
        pendingScene_ = key;
        scenePending_ = true;
        return true;
    }
    LoadScene(key);
    activeScene_->Compact();
    ReleaseGraveyard();
    return true;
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
        for (const auto& object : scene.objects_)
            if (object && !object->destroying_ && !object->transform_->parent()) CollectSubtree(*object, doomed);
        if (doomed.empty()) break;
        TearDownObjects(doomed);
    }
    scene.loaded_ = false;
    scene.Compact();
}

void Runtime::LoadScene(const std::string& name) {
    const auto found = sceneBuilders_.find(name);
    if (found == sceneBuilders_.end()) return;
    const std::function<void()> builder = found->second;
    UnloadScene(*activeScene_);
    // The old scene object stays until the frame ends: buried objects still point at it.
    graveyardScenes_.push_back(std::move(activeScene_));
    activeScene_ = std::make_unique<Scene>(name);
    HoldWake();
    builder();
    activeScene_->loaded_ = true;
    ReleaseWake();
    Log::Info("Loaded scene '" + name + "'");
    sceneLoaded_.Raise(name);
}

// ---- application ----

template <class F>
void Runtime::ForEachAwokenBehaviour(F&& f) {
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
    Prefs::Save();
}

void Runtime::DeliverPause(bool paused) {
    paused_ = paused;
    ForEachAwokenBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    Prefs::Save();
}

// ---- routines ----

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner.destroying_ || !owner.gameObject_->activeInHierarchy_ || owner.gameObject_->destroying_) {
        Log::Warning("Routine couldn't be started on '" + owner.name() + "': the object is inactive");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = ++lastRoutineId_;
    task->owner = &owner;
    task->leaf = routine.handle_;
    routine.handle_.promise().task = task.get();
    task->root = std::move(routine);
    RoutineTask& started = *task;
    routines_.push_back(std::move(task));
    ++owner.routineCount_;
    const RoutineHandle handle{started.id};
    RunRoutine(started);
    return handle;
}

void Runtime::RunRoutine(RoutineTask& task) {
    task.running = true;
    ++routinesRunning_;
    task.leaf.resume();
    --routinesRunning_;
    task.running = false;
    if (task.done || task.stopped) FinishRoutine(task);
}

void Runtime::FinishRoutine(RoutineTask& task) {
    if (task.finished) return;
    task.finished = true;
    if (task.owner) --task.owner->routineCount_;
    task.owner = nullptr;
    task.predicate = nullptr;
    task.root = Routine();  // destroys the whole chain of frames
}

void Runtime::StopRoutine(Behaviour& owner, RoutineHandle handle) {
    if (!handle) return;
    for (auto& task : routines_)
        if (task->id == handle.id && task->owner == &owner && !task->finished) {
            if (task->running) {
                task->stopped = true;
            } else {
                FinishRoutine(*task);
            }
            return;
        }
}

void Runtime::StopRoutines(Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& task : routines_)
        if (task->owner == &owner && !task->finished) {
            if (task->running) {
                task->stopped = true;
            } else {
                FinishRoutine(*task);
            }
        }
}

bool Runtime::RoutineDue(RoutineTask& task, RoutinePhase phase) const {
    if (task.tick >= routineTick_) return false;  // began waiting during this pass
    switch (task.kind) {
        case WaitKind::EndOfFrame: return phase == RoutinePhase::EndOfFrame;
        case WaitKind::FixedUpdate: return phase == RoutinePhase::FixedUpdate;
        default: break;
    }
    if (phase != RoutinePhase::Update || task.frame >= clock_.frameCount()) return false;
    switch (task.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return clock_.time() >= task.until;
        case WaitKind::SecondsRealtime: return clock_.realtimeSinceStartup() >= task.until;
        case WaitKind::Until: return !task.predicate || task.predicate();
        default: return false;
    }
}

void Runtime::ResumeRoutines(RoutinePhase phase) {
    ++routineTick_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *routines_[i];
        if (task.finished || task.running || task.stopped) continue;
        if (RoutineDue(task, phase)) RunRoutine(task);
    }
    ReapRoutines();
}

void Runtime::ReapRoutines() {
    if (routinesRunning_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
}

// ---- invokes ----

void Runtime::ScheduleInvoke(Behaviour& owner, const std::string& name, float delay, float rate, bool repeating) {
    if (!owner.FindInvoke(name)) {
        Log::Warning("Trying to Invoke method " + owner.name() + "." + name + " couldn't be called: not registered");
        return;
    }
    if (repeating && !(rate > 0.0f)) {
        Log::Warning("InvokeRepeating " + name + ": the repeat rate must be positive");
        return;
    }
    if (owner.destroying_) return;
    invokes_.push_back({&owner, name, clock_.time() + std::max(delay, 0.0f), rate, repeating, false});
    ++owner.invokeCount_;
}

void Runtime::CancelInvokes(Behaviour& owner, const std::string* name) {
    if (owner.invokeCount_ == 0) return;
    for (InvokeEntry& e : invokes_)
        if (!e.cancelled && e.owner == &owner && (!name || e.name == *name)) {
            e.cancelled = true;
            --owner.invokeCount_;
        }
}

bool Runtime::IsInvoking(const Behaviour& owner, const std::string* name) const {
    if (owner.invokeCount_ == 0) return false;
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == &owner && (!name || e.name == *name);
    });
}

void Runtime::RunInvokes() {
    if (invokes_.empty()) return;
    ++invokesRunning_;
    const double now = clock_.time();
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled || e.due > now) continue;
        Behaviour* owner = e.owner;
        const std::function<void()>* method = owner->FindInvoke(e.name);
        if (e.repeating) {
            e.due += e.rate;
        } else {
            e.cancelled = true;
            --owner->invokeCount_;
        }
        if (method) (*method)();  // may add invokes: `e` is not used after this
    }
    if (--invokesRunning_ == 0)
        std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
