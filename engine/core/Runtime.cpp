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
    scheduler_.StopEveryRoutine();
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

std::uint64_t Runtime::NextHierarchyStamp() {
    static std::uint64_t last = 0;
    return ++last;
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
    activation_.RunPendingStarts();
    RunFixedSteps();
    hooks.beforeUpdate.Run();
    activation_.RunPendingStarts();
    activation_.RunUpdate();
    scheduler_.RunInvokes();
    scheduler_.ResumeRoutines(Scheduler::Phase::Update);
    activation_.RunLateUpdate();
    hooks.afterLateUpdate.Run();
    hooks.beforeGui.Run();
    DispatchOnGUI();
    hooks.gui.Run();
    scheduler_.ResumeRoutines(Scheduler::Phase::EndOfFrame);
    hooks.endOfFrame.Run();
    teardown_.DestroyDue(clock_.time());
    if (quitRequested_) DeliverQuit();
    ProcessSceneLoad();
    autosave_.Tick(clock_.unscaledTime());
    activeScene_->Compact();
    persistentScene_->Compact();
    ReleaseGraveyard();
    inFrame_ = false;
}

void Runtime::DispatchOnGUI() { activation_.RunOnGUI(); }

void Runtime::RunFixedSteps() {
    while (clock_.BeginFixedStep()) {
        activation_.RunFixedUpdate();
        hooks.fixedStep.Run(clock_.fixedDeltaTime());
        scheduler_.ResumeRoutines(Scheduler::Phase::FixedUpdate);
        clock_.EndFixedStep();
    }
}

// ---- objects ----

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
    activation_.DeferWake(*created);
    created->transform_->OnAttach();
    if (!created->wakeDeferred_) activation_.ObjectActivated(*created);
    return created;
}

void Runtime::AdoptComponent(GameObject& owner, Component& component) {
    component.gameObject_ = &owner;
    ComponentsChanged(owner);
    if (component.receivesTransformChanges) owner.transformListeners_ = true;
    component.OnAttach();
    if (owner.activeInHierarchy_ && !owner.wakeDeferred_ && !owner.destroying_)
        activation_.ActivateComponent(component);
}

void Runtime::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (int i = 0; i < root.transform()->childCount(); ++i)
        CollectSubtree(*root.transform()->GetChild(i)->gameObject(), out);
}

void Runtime::MoveToScene(GameObject& object, Scene& scene) {
    if (object.scene_ == &scene) return;
    HierarchyChanged();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree)
        if (o->scene_ != &scene) scene.Add(o->scene_->Remove(o));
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

// ---- scenes ----

bool Runtime::LoadSceneNow(std::string_view name) {
    if (inFrame_) return LoadSceneAtFrameEnd(name);
    const std::string key(name);
    if (!SceneRegistered(key)) return false;
    LoadScene(key);
    activeScene_->Compact();
    ReleaseGraveyard();
    return true;
}

bool Runtime::LoadSceneAtFrameEnd(std::string_view name) {
    std::string key(name);
    if (!SceneRegistered(key)) return false;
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
    teardown_.UnloadObjects(scene);
    scene.loaded_ = false;
    scene.Compact();
}

void Runtime::LoadScene(const std::string& name) {
    const Registry::SceneBuilder* found = registry_.FindScene(name);
    if (!found) return;
    const Registry::SceneBuilder builder = *found;
    UnloadScene(*activeScene_);
    // The old scene object stays until the frame ends: buried objects still point at it.
    destroys_.Bury(std::move(activeScene_));
    activeScene_ = std::make_unique<Scene>(name);
    activation_.HoldWake();
    builder();
    activeScene_->loaded_ = true;
    activation_.ReleaseWake();
    Log::Info("Loaded scene '" + name + "'");
    sceneLoaded_.Raise(name);
    autosave_.SceneLoaded(clock_.unscaledTime());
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
    return scheduler_.StartRoutine(owner, std::move(routine));
}

}  // namespace engine
