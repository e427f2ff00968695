/*
 * Abstract receiver for a pointer's exit, handed the event data by mutable reference.
 */
#pragma once
#include "engine/events/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
