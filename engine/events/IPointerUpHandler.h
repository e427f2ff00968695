#pragma once
#include "engine/events/PointerEventData.h"

namespace engine {

// Sent to the object that took the press.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
