// The alliance war's multi-tab store.
#include "alliance/ui/war/UIMultiStoreDialogUnionWar.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {

// Registers the base store first, because its widget rows are looked up next and reused here; if
// no base type is found, the widget list is empty.
void UIMultiStoreDialogUnionWar::RegisterClass() {
    UIMultiStoreDialog::RegisterClass();
    const eng::TypeInfo* base = DialogRegistry::Of<UIMultiStoreDialog>();
    DialogRegistry::Register<UIMultiStoreDialogUnionWar, UIMultiStoreDialog>(
        kResKey, true, base ? DialogRegistry::Widgets(*base) : std::vector<eng::WidgetRow>{});
}

}  // namespace wendle
