/*
 * Lets a component learn that a drag has ended; EventTrigger implements it.
 */
#pragma once
#include "engine/events/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
