#pragma once
#include "engine/events/PointerEventData.h"

namespace engine {

// Implemented (beside deriving from Behaviour) by components that take pointer events. An event goes to the
// nearest object, from the hit object up through its parents, with an enabled component that implements the
// interface; every such component on that object receives it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
