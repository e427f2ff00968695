#pragma once
#include "engine/events/PointerEventData.h"

namespace engine {

// Enter and exit reach every object between the hovered one and the first one shared with the old hover.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
