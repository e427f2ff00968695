/*
 * Finds the widgets a pointer can reach in the current scenes and reports the pairs that collide.
 * InteractiveWidgets first picks objects that act on pointers and have a graphic to catch them,
 * then cuts each rectangle to the screen and its masks, and last drops those hidden behind a
 * screen-wide target. OverlappingWidgets compares what is left. Everything is read from the live
 * scene, so the results hold only for the current screen size and layout.
 */
#include "tests/support/engine/UiLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/events/EventTrigger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine_test {

namespace {

using engine::GameObject;
using engine::Rect;

// Builds the path from the object upwards by inserting each parent's name in front, so Play under
// MainMenu under Canvas gives "Canvas/MainMenu/Play".
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* up = object.transform()->parent(); up; up = up->parent())
        path.insert(0, up->gameObject()->name + "/");
    return path;
}

// The graphic may sit on a child, as with a button whose only raycast target is its image below. A
// graphic without a canvas does not count.
bool TakesPointers(const GameObject& object) {
    const engine::CanvasGroup::Effect group = engine::CanvasGroup::Inherited(object);
    if (!group.interactable || !group.blocksRaycasts) return false;
    const auto graphics = object.GetComponentsInChildren<engine::Graphic>();
    return std::any_of(graphics.begin(), graphics.end(), [](const engine::Graphic* graphic) {
        return graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->canvas();
    });
}

// An enabled EventTrigger is enough by itself; a Selectable must also be interactable, so a
// greyed-out button is no widget.
bool IsWidget(const GameObject& object) {
    if (const auto* trigger = object.GetComponent<engine::EventTrigger>(); trigger && trigger->isActiveAndEnabled())
        return true;
    const auto selectables = object.GetComponents<engine::Selectable>();
    return std::any_of(selectables.begin(), selectables.end(), [](const engine::Selectable* selectable) {
        return selectable->isActiveAndEnabled() && selectable->IsInteractable();
    });
}

// Rectangles that don't meet give a minimum beyond the maximum: spans 0..10 and 20..30 produce 20
// and 10. Callers must therefore check for a positive size.
Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()), std::min(a.xMax(), b.xMax()),
                            std::min(a.yMax(), b.yMax()));
}

// Starts at the graphic's own object and returns the nearest widget going up, or null for plain
// decoration.
const GameObject* WidgetOf(const engine::Graphic& graphic) {
    for (const engine::Transform* up = graphic.transform(); up; up = up->parent())
        if (IsWidget(*up->gameObject())) return up->gameObject();
    return nullptr;
}

// Under a screen-wide raycast target drawn above it at the point: a dialog's shade, or a screen that takes a tap
// anywhere.
bool IsCovered(const GameObject& widget, engine::Vector2 point, const Rect& screen) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // The order of the hits decides. Reaching the widget's own graphic first means it is not
    // covered, reaching a screen-wide one first means it is, and smaller foreign graphics are
    // passed over so that they can show up as overlaps.
    for (const engine::Graphic* hit : events->RaycastAll(point)) {
        if (WidgetOf(*hit) == &widget) return false;
        const Rect area = hit->rectTransform()->screenRect();
        if (area.xMin() <= screen.xMin() && area.yMin() <= screen.yMin() && area.xMax() >= screen.xMax() &&
            area.yMax() >= screen.yMax())
            return true;
    }
    return false;
}

}  // namespace

std::string ScreenName(const ScreenSize& size) {
    return std::string(size.shape) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::vector<UiWidget> InteractiveWidgets() {
    engine::Canvas::RefreshAll();
    const Rect screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height()));
    std::vector<const GameObject*> candidates;
    for (const auto* transform : GameObject::FindObjectsOfType<engine::RectTransform>())
        if (IsWidget(*transform->gameObject()) && TakesPointers(*transform->gameObject()))
            candidates.push_back(transform->gameObject());

    std::vector<UiWidget> widgets;
    for (const GameObject* object : candidates) {
        // The cast holds because each candidate was found through its RectTransform.
        Rect rect = Intersection(static_cast<const engine::RectTransform*>(object->transform())->screenRect(), screen);
        if (Rect clip; engine::RectMask2D::ClipRect(*object, clip)) rect = Intersection(rect, clip);
        if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
        // Tests the middle of the visible part, not of the whole widget, so a half-scrolled item
        // is probed where it can be seen. Empty rectangles are already gone by now.
        if (IsCovered(*object, rect.center(), screen)) continue;
        widgets.push_back({PathOf(*object), rect});
    }
    return widgets;
}

std::vector<std::string> OverlappingWidgets() {
    const std::vector<UiWidget> widgets = InteractiveWidgets();
    std::vector<std::string> overlaps;
    // Starting j after i reports each pair once and never pairs a widget with itself; three
    // widgets that all overlap give three lines.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        for (std::size_t j = i + 1; j < widgets.size(); ++j)
            if (widgets[i].rect.Overlaps(widgets[j].rect))
                overlaps.push_back(widgets[i].path + " and " + widgets[j].path);
    return overlaps;
}

}  // namespace engine_test
