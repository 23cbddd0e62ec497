// One line of a debug buff panel.
#include "ui/flow/UIBuffDescItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Makes the row known to the UI type table under its layout name, with accessors for its one text
// field, and fills that field from a string parameter.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBuffDescItem;
    table.Register<T>("UIBuffDescItem", {ComponentRef<T, eng::Text>(
                                            "_txtBuffDesc", "Text", [](const T& t) { return t._txtBuffDesc.get(); },
                                            [](T& t, eng::Text* x) { t._txtBuffDesc = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIBuffDescItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    const std::string* text = param.Get<std::string>();
    // With a parameter of another type, or no text bound, the row stays as it was.
    if (text && _txtBuffDesc) {
        _txtBuffDesc->SetText(*text);
    }
}

}  // namespace wendle
