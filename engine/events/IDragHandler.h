#pragma once
#include "engine/events/PointerEventData.h"

namespace engine {

// Every frame the dragging pointer moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
