#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class Runtime;
class Selectable;

// Pointer dispatch, a service of the Runtime that runs once a frame on hooks.beforeUpdate (after the input is
// sampled, before Update). It reads the mouse (pointer -1, left button) or, while there are touches, each touch
// as its own pointer, finds the topmost raycast target under each pointer and sends enter/exit, down, up,
// click and drag events to the nearest handlers (see IPointerDownHandler). Down, click, enter and drag events
// are held back from objects under a canvas group that is not interactable.
class EventSystem {
public:
    static constexpr int kDefaultDragThreshold = 10;

    // Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = kDefaultDragThreshold;
    // Off: no pointer events at all.
    bool sendPointerEvents = true;

    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current Runtime's event system (made on first use); null without a Runtime.
    static EventSystem* current();

    // The topmost graphic that takes a hit at the screen point, or null.
    Graphic* Raycast(const Vector2& screenPoint) const;
    // Every graphic that takes a hit there, topmost first.
    std::vector<Graphic*> RaycastAll(const Vector2& screenPoint) const;
    // Root canvases bottom first, and their drawn graphics in draw order (later ones on top).
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;
    static std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas);

    // Whether the pointer is over a raycast target (the mouse by default).
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;
    // The pointer's state, or null when the pointer is not known (a touch that has ended).
    const PointerEventData* pointer(int pointerId) const;

    // One frame of dispatch; the hook calls it.
    void Process();

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    void RefreshCanvases();
    void RegisterSelectable(Selectable* selectable);
    void UnregisterSelectable(Selectable* selectable);
    void RegisterCanvasGroup(CanvasGroup* group);
    void UnregisterCanvasGroup(CanvasGroup* group);

private:
    struct CanvasEntry {
        Ref<Canvas> canvas;
        std::uint64_t order;
    };
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
        float lastClickTime = -1.0f;
    };
    // What the mouse's last raycast saw; a still mouse over an unchanged hierarchy hits the same object.
    struct MouseHitKey {
        Vector2 position;
        std::uint64_t hierarchy = 0;
        std::uint64_t screen = 0;
        bool valid = false;
    };

    GameObject* HitObject(const Vector2& screenPoint) const;
    bool ProcessTouches();
    void ProcessMouse();
    bool MouseHitIsCurrent(const MouseHitKey& key) const;
    void ProcessPress(PointerState& state);
    void ProcessRelease(PointerState& state);
    void ProcessMove(PointerState& state);
    void ProcessDrag(PointerState& state);
    void ChangeHover(PointerState& state, GameObject* newEnter);
    void UpdateTints();
    // Moves groupsStamp_ when a canvas group's say over interaction, or the hierarchy, changed since last time.
    void CheckGroups();

    Runtime& runtime_;
    int hookId_ = 0;
    std::vector<CanvasEntry> canvases_;
    std::vector<CanvasEntry> refreshing_;
    MouseHitKey mouseHit_;
    std::uint64_t nextCanvasOrder_ = 0;
    std::vector<Ref<Selectable>> selectables_;
    // What each canvas group said about interaction when last looked at.
    struct GroupState {
        Ref<CanvasGroup> group;
        bool enabled = false;
        bool interactable = false;
        bool ignoreParentGroups = false;
    };
    std::vector<GroupState> groups_;
    bool groupsChanged_ = true;
    std::uint64_t groupsHierarchy_ = 0;
    std::uint64_t groupsStamp_ = 0;
    std::map<int, PointerState> pointers_;
};

}  // namespace engine
