/*
 * Turns the current canvases into a flat list of draw items, keeping the order EventSystem gives
 * for canvases and their graphics. With no current event system the list is empty.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<UiDrawItem> UiDrawList::Collect() {
    std::vector<UiDrawItem> items;
    EventSystem* events = EventSystem::current();
    if (!events) return items;
    // Must come before the canvas list is read, so that the list reflects the refreshed canvases.
    events->RefreshCanvases();
    for (const Canvas* canvas : events->RootCanvasesInDrawOrder()) {
        for (const Graphic* graphic : EventSystem::GraphicsInDrawOrder(*canvas)) {
            const RectTransform* rt = graphic->rectTransform();
            if (!rt) continue;
            UiDrawItem item;
            item.graphic = graphic;
            item.color = graphic->drawColor();
            // Tested before the corners and clip are worked out, sparing that work for invisible
            // graphics.
            if (item.color.a <= 0.0f) continue;
            item.corners = rt->GetWorldCorners();
            item.clipped = RectMask2D::ClipRect(*graphic->gameObject(), item.clip);
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace engine
