// The hero packs store dialog: its rules, its table with the close button, and its showing.
#include "player/ui/UIHeroPacksStoreDialog.h"

#include <utility>

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHeroPacksStoreItem.h"

namespace wendle {

UIHeroPacksStoreDialog::UIHeroPacksStoreDialog()
    : HeroPacksStore(HeroPacksStoreRules{.hidesSaleWithoutPrice = false, .tipsThroughDialogs = true}) {}

const BindTable<UIHeroPacksStoreDialog>& UIHeroPacksStoreDialog::Bindings() {
    static const BindTable<UIHeroPacksStoreDialog> table = [] {
        using U = UIHeroPacksStoreDialog;
        BindTable<U> rows{Bind::OnClick("btnClose", &U::Back)};
        for (auto& row : BoundRows()) {
            rows.emplace_back(std::move(row));
        }
        return rows;
    }();
    return table;
}

// How the widgets are laid out: the store's greyable buttons and pack cards.
const LayoutHintTable& UIHeroPacksStoreDialog::LayoutHints() {
    static const LayoutHintTable hints = LayoutRows();
    return hints;
}

void UIHeroPacksStoreDialog::RegisterClass() {
    (void)UIHeroPacksStoreItem::Shipped();
    RegisterBoundWithHints<UIHeroPacksStoreDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroPacksStoreDialog::OnUIEnable() { EnableStore(); }

void UIHeroPacksStoreDialog::OnUIDisable() { DisableStore(); }

}  // namespace wendle
