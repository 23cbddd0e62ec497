// Buttons.
#include "engine/ui/Button.h"

namespace eng {

// Sends left clicks through Press, which fires onClick only while the button is active and accepts
// input.
void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left) {
        Press();
    }
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !AcceptsInput()) {
        return;
    }
    onClick.Invoke();
}

}  // namespace eng
