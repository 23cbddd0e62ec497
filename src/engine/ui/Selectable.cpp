// Selectables: interactable state and pointer tracking.
#include "engine/ui/Selectable.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Three flags written by the event handlers are reduced to one visible state whenever
// CurrentSelectionState is asked, so a change of interactability shows at the next query. A left
// press also calls Select, which asks the current event system to select this object; selected_
// itself changes only in OnSelect and OnDeselect.
void Selectable::Awake() {
    if (!target_) {
        target_ = GetComponent<Graphic>();
    }
}

// Clears both pointer flags, so a widget enabled again does not start out hovered or pressed.
void Selectable::OnDisable() { inside_ = down_ = false; }

void Selectable::SetTargetGraphic(Graphic* g) { target_ = g; }

bool Selectable::AcceptsInput() const { return interactable_ && CanvasGroup::InteractableFor(GameObject()); }

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!AcceptsInput()) {
        return SelectionState::Disabled;
    }
    // The order sets the priority: a widget both pressed and selected reports Pressed.
    if (down_) {
        return SelectionState::Pressed;
    }
    if (selected_) {
        return SelectionState::Selected;
    }
    return inside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current()) {
        es->SetSelectedGameObject(&GameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) {
        return;
    }
    if (AcceptsInput()) {
        Select();
    }
    down_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == InputButton::Left) {
        down_ = false;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) { inside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { inside_ = false; }

void Selectable::OnSelect(BaseEventData&) { selected_ = true; }

void Selectable::OnDeselect(BaseEventData&) { selected_ = false; }

}  // namespace eng
