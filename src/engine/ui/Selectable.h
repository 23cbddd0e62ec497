// The base of widgets the player interacts with: interactable state and pointer tracking.
#pragma once

#include <cstdint>

#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace eng {

class Graphic;

/// Tracks whether the pointer is inside and pressed, and whether the widget reacts at all:
/// it must be interactable itself and every canvas group above it must allow interaction.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    /// What the widget shows (a colour tint headless is only the state).
    enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    /// Whether input reaches it: interactable itself and allowed by every canvas group above.
    [[nodiscard]] bool AcceptsInput() const;
    [[nodiscard]] Graphic* TargetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* g);
    [[nodiscard]] SelectionState CurrentSelectionState() const;
    [[nodiscard]] bool IsPointerInside() const { return inside_; }
    [[nodiscard]] bool IsPointerDown() const { return down_; }
    /// Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Ref<Graphic> target_;       ///< the graphic that shows the state
    bool interactable_ = true;  ///< reacts to input
    bool inside_ = false;       ///< the pointer is over it
    bool down_ = false;         ///< it is pressed
    bool selected_ = false;     ///< it is the selected object
};

}  // namespace eng
