// A clear button for an input field.
#include "ui/common/widgets/InputClearBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiFields.h"
#include "util/game/UtilityScene.h"

namespace wendle {

namespace {

// Keeps a button in step with an input field and empties the field when the button is clicked.
// Waking fills in whichever references the layout left unset and hooks the click; from then on
// each late frame compares the field's text with the button's visibility. A click runs through the
// field's own text setter and end-of-edit event, so the field's listeners hear of the clearing.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<InputClearBtn>("InputClearBtn",
                                  {ComponentRef<InputClearBtn, eng::InputField>(
                                       "Input", "InputField", [](const InputClearBtn& c) { return c.Input.get(); },
                                       [](InputClearBtn& c, eng::InputField* f) { c.Input = f; }),
                                   ComponentRef<InputClearBtn, eng::Button>(
                                       "Btn", "Button", [](const InputClearBtn& c) { return c.Btn.get(); },
                                       [](InputClearBtn& c, eng::Button* b) { c.Btn = b; })},
                                  {{"OnClickBtn", [](eng::Component& c, const eng::LayoutValue&) {
                                        static_cast<InputClearBtn&>(c).OnClickBtn();
                                    }}});
}

// Runs during static initialisation, so the type is handed over without any explicit call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void InputClearBtn::Awake() {
    if (!Input) {
        Input = Utility::FindParent<eng::InputField>(&transform(), true);
    }
    if (!Btn) {
        Btn = GameObject().GetComponentInChildren<eng::Button>(true);
    }
    if (eng::Button* b = Btn.get()) {
        b->onClick.AddListener({this, &InputClearBtn::OnClickBtn});
        // Remembered apart from Btn, which is public and may be reassigned; OnDestroy must unhook
        // the button that was really hooked.
        bound_ = b;
        // Hidden at once, so it does not show before the first LateUpdate has looked at the text.
        b->GameObject().SetActive(false);
    }
}

void InputClearBtn::LateUpdate() {
    eng::InputField* f = Input.get();
    eng::Button* b = Btn.get();
    if (f && b) {
        Utility::TrySetActive(&b->GameObject(), !f->text().empty());
    }
}

void InputClearBtn::OnClickBtn() {
    eng::InputField* f = Input.get();
    if (!f) {
        return;
    }
    const eng::Ref<eng::InputField> field(f);  // a handler of the change may destroy it
    f->SetText("");
    // The handle reads as empty once the field is destroyed, which skips the end-of-edit event.
    if (field) {
        field->onEndEdit.Invoke("");
    }
}

void InputClearBtn::OnDestroy() {
    // The button keeps its click event; it must not call into a destroyed component.
    if (eng::Button* b = bound_.get()) {
        b->onClick.RemoveListener({this, &InputClearBtn::OnClickBtn});
    }
}

}  // namespace wendle
