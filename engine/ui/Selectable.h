#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerEnterHandler.h"
#include "engine/events/IPointerExitHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the widgets a pointer works (buttons, toggles, sliders): interactable, and a colour tint of its
// target graphic that follows its state. Interaction needs the widget enabled on an active object, interactable
// itself and under no canvas group that is not interactable.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Taken from a graphic on the same object while not set (Transition::None for no tint).
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Re-applies the tint for the current state (the event system does it every frame).
    void UpdateTint();
    // The event system's frame pass: the canvas groups' verdict is taken again only when `groupsStamp` moved,
    // which it does whenever a group or the hierarchy changed.
    void UpdateTint(std::uint64_t groupsStamp);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnAttach() override;
    void OnDetach() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Whether the widget acts on pointer events now.
    bool IsActiveAndInteractable() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    SelectionState StateFor(bool groupsInteractable) const;
    void ApplyTint(Graphic& graphic, SelectionState state);
    Graphic* TintTarget();

    bool interactable_ = true;
    std::uint64_t groupsStamp_ = 0;
    bool groupsInteractable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
