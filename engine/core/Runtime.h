#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/BehaviourList.h"
#include "engine/core/Clock.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/Event.h"
#include "engine/core/HookList.h"
#include "engine/core/PrefsAutosave.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Template.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

struct RuntimeOptions {
    // Where the game keeps its files (Application::persistentDataPath).
    std::string dataDir;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

// Where other engine modules plug into the frame, in frame order.
struct RuntimeHooks {
    HookList<float> fixedStep;        // after FixedUpdate, each fixed step: physics step and contact callbacks
    HookList<> beforeUpdate;          // input sampling, platform callbacks, pointer dispatch
    HookList<> afterLateUpdate;       // visibility, animation, audio, tweens
    HookList<> beforeGui;             // before the OnGUI pass
    HookList<> gui;                   // after the OnGUI pass: drawing
    HookList<> endOfFrame;            // after end-of-frame routines
    HookList<Scene&> sceneUnloading;  // before a scene's objects are torn down
};

// The engine instance: scenes, the frame loop and the modules' state. One lives at a time; a new one over the
// same data directory is a restart.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Aborts with a message when no Runtime exists.
    static Runtime& Current();
    static Runtime* TryCurrent() { return current_; }

    // One frame: fixed steps, Update, routines, LateUpdate, OnGUI, end of frame, destroys, pending scene load,
    // the preference store's autosave.
    void Frame(float realDt);
    bool quitRequested() const { return quitRequested_; }
    bool inFrame() const { return inFrame_; }
    // Grows whenever objects or components come or go, or change activation, enabled state, parent or sibling
    // order: what a cache of the hierarchy (a pointer's hit, a list of widgets) needs to hear about. A value is
    // never seen twice in a process, not even in another Runtime.
    std::uint64_t hierarchyStamp() const { return hierarchyStamp_; }

    // Loads at once when called outside a frame (start-up, tests); inside a frame it waits for the frame's end.
    // False (and an error) for an unknown scene.
    bool LoadSceneNow(std::string_view name);
    // Loads at the end of the current frame, or of the next one when called outside a frame.
    bool LoadSceneAtFrameEnd(std::string_view name);
    // Raised after a scene is built and woken, with its name.
    Event<const std::string&>& sceneLoaded() { return sceneLoaded_; }
    Scene& activeScene() { return *activeScene_; }
    // Objects that survive scene loads.
    Scene& persistentScene() { return *persistentScene_; }
    const RuntimeOptions& options() const { return options_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Registry& registry() { return registry_; }

    // Calls OnGUI of every behaviour that has it once; a backend may run extra passes.
    void DispatchOnGUI();

    RuntimeHooks hooks;

    // Module state owned by the Runtime, created on first use (with the Runtime& when T takes one) and
    // destroyed with it, after the scenes, in reverse order of creation.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

private:
    friend class Application;
    friend class Behaviour;
    friend class GameObject;
    friend class Object;
    friend class Transform;

    struct ServiceBase {
        virtual ~ServiceBase() = default;
    };
    template <class T>
    struct ServiceHolder : ServiceBase {
        template <class... A>
        explicit ServiceHolder(A&... args) : value(args...) {}
        T value;
    };
    static std::size_t NextServiceId();
    template <class T>
    static std::size_t ServiceId() {
        static const std::size_t id = NextServiceId();
        return id;
    }
    void AddService(std::size_t id, std::unique_ptr<ServiceBase> service);

    // Objects and components.
    void HierarchyChanged() { hierarchyStamp_ = NextHierarchyStamp(); }
    static std::uint64_t NextHierarchyStamp();
    // The object's component list changed, or one of its components started to leave it.
    void ComponentsChanged(GameObject& object);
    GameObject* CreateObject(std::string name);
    void AdoptComponent(GameObject& owner, Component& component);
    void ObjectActivated(GameObject& object);
    void ObjectDeactivated(GameObject& object);
    void SetActive(GameObject& object, bool value);
    void RefreshActive(GameObject& object);
    void PropagateActive(GameObject& object);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void BehaviourEnabledChanged(Behaviour& behaviour);
    void JoinLists(Behaviour& behaviour);
    void LeaveLists(Behaviour& behaviour);
    void MoveToScene(GameObject& object, Scene& scene);
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void TearDownObjects(std::vector<GameObject*>& objects);
    void StopComponents(GameObject& object);
    void DestroyComponents(GameObject& object);
    void DetachComponents(GameObject& object);
    void LeaveLiveParent(GameObject& object);
    void BuryObject(GameObject& object);
    void TearDownComponent(Component& component);
    void Bury(std::unique_ptr<Object> object) { destroys_.Bury(std::move(object)); }
    void ReleaseGraveyard() { destroys_.Release(); }
    void HoldWake();
    void ReleaseWake();
    GameObject* InstantiateTemplate(const Template& original);

    // Frame phases.
    void RunPendingStarts();
    void RunFixedSteps();
    void ProcessDestroys();
    void ProcessSceneLoad();
    // Logs an error for an unknown scene.
    bool SceneRegistered(const std::string& name) const;
    void UnloadScene(Scene& scene);
    void LoadScene(const std::string& name);
    void DeliverQuit();
    void DeliverPause(bool paused);
    template <class F>
    void ForEachAwokenBehaviour(F&& f);

    // Hands the routine to the scheduler when the owner's object may run routines.
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);

    static Runtime* current_;

    RuntimeOptions options_;
    Clock clock_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    BehaviourList startList_{0};
    BehaviourList fixedUpdateList_{1};
    BehaviourList updateList_{2};
    BehaviourList lateUpdateList_{3};
    BehaviourList guiList_{4};

    Scheduler scheduler_{clock_};
    DestroyQueue destroys_;
    PrefsAutosave autosave_;
    std::uint64_t hierarchyStamp_ = NextHierarchyStamp();
    int wakeHeld_ = 0;
    std::vector<Ref<GameObject>> heldObjects_;

    Registry registry_;
    std::string pendingScene_;
    bool scenePending_ = false;
    Event<const std::string&> sceneLoaded_;

    int targetFrameRate_ = -1;
    RuntimePlatform platform_;
    std::function<void(const std::string&)> urlOpener_;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool paused_ = false;
    bool inFrame_ = false;

    std::vector<std::unique_ptr<ServiceBase>> services_;
    std::vector<std::size_t> serviceOrder_;
};

template <class T>
T& Runtime::Service() {
    const std::size_t id = ServiceId<T>();
    if (id >= services_.size() || !services_[id]) {
        std::unique_ptr<ServiceBase> created;
        if constexpr (std::is_constructible_v<T, Runtime&>) {
            created = std::make_unique<ServiceHolder<T>>(*this);
        } else {
            created = std::make_unique<ServiceHolder<T>>();
        }
        AddService(id, std::move(created));
    }
    return static_cast<ServiceHolder<T>*>(services_[id].get())->value;
}

template <class T>
T* Runtime::FindService() const {
    const std::size_t id = ServiceId<T>();
    if (id >= services_.size() || !services_[id]) return nullptr;
    return &static_cast<ServiceHolder<T>*>(services_[id].get())->value;
}

}  // namespace engine
