// A button: a click while interactable fires its click event.
#pragma once

#include "engine/core/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// Clicked by a press and release on it (through the event system), or by `Press`.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;  ///< handlers of a click

    void OnPointerClick(PointerEventData& e) override;
    /// Clicks the button as the event system would (nothing when not interactable).
    void Press();
};

}  // namespace eng
