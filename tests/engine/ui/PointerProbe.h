/*
 * Catches the pointer events sent to one object so that a test can compare their order with an
 * expected list. The overrides pass a short event name and the event data to Note, which keeps a
 * copy of the data and appends one line to the list behind events. Several probes can point at the
 * same list, and the object name in each line then tells them apart.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IDragHandler.h"
#include "engine/events/IEndDragHandler.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerEnterHandler.h"
#include "engine/events/IPointerExitHandler.h"
#include "engine/events/IPointerUpHandler.h"

namespace engine_test {

// Records every pointer event it receives as "<object>:<event>" into a shared list, with the last event data.
class PointerProbe : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // The probe neither creates nor frees the list, so it must outlive the probe. While this is
    // null, only last is updated.
    std::vector<std::string>* events = nullptr;
    engine::PointerEventData last;

    void OnPointerDown(engine::PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { Note("Click", d); }
    void OnPointerEnter(engine::PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(engine::PointerEventData& d) override { Note("Exit", d); }
    void OnBeginDrag(engine::PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(engine::PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Note("EndDrag", d); }

private:
    void Note(const char* what, const engine::PointerEventData& d) {
        // Copied before the null check, so the data is kept even without a list.
        last = d;
        if (events) events->push_back(gameObject()->name + ":" + what);
    }
};

}  // namespace engine_test
