/*
 * Turns the frame's mouse or touch input into enter, exit, press, click and drag calls on scene
 * objects, and keeps the tints of selectables up to date. The constructor hooks Process into
 * beforeUpdate; it refreshes the canvases, handles touches or else the mouse, and updates tints
 * last. A raycast stores the object under a pointer in that pointer's PointerState, and the press,
 * release, move and drag steps read it from there, so the raycast must come first.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/HookOrder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerEnterHandler.h"
#include "engine/events/IPointerExitHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

using pointer_handlers::Execute;
using pointer_handlers::ExecuteHierarchy;
using pointer_handlers::FindHandlerObject;
using pointer_handlers::Gate;
using pointer_handlers::HandlersOn;

// Two clicks on the same object within this many seconds count as a double click.
constexpr float kDoubleClickTime = 0.3f;

// Walks parents before children and siblings in index order, so a child lies above its parent. An
// inactive object ends the walk for its whole subtree.
void CollectGraphics(const Transform& node, std::vector<Graphic*>& out) {
    const GameObject& object = *node.gameObject();
    if (!object.activeInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) out.push_back(graphic);
    for (int i = 0; i < node.childCount(); ++i) CollectGraphics(*node.GetChild(i), out);
}

// Ungated, so an object whose group stopped being interactable after the enter still gets its
// exit.
void ExitHover(GameObject* object, PointerEventData& data) {
    Execute<IPointerExitHandler>(object, data, Gate::Always,
                                 [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
}

// Deepest first, as when moving between objects; then whatever is left of a hover that was destroyed.
void ExitAllHovers(std::vector<Ref<GameObject>> hovered, GameObject* oldEnter, PointerEventData& data) {
    // An object leaves the list before its exit is sent, so the loop below can't send it twice.
    // With oldEnter null this walk is skipped and the whole list is handled below.
    for (Transform* t = oldEnter ? oldEnter->transform() : nullptr; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        if (std::erase_if(hovered, [object](const Ref<GameObject>& h) { return h == object; }) > 0)
            ExitHover(object, data);
    }
    for (const Ref<GameObject>& object : hovered) ExitHover(object.get(), data);
}

// Compares squared lengths to avoid a square root. With threshold 10, a move from (0, 0) to (6, 8)
// gives 36 + 64 = 100, which meets the limit of 100 and starts the drag.
bool ShouldStartDrag(const Vector2& pressed, const Vector2& current, int threshold) {
    const float limit = static_cast<float>(threshold);
    return (pressed - current).sqrMagnitude() >= limit * limit;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
    Screen::SetChangeListener(&Canvas::RefreshAll);
    hookId_ = runtime_.hooks.beforeUpdate.Add([this] { Process(); }, HookOrder::kPointerDispatch);
}

// The hook captured this, so it has to go before the object does.
EventSystem::~EventSystem() { runtime_.hooks.beforeUpdate.Remove(hookId_); }

EventSystem* EventSystem::current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<EventSystem>() : nullptr;
}

// A second registration is ignored, so the canvas keeps its place among those with an equal
// sortingOrder; one that unregisters and comes back goes after them.
void EventSystem::RegisterCanvas(Canvas* canvas) {
    for (const CanvasEntry& entry : canvases_)
        if (entry.canvas == canvas) return;
    canvases_.push_back({Ref<Canvas>(canvas), nextCanvasOrder_++});
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const CanvasEntry& e) { return !e.canvas || e.canvas == canvas; });
}

void EventSystem::RefreshCanvases() {
    std::erase_if(canvases_, [](const CanvasEntry& e) { return !e.canvas; });
    // A copy, since a refresh may register or drop canvases (or refresh them all again); its storage is kept
    // for the next frame so that a frame allocates nothing.
    std::vector<CanvasEntry> entries = std::move(refreshing_);
    entries.assign(canvases_.begin(), canvases_.end());
    for (const CanvasEntry& entry : entries)
        if (Canvas* canvas = entry.canvas.get()) canvas->Refresh();
    entries.clear();
    refreshing_ = std::move(entries);
}

void EventSystem::RegisterSelectable(Selectable* selectable) {
    for (const Ref<Selectable>& s : selectables_)
        if (s == selectable) return;
    selectables_.emplace_back(selectable);
}

void EventSystem::UnregisterSelectable(Selectable* selectable) {
    std::erase_if(selectables_, [selectable](const Ref<Selectable>& s) { return !s || s == selectable; });
}

// Sorts by sortingOrder, then by registration: canvases registered with sortingOrder 0, 5 and 0
// come out as first, third, second.
std::vector<Canvas*> EventSystem::RootCanvasesInDrawOrder() const {
    std::vector<const CanvasEntry*> roots;
    for (const CanvasEntry& entry : canvases_) {
        const Canvas* canvas = entry.canvas.get();
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(&entry);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const CanvasEntry* a, const CanvasEntry* b) {
        if (a->canvas->sortingOrder != b->canvas->sortingOrder)
            return a->canvas->sortingOrder < b->canvas->sortingOrder;
        return a->order < b->order;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(roots.size());
    for (const CanvasEntry* entry : roots) ordered.push_back(entry->canvas.get());
    return ordered;
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    CollectGraphics(*canvas.transform(), graphics);
    return graphics;
}

// Both loops run backwards over the draw order, so the last graphic drawn on the last canvas is
// tested first.
std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = RootCanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = GraphicsInDrawOrder(**canvas);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if ((*graphic)->Raycast(screenPoint)) hits.push_back(*graphic);
    }
    return hits;
}

Graphic* EventSystem::Raycast(const Vector2& screenPoint) const {
    const std::vector<Canvas*> canvases = RootCanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = GraphicsInDrawOrder(**canvas);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if ((*graphic)->Raycast(screenPoint)) return *graphic;
    }
    return nullptr;
}

GameObject* EventSystem::HitObject(const Vector2& screenPoint) const {
    Graphic* hit = Raycast(screenPoint);
    return hit ? hit->gameObject() : nullptr;
}

// Reads what the last dispatch stored and casts no new ray; an unknown pointer gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointer(pointerId);
    return data && data->pointerCurrentRaycast;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : &found->second.data;
}

void EventSystem::Process() {
    RefreshCanvases();
    // ProcessTouches also runs when there are no touches, to release those that vanished; it then
    // returns false and the mouse is handled in the same frame.
    if (sendPointerEvents && !ProcessTouches()) ProcessMouse();
    UpdateTints();
}

void EventSystem::RegisterCanvasGroup(CanvasGroup* group) {
    groups_.push_back({Ref<CanvasGroup>(group)});
    groupsChanged_ = true;
}

void EventSystem::UnregisterCanvasGroup(CanvasGroup* group) {
    std::erase_if(groups_, [group](const GroupState& g) { return !g.group || g.group == group; });
    groupsChanged_ = true;
}

// Compares the groups with their last snapshot and moves the stamp at most once per call: three
// groups changing in one frame take it from 4 to 5.
void EventSystem::CheckGroups() {
    bool changed = groupsChanged_ || runtime_.hierarchyStamp() != groupsHierarchy_;
    for (GroupState& state : groups_) {
        const CanvasGroup* group = state.group.get();
        if (!group) continue;  // a destroyed group changed the hierarchy as it left
        const bool enabled = group->enabled();
        // A change already found skips the comparisons, but the snapshot below is still written,
        // or the same difference would count again next time.
        changed = changed || enabled != state.enabled || group->interactable != state.interactable ||
                  group->ignoreParentGroups != state.ignoreParentGroups;
        state.enabled = enabled;
        state.interactable = group->interactable;
        state.ignoreParentGroups = group->ignoreParentGroups;
    }
    if (changed) ++groupsStamp_;
    groupsChanged_ = false;
    groupsHierarchy_ = runtime_.hierarchyStamp();
}

void EventSystem::UpdateTints() {
    // The loop below dereferences without a null test, so destroyed selectables have to go first.
    // It walks the live list, which must not change during UpdateTint.
    std::erase_if(selectables_, [](const Ref<Selectable>& s) { return !s; });
    CheckGroups();
    for (const Ref<Selectable>& selectable : selectables_) selectable->UpdateTint(groupsStamp_);
}

bool EventSystem::MouseHitIsCurrent(const MouseHitKey& key) const {
    return mouseHit_.valid && key.position.x == mouseHit_.position.x && key.position.y == mouseHit_.position.y &&
           key.hierarchy == mouseHit_.hierarchy && key.screen == mouseHit_.screen;
}

void EventSystem::ProcessMouse() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    auto [entry, created] = pointers_.try_emplace(PointerEventData::kMousePointerId);
    PointerState& state = entry->second;
    PointerEventData& data = state.data;
    if (created) {
        data.pointerId = PointerEventData::kMousePointerId;
        // A new pointer starts where it is first seen, so its first delta is zero and not a jump
        // from the default position.
        data.position = position;
    }
    data.delta = position - data.position;
    data.position = position;
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    // The raycast walks every canvas; a still pointer over an unchanged hierarchy keeps its hit. A press or a
    // release always looks again, so a widget that moved under the pointer gets the click.
    const MouseHitKey key{position, runtime_.hierarchyStamp(), Screen::changeStamp(), true};
    if (created || down || up || !MouseHitIsCurrent(key)) {
        data.pointerCurrentRaycast = HitObject(position);
        mouseHit_ = key;
    }
    // Press comes before release, so a click that starts and ends within one frame is delivered
    // whole. ProcessPress zeroes delta and ProcessRelease clears pointerDrag, and either one makes
    // the drag step below do nothing.
    if (down) ProcessPress(state);
    if (up) ProcessRelease(state);
    ProcessMove(state);
    ProcessDrag(state);
}

bool EventSystem::ProcessTouches() {
    const std::vector<Touch>& touches = Input::touches();
    std::set<int> seen;
    for (const Touch& touch : touches) {
        seen.insert(touch.fingerId);
        auto [entry, created] = pointers_.try_emplace(touch.fingerId);
        PointerState& state = entry->second;
        PointerEventData& data = state.data;
        // A finger first seen in a later phase, such as Moved, still counts as a press.
        const bool began = created || touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (created) data.position = touch.position;
        data.pointerId = touch.fingerId;
        data.delta = touch.position - data.position;
        data.position = touch.position;
        GameObject* current = HitObject(touch.position);
        data.pointerCurrentRaycast = current;
        if (began) {
            // If a finger id begins again while its earlier press is open, that press is closed
            // first so its handler gets the up.
            if (data.pointerPress || data.pointerDrag) ProcessRelease(state);
            ChangeHover(state, current);
            ProcessPress(state);
        }
        if (released) {
            ProcessRelease(state);
            ChangeHover(state, nullptr);
            // state and data refer into this entry and dangle once it is erased, so the loop must
            // move on.
            pointers_.erase(touch.fingerId);
            continue;
        }
        ProcessMove(state);
        ProcessDrag(state);
    }
    // A touch that vanished without ending is released where it was last seen.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // The mouse shares the map but has no touch to mark it as seen, so it needs its own test
        // to be kept.
        if (it->first == PointerEventData::kMousePointerId || seen.contains(it->first)) {
            ++it;
            continue;
        }
        it->second.data.pointerCurrentRaycast = HitObject(it->second.data.position);
        ProcessRelease(it->second);
        ChangeHover(it->second, nullptr);
        it = pointers_.erase(it);
    }
    return !touches.empty();
}

// The press goes to the nearest object up the hierarchy with a down handler, or failing that a
// click handler: a hit on a button's label reaches the button.
void EventSystem::ProcessPress(PointerState& state) {
    PointerEventData& data = state.data;
    GameObject* current = data.pointerCurrentRaycast.get();
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = current;
    // An object under a non-interactable group takes the hit but not the press, nor what follows from it.
    const auto usable = [](GameObject* object) { return object && CanvasGroup::Inherited(*object).interactable; };
    GameObject* downHandler = FindHandlerObject<IPointerDownHandler>(current);
    GameObject* pressed = downHandler ? downHandler : FindHandlerObject<IPointerClickHandler>(current);
    // A blocked handler isn't replaced by one further up; the press is dropped.
    if (!usable(pressed)) pressed = nullptr;
    if (pressed && pressed == downHandler)
        Execute<IPointerDownHandler>(pressed, data, Gate::Always,
                                     [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    const float now = Time::unscaledTime();
    if (pressed && pressed == data.pointerPress.get() && now - state.lastClickTime < kDoubleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    state.lastClickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;
    // The drag target is fixed at the press and may differ from the pressed object, as with a
    // button inside a scrolling list; ProcessDrag settles which one keeps the pointer.
    GameObject* dragHandler = FindHandlerObject<IDragHandler>(current);
    data.pointerDrag = usable(dragHandler) ? dragHandler : nullptr;
}

// Sends up, then click, then end-drag, and clears the press fields afterwards so that the handlers
// can still read them. Up and end-drag are ungated, so they arrive even if the group was made
// non-interactable meanwhile.
void EventSystem::ProcessRelease(PointerState& state) {
    PointerEventData& data = state.data;
    GameObject* pressed = data.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, data, Gate::Always,
                               [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    // The click handler found under the release point must be the pressed object itself. Press one
    // button and let go over another, and neither is clicked; an object that took the press with
    // only a down handler passes no click to its parent.
    GameObject* clickHandler = FindHandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.get());
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, data, Gate::Interactable,
                                      [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.get(), data, Gate::Always,
                                 [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessMove(PointerState& state) {
    GameObject* current = state.data.pointerCurrentRaycast.get();
    // If the hovered object was destroyed, pointerEnter reads null and equals a null current; the
    // list may still hold its parents, which are owed an exit.
    if (current != state.data.pointerEnter.get() || (!current && !state.hovered.empty())) ChangeHover(state, current);
}

void EventSystem::ChangeHover(PointerState& state, GameObject* newEnter) {
    PointerEventData& data = state.data;
    GameObject* oldEnter = data.pointerEnter.get();
    if (!newEnter || !oldEnter) {
        std::vector<Ref<GameObject>> hovered = std::move(state.hovered);
        state.hovered.clear();
        ExitAllHovers(std::move(hovered), oldEnter, data);
        data.pointerEnter = newEnter;
        if (!newEnter) return;
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;
    // Exit up to the first object both hovers share; enter from there down to the new one.
    const Transform* common = nullptr;
    // Moving from panel/a/icon to panel/b stops at panel: icon and a are exited, b is entered, and
    // panel hears nothing.
    for (const Transform* t = oldEnter ? oldEnter->transform() : nullptr; t && !common; t = t->parent())
        if (newEnter->transform()->IsChildOf(t)) common = t;
    for (Transform* t = oldEnter ? oldEnter->transform() : nullptr; t && t != common; t = t->parent()) {
        GameObject* object = t->gameObject();
        std::erase_if(state.hovered, [object](const Ref<GameObject>& h) { return !h || h == object; });
        ExitHover(object, data);
    }
    data.pointerEnter = newEnter;
    // The chain is gathered before any enter handler runs, since a handler may reparent objects.
    // The new object comes first and its ancestors after it.
    std::vector<GameObject*> entered;
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) entered.push_back(t->gameObject());
    for (GameObject* object : entered) {
        // Listed even if the gate holds the enter back, so its exit will still be sent.
        state.hovered.emplace_back(object);
        Execute<IPointerEnterHandler>(object, data, Gate::Interactable,
                                      [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
    }
}

// Needs a drag target and movement in this frame. The threshold is measured from pressPosition and
// not from the last frame, so slow moves add up.
void EventSystem::ProcessDrag(PointerState& state) {
    PointerEventData& data = state.data;
    if (!data.pointerDrag || data.delta.sqrMagnitude() <= 0.0f) return;
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position, pixelDragThreshold)) {
        Execute<IBeginDragHandler>(data.pointerDrag.get(), data, Gate::Interactable,
                                   [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // Once a drag starts, an object other than the drag target loses its press: it gets an up and
    // no click. If one object takes both, the press stays and a release over it can still click.
    if (data.pointerPress != data.pointerDrag) {
        Execute<IPointerUpHandler>(data.pointerPress.get(), data, Gate::Always,
                                   [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(data.pointerDrag.get(), data, Gate::Interactable,
                          [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

}  // namespace engine
