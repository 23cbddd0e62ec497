// The hero packs store dialog: its rules, its table with the close button, and its showing.
#include "player/ui/UIHeroPacksStoreDialog.h"

#include <utility>

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHeroPacksStoreItem.h"

namespace wendle {

UIHeroPacksStoreDialog::UIHeroPacksStoreDialog()
    : HeroPacksStore(HeroPacksStoreRules{.hidesSaleWithoutPrice = false, .tipsThroughDialogs = true}) {}

const BindTable<UIHeroPacksStoreDialog>& UIHeroPacksStoreDialog::Bindings() {
    static const BindTable<UIHeroPacksStoreDialog> table = [] {
        using U = UIHeroPacksStoreDialog;
        BindTable<U> rows{Bind::OnClick("btnClose", &U::Back)};
        for (auto& row : Rows()) {
            rows.emplace_back(std::move(row));
        }
        return rows;
    }();
    return table;
}

void UIHeroPacksStoreDialog::RegisterClass() {
    (void)UIHeroPacksStoreItem::Shipped();
    DialogRegistry::RegisterBound<UIHeroPacksStoreDialog, CGameUI>(kResKey, true, Bindings());
}

void UIHeroPacksStoreDialog::OnUIEnable() { EnableStore(); }

void UIHeroPacksStoreDialog::OnUIDisable() { DisableStore(); }

}  // namespace wendle
