#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// Sent to the object that took the press.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
