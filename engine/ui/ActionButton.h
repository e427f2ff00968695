#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"

namespace engine {

// An on-screen button that holds a named input action while a pointer presses it, as the action's keys do.
class ActionButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string action;

    bool pressed() const { return !pointers_.empty(); }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    // A hidden button lets go: its pointer's release may never reach it.
    void OnDisable() override;

private:
    // Two fingers on one button hold it until both have let go.
    std::vector<int> pointers_;
};

}  // namespace engine
