// One row of the debug panel.
#include "ui/flow/UIDebugFunItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/flow/DebugItemData.h"

namespace wendle {
namespace {

// Registers the debug row and its three layout references, then ties the row to a shared data
// object. Filling copies label and text from that object into the widgets; pressing the button
// passes the field's text to the callback and writes it back to the object. The entered text
// therefore belongs to the data, not to the row.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIDebugFunItem;
    table.Register<T>("UIDebugFunItem", {ComponentRef<T, eng::Text>(
                                             "txtLabel", "Text", [](const T& t) { return t.txtLabel.get(); },
                                             [](T& t, eng::Text* x) { t.txtLabel = x; }),
                                         ComponentRef<T, eng::InputField>(
                                             "inputField", "InputField", [](const T& t) { return t.inputField.get(); },
                                             [](T& t, eng::InputField* x) { t.inputField = x; }),
                                         ComponentRef<T, eng::Button>(
                                             "btnDo", "Button", [](const T& t) { return t.btnDo.get(); },
                                             [](T& t, eng::Button* b) { t.btnDo = b; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIDebugFunItem::Awake() {
    if (eng::Button* b = btnDo.get()) {
        // Clears earlier listeners first, so that one press runs the function once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIDebugFunItem::_OnClickDo));
    }
}

void UIDebugFunItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<DebugItemData> data = param.Shared<DebugItemData>();
    if (!data) {
        return;
    }
    _data = data;
    curItemData = data;
    if (eng::Text* t = txtLabel.get()) {
        t->SetText(data->label);
    }
    if (eng::InputField* f = inputField.get()) {
        // With default "100" and no input the field shows "100"; after a press with "250" the next
        // fill shows "250". Submitting an empty field brings the default back.
        f->SetTextWithoutNotify(data->input.empty() ? data->defValue : data->input);
    }
}

void UIDebugFunItem::_OnClickDo() {
    if (!curItemData) {
        return;
    }
    // Taken before the callback runs, so the text stored afterwards is the one the callback
    // received.
    const std::string text = inputField ? inputField->text() : std::string();
    if (curItemData->Callback) {
        curItemData->Callback(text);
    }
    curItemData->input = text;
}

}  // namespace wendle
